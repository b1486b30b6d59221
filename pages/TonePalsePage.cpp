/*
 * A two-port radio page for setting 32 whose rows are the stored values.
 */
#include "pages/TonePalsePage.h"

#include "res/dialogs/PageDialogs.h"

namespace {

constexpr int kSetting = 32;

}  // namespace

// 0 is "プッシュ式", 1 "ダイアルパルス式".
CTonePalsePage::CTonePalsePage()
    : CPortChoicePage(res::IDD_TONEPALSE, kSetting, 1009, 1011, {RowIsValue, RowIsValue}) {}
