#pragma once
// The private-call numbers of one port: speed-dial slots 00 to 09, which the
// adapter's private call matches. Opens with a read of both lists and
// writes, at OK, the slots of its port whose text changed.
#include "link/AdapterSession.h"
#include <array>
#include <string>

#include "platform/dialog/Dialog.h"
#include "app/speeddial/NumberEditFont.h"

class CPrivateCallNoDlg : public platform::Dialog {
public:
    static constexpr int kSlotCount = 10;

    explicit CPrivateCallNoDlg(CAdapterSession& session, platform::Hwnd parent = platform::kNoWindow);

    int DoModal() { return Dialog::DoModal(m_parent); }

    // 0 for TEL1, 1 for TEL2; set before the modal run.
    int m_nPortIndex = 0;
    std::array<std::string, kSlotCount> m_strSlot;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    CAdapterSession& m_session;
    platform::Hwnd m_parent;
    CNumberEditFont m_numberFont;
};
