/*
 * Builds the private call page on the shared port choice page, where each port's first row is
 * value 0 and the next is value 1. Each port also has a numbers button that opens the speed-dial
 * dialog for that port. On load, each button is enabled or disabled from the port's choice before
 * the controls are filled. Clicking a row changes its button at once.
 */
#include "app/pages/PrivateCallPage.h"

#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"
#include "app/speeddial/PrivateCallNoDlg.h"

namespace {

namespace ids = res::page_ids::private_call;

// Rows "しない" and "する" of each port.
constexpr std::array kRows = {ids::kTel1Rows, ids::kTel2Rows};

// 0 is "しない", 1 "する".
constexpr PortChoicePageData kPage = {res::IDD_PRIVATECALL, 2, ids::kTel1Rows[0], ids::kTel2Rows[0],
                                      {RowIsValue, RowIsValue}};

}  // namespace

CPrivateCallPage::CPrivateCallPage() : CPortChoicePage(kPage) {
    for (int port = 0; port < 2; ++port) {
        // The port is captured by value, so each button opens the dialog set to its own port.
        OnClicked(ids::kNumbersButtons[port], [this, port] {
            CPrivateCallNoDlg dialog(Session(), Handle());
            dialog.m_nPortIndex = port;
            dialog.DoModal();
        });
    }
    OnPageLoad([this] { Load(); });
    for (int port = 0; port < 2; ++port) {
        for (int value = 0; value < 2; ++value) {
            OnClicked(kRows[port][value], [this, port, value] { EnableNumbersButton(port, value); });
        }
    }
}

void CPrivateCallPage::Load() {
    TakeRecords();
    // These use the choices that TakeRecords has just loaded. A choice other than 0 or 1 leaves
    // that port's button as it was.
    EnableNumbersButton(0, m_nTel1Choice);
    EnableNumbersButton(1, m_nTel2Choice);
    UpdateData(false);
}

void CPrivateCallPage::EnableNumbersButton(int nPort, int nValue) {
    if (nValue == 0 || nValue == 1) EnableDlgItem(ids::kNumbersButtons[nPort], nValue == 1);
}
