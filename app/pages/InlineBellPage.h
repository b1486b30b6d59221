#pragma once
#include "app/pages/PortChoicePage.h"

// 内線呼出音: how the bell rings for internal calls (setting 28, m_anaInlineBell).
class CInlineBellPage : public CPortChoicePage {
public:
    CInlineBellPage();
};
