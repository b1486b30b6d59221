#pragma once
// 短縮番号の登録: the 40 speed-dial slots of TEL1 and TEL2 on two tabs. The
// opening reads both lists from the adapter; OK writes exactly the slots
// whose text changed, TEL1's before TEL2's, each port in ascending order;
// Cancel writes nothing. The records are only read: the next read brings
// the new numbers in.
#include "link/AdapterSession.h"
#include <array>

#include "platform/dialog/ControlRefs.h"
#include "platform/dialog/Dialog.h"
#include "app/speeddial/TansyukuPage.h"

class CTansyukuDlg : public platform::Dialog {
public:
    explicit CTansyukuDlg(CAdapterSession& session, platform::Hwnd parent = platform::kNoWindow);

    int DoModal() { return Dialog::DoModal(m_parent); }

    CTansyukuPage& Page(int nPortIndex) { return m_page[nPortIndex]; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CAdapterSession& m_session;
    void ShowPage(int nPortIndex);
    void SendChangedSlots();

    platform::Hwnd m_parent;
    std::array<CTansyukuPage, 2> m_page;
    platform::TabRef m_tab;
};
