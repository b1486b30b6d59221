#pragma once
#include "app/pages/PortChoicePage.h"

// ローカル切断音: whether the local disconnect tone is played (setting 29, m_anaLocalDisConnect).
class CLocalDisConnectPage : public CPortChoicePage {
public:
    CLocalDisConnectPage();
};
