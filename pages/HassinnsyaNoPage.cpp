#include "pages/HassinnsyaNoPage.h"

#include "res/dialogs/PageDialogs.h"

namespace {

constexpr int kSetting = 17;

// 1 is "通知する" (row 0); any other value shows "通知しない" (row 1). Only row 0
// stores 1.
std::optional<int> RowOf(int value) { return value == 1 ? 0 : 1; }
std::optional<int> ValueOf(int row) { return row == 0 ? 1 : 0; }

}  // namespace

CHassinnsyaNoPage::CHassinnsyaNoPage()
    : CPortChoicePage(res::IDD_HASSINNSYANO, kSetting, 1009, 1011, {RowOf, ValueOf}) {}
