#pragma once
#include "app/pages/PortChoicePage.h"

// HLC: the high-layer compatibility of outgoing calls (setting 20, m_anaKisyu).
class CKisyuPage : public CPortChoicePage {
public:
    CKisyuPage();
};
