#include "app/pages/HassinnsyaNoPage.h"

#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"

namespace {

namespace ids = res::page_ids::hassinnsya_no;

// 1 is "通知する" (row 0); any other value shows "通知しない" (row 1). Only row 0
// stores 1.
std::optional<int> RowOf(int value) { return value == 1 ? 0 : 1; }
std::optional<int> ValueOf(int row) { return row == 0 ? 1 : 0; }

constexpr PortChoicePageData kPage = {res::IDD_HASSINNSYANO, 17, ids::kTel1Rows[0], ids::kTel2Rows[0],
                                      {RowOf, ValueOf}};

}  // namespace

CHassinnsyaNoPage::CHassinnsyaNoPage() : CPortChoicePage(kPage) {}
