#include "app/speeddial/TansyukuDlg.h"

#include "app/common/BackupBeforeWrite.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "res/dialogs/SpeedDialControlIds.h"
#include "res/dialogs/SpeedDialDialogs.h"
#include "app/speeddial/SlotCommands.h"

namespace ids = res::speeddial_ids;

CTansyukuDlg::CTansyukuDlg(CAdapterSession& session, platform::Hwnd parent)
    : Dialog(res::SpeedDialDialogTemplate(res::IDD_TANSYUKU)),
      m_session(session),
      m_parent(parent),
      m_page{CTansyukuPage(session.Record(0)), CTansyukuPage(session.Record(1))} {
    OnNotify(ids::kTab, platform::TCN_SELCHANGE, [this](platform::NmHdr&) -> platform::LResult {
        ShowPage(m_tab.GetCurSel());
        return 0;
    });
}

// The pages sit inside the tab control's frame, below its row of tabs.
bool CTansyukuDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    m_tab.Attach(GetDlgItem(ids::kTab));
    m_tab.InsertItem(0, platform::Utf8ToCp932(" ＴＥＬ１ "));
    m_tab.InsertItem(1, platform::Utf8ToCp932(" ＴＥＬ２ "));
    const platform::Rect tab = platform::MapWindowRect(platform::kNoWindow, Handle(),
                                                       platform::GetWindowRect(m_tab.Handle()));
    for (CTansyukuPage& page : m_page) {
        if (!page.CreatePage(Handle())) continue;
        platform::SetWindowPos(page.Handle(), platform::kNoWindow, tab.left + 10, tab.top + 28, 0, 0,
                               platform::SWP_NOSIZE | platform::SWP_NOZORDER);
    }
    ShowPage(0);
    if (!ReadSpeedDialNumbers(m_session, Handle())) {
        EndDialog(platform::IDCANCEL);
        return true;
    }
    for (CTansyukuPage& page : m_page) page.LoadFromRecord();
    return true;
}

void CTansyukuDlg::ShowPage(int nPortIndex) {
    if (nPortIndex != 0 && nPortIndex != 1) return;
    platform::ShowWindow(m_page[nPortIndex].Handle(), platform::SW_SHOW);
    platform::ShowWindow(m_page[1 - nPortIndex].Handle(), platform::SW_HIDE);
}

// Nothing is written until both pages' texts pass their checks; a failed
// check shows its tab with the focus on the edit and keeps the dialog open.
// What the adapter did not take is said before the dialog closes.
void CTansyukuDlg::OnOK() {
    for (int port = 0; port < 2; ++port) {
        if (m_page[port].UpdateData(true)) continue;
        m_tab.SetCurSel(port);
        ShowPage(port);
        return;
    }
    int changed = 0;
    for (int port = 0; port < 2; ++port) changed += ChangedSlotCount(m_session.Records()[port], 0, m_page[port].m_strSlot);
    if (changed > 0 && !BackUpBeforeWriting(Handle(), m_session, BackupHalves::Both)) return;
    SendChangedSlots();
    EndDialog(platform::IDOK);
}

void CTansyukuDlg::SendChangedSlots() {
    CAdapterWrite write(m_session, Handle());
    for (int port = 0; port < 2; ++port) ::SendChangedSlots(write, m_session.Records()[port], 0, m_page[port].m_strSlot);
    write.Finish();
}
