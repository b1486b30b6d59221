#pragma once
#include "app/pages/PortCheckPage.h"

// 擬似なりわけ: callers registered in the speed dial get their own ring
// (setting 4, m_anaGijiNariwake); one check box per port, the value is the
// check state. Model 1 has no such feature: the whole page is disabled.
class CGijiNariwakePage : public CPortCheckPage {
public:
    CGijiNariwakePage();

protected:
    bool OnInitDialog() override;
};
