#pragma once
#include "app/pages/PortChoicePage.h"

// 発信者番号通知: whether the called party sees the caller's number (setting 17, m_anaHassinnsyaNo).
class CHassinnsyaNoPage : public CPortChoicePage {
public:
    CHassinnsyaNoPage();
};
