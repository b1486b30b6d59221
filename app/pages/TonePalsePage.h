#pragma once
#include "app/pages/PortChoicePage.h"

// PB/DP電話機: tone or pulse dialling (setting 32, m_anaTonePalse).
class CTonePalsePage : public CPortChoicePage {
public:
    CTonePalsePage();
};
