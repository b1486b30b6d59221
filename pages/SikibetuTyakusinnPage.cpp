#include "pages/SikibetuTyakusinnPage.h"

#include "res/dialogs/PageDialogs.h"

namespace {

constexpr int kSetting = 3;

}  // namespace

// 0 is "いいえ", 1 "はい". The "短縮番号の登録" button has no handler yet.
CSikibetuTyakusinnPage::CSikibetuTyakusinnPage()
    : CPortChoicePage(res::IDD_SIKIBETUTYAKUSINN, kSetting, 1009, 1011, {RowIsValue, RowIsValue}) {}
