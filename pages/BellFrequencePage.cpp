/*
 * A two-port radio page for setting 31 whose rows are the stored values.
 */
#include "pages/BellFrequencePage.h"

#include "res/dialogs/PageDialogs.h"

namespace {

constexpr int kSetting = 31;

}  // namespace

// 0 to 3 are 16.7, 20.0, 25.0 and 33.3 Hz.
CBellFrequencePage::CBellFrequencePage()
    : CPortChoicePage(res::IDD_BELLFREQUENCE, kSetting, 1009, 1013, {RowIsValue, RowIsValue}) {}
