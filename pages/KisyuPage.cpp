#include "pages/KisyuPage.h"

#include "res/dialogs/PageDialogs.h"

namespace {

constexpr int kSetting = 20;

// Values 1 to 3 are the rows 0 to 2; 0 and values past the rows check none,
// and no row stores 0.
std::optional<int> RowOf(int value) { return value >= 1 && value <= 3 ? value - 1 : -1; }
std::optional<int> ValueOf(int row) { return row + 1; }

}  // namespace

CKisyuPage::CKisyuPage() : CPortChoicePage(res::IDD_KISYU, kSetting, 1009, 1012, {RowOf, ValueOf}) {}
