#pragma once
#include "app/pages/PortCheckPage.h"

// 電話履歴の記録: whether each port records the numbers it called and the
// numbers that called it (setting 22, m_anaHistory: bit 0 outgoing, bit 1
// incoming).
class CHistoryPage : public CPortCheckPage {
public:
    CHistoryPage();
};
