/*
 * Radio page for setting 2 that also enables each port's numbers button only while its "する" row is
 * chosen, both on load and on each click of either row.
 */
#include "pages/PrivateCallPage.h"

#include "res/dialogs/PageDialogs.h"

namespace {

constexpr int kSetting = 2;
constexpr int kNoButtonId[2] = {1009, 1011};   // "しない"
constexpr int kYesButtonId[2] = {1010, 1012};  // "する"
constexpr int kNumbersButtonId[2] = {1004, 1005};

}  // namespace

// 0 is "しない", 1 "する". The "短縮番号の登録" buttons have no handler yet.
CPrivateCallPage::CPrivateCallPage()
    : CPortChoicePage(res::IDD_PRIVATECALL, kSetting, 1009, 1011, {RowIsValue, RowIsValue}) {
    OnPageLoad([this] { Load(); });
    for (int port = 0; port < 2; ++port) {
        OnClicked(kNoButtonId[port], [this, port] { EnableNumbersButton(port, 0); });
        OnClicked(kYesButtonId[port], [this, port] { EnableNumbersButton(port, 1); });
    }
}

void CPrivateCallPage::Load() {
    // Maps the records as the base load does, then sets both buttons from the resulting choices.
    TakeRecords();
    EnableNumbersButton(0, m_nTel1Choice);
    EnableNumbersButton(1, m_nTel2Choice);
    UpdateData(false);
}

void CPrivateCallPage::EnableNumbersButton(int nPort, int nValue) {
    // Any other choice, such as one no row matched, leaves the button as it was.
    if (nValue == 0 || nValue == 1) EnableDlgItem(kNumbersButtonId[nPort], nValue == 1);
}
