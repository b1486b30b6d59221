#pragma once
#include "app/pages/PortChoicePage.h"

// プライベートコール: a call from a number in speed-dial slots 00 to 09 rings
// only the port that registered it (setting 2, m_anaPrivateCall). The ports
// are stacked, each with its "短縮番号の登録" button, enabled while the port
// has private call on.
class CPrivateCallPage : public CPortChoicePage {
public:
    CPrivateCallPage();

private:
    void Load();
    // 0 disables the port's button, 1 enables it, other values leave it.
    void EnableNumbersButton(int nPort, int nValue);
};
