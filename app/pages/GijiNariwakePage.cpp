/*
 * Builds the pseudo ring-sorting page as a check page with one box per port. It adds a button that
 * opens the speed-dial dialog, and it disables every control of the page on model 1.
 */
#include "app/pages/GijiNariwakePage.h"

#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"
#include "app/speeddial/TansyukuDlg.h"

namespace {

namespace ids = res::page_ids::giji_nariwake;

constexpr int kPageControls[] = {ids::kTitle, ids::kExplanation, ids::kTel1Check, ids::kTel2Check,
                                 ids::kNumbersButton};

// A value outside 0 to 2 loads unchecked, and so is stored as 0.
bool CheckIsValue(int value, PortChecks& checks) {
    checks[0] = value;
    return true;
}

// Only the first box of a port is used, and its check state is stored as it is.
int ValueIsCheck(const PortChecks& checks) { return checks[0]; }

constexpr PortCheckPageData kPage = {
    res::IDD_GIJINARIWAKE, 4, 1, {{{ids::kTel1Check}, {ids::kTel2Check}}}, {CheckIsValue, ValueIsCheck}};

}  // namespace

CGijiNariwakePage::CGijiNariwakePage() : CPortCheckPage(kPage) {
    OnClicked(ids::kNumbersButton, [this] {
        // The dialog gets the page's session and window; DoModal returns when it closes, and its
        // result is ignored.
        CTansyukuDlg dialog(Session(), Handle());
        dialog.DoModal();
    });
}

bool CGijiNariwakePage::OnInitDialog() {
    bool result = CPortCheckPage::OnInitDialog();
    // The model is taken from the TEL1 record, after the base initialisation has created the
    // controls.
    if (Records()[0].m_nModel == 1) {
        for (int id : kPageControls) EnableDlgItem(id, false);
    }
    return result;
}
