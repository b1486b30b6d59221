/*
 * Builds the page for setting 3 on the shared port choice page, with value 0 in each port's first
 * row. It adds one numbers button for both ports, which opens the speed-dial dialog on the
 * session.
 */
#include "app/pages/SikibetuTyakusinnPage.h"

#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"
#include "app/speeddial/TansyukuDlg.h"

namespace {

namespace ids = res::page_ids::sikibetu_tyakusinn;

// 0 is "いいえ", 1 "はい".
constexpr PortChoicePageData kPage = {res::IDD_SIKIBETUTYAKUSINN, 3, ids::kTel1Rows[0], ids::kTel2Rows[0],
                                      {RowIsValue, RowIsValue}};

}  // namespace

CSikibetuTyakusinnPage::CSikibetuTyakusinnPage() : CPortChoicePage(kPage) {
    OnClicked(ids::kNumbersButton, [this] {
        CTansyukuDlg dialog(Session(), Handle());
        dialog.DoModal();
    });
}
