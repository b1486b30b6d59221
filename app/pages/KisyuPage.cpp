#include "app/pages/KisyuPage.h"

#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"

namespace {

namespace ids = res::page_ids::kisyu;

// Values 1 to 3 are the rows 0 to 2; 0 and values past the rows check none,
// and no row stores 0.
std::optional<int> RowOf(int value) { return value >= 1 && value <= 3 ? value - 1 : -1; }
std::optional<int> ValueOf(int row) { return row + 1; }

constexpr PortChoicePageData kPage = {res::IDD_KISYU, 20, ids::kTel1Rows[0], ids::kTel2Rows[0], {RowOf, ValueOf}};

}  // namespace

CKisyuPage::CKisyuPage() : CPortChoicePage(kPage) {}
