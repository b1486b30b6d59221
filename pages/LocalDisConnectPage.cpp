#include "pages/LocalDisConnectPage.h"

#include "res/dialogs/PageDialogs.h"

namespace {

constexpr int kSetting = 29;

// 0 is "流さない" (row 1); any other value is "流す" (row 0). Only row 0
// stores 1.
std::optional<int> RowOf(int value) { return value == 0 ? 1 : 0; }
std::optional<int> ValueOf(int row) { return row == 0 ? 1 : 0; }

}  // namespace

CLocalDisConnectPage::CLocalDisConnectPage()
    : CPortChoicePage(res::IDD_LOCALDISCONNECT, kSetting, 1009, 1012, {RowOf, ValueOf}) {}
