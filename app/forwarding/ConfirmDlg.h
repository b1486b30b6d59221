#pragma once
// The confirmation before the forwarding settings are written: dialog 148
// for one port (common mode) or 185 for both, each port with its picture
// and its numbers. "はい" ends with IDOK, "いいえ" with IDCANCEL.
#include <string>

#include "app/forwarding/ForwardingRules.h"
#include "platform/dialog/Dialog.h"
#include "platform/gfx/PackedDib.h"

struct ConfirmPort {
    std::string destination;  // CP932
    std::string followOn;
    int nRingCount = 0;
    int nFailureYes = 0;
};

class CConfirmDlg : public platform::Dialog {
public:
    // One port (tel2 not used) or both.
    CConfirmDlg(bool bBothPorts, const ConfirmPort& tel1, const ConfirmPort& tel2);

    const ConfirmPicture& Picture(int nPort) const { return m_picture[nPort]; }

protected:
    bool OnInitDialog() override;

private:
    void ShowPort(int nPort);
    void PaintPictures();

    bool m_bBothPorts;
    ConfirmPort m_port[2];
    ConfirmPicture m_picture[2];
    platform::PackedDib m_dib[2];
};
