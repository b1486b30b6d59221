#pragma once
#include "app/pages/PortChoicePage.h"

// 識別着信: only calls from parties in the speed dial are taken (setting 3, m_anaSikibetuTyakusinn).
class CSikibetuTyakusinnPage : public CPortChoicePage {
public:
    CSikibetuTyakusinnPage();
};
