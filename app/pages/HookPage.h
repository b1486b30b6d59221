#pragma once
#include "app/pages/PortChoicePage.h"

// フッキング制御: whether hooking is honoured (setting 24, m_anaHook).
class CHookPage : public CPortChoicePage {
public:
    CHookPage();
};
