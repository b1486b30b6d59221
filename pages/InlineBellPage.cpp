#include "pages/InlineBellPage.h"

#include "res/dialogs/PageDialogs.h"

namespace {

constexpr int kSetting = 28;

// 0 is the long double ring (row 0); any other value shows the short rings.
std::optional<int> RowOf(int value) { return value == 0 ? 0 : 1; }

}  // namespace

CInlineBellPage::CInlineBellPage() : CPortChoicePage(res::IDD_INLINEBELL, kSetting, 1011, 1009, {RowOf, RowIsValue}) {}
