#pragma once
#include "app/pages/PortChoicePage.h"

// ＦＡＸ無鳴動着信: which incoming calls are taken without ringing (setting 23,
// m_anaFaxMukodou); the value is the row.
class CFaxMukodouPage : public CPortChoicePage {
public:
    CFaxMukodouPage();

protected:
    bool OnInitDialog() override;
};
