/*
 * Builds the dial finish timer page as a trackbar page from one constant row.
 */
#include "app/pages/DialFinishTimerPage.h"

#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"

namespace {

namespace ids = res::page_ids::dial_finish_timer;

// The range is 0 to 9; positions are not set when the window is created, only on each load.
constexpr PortTrackbarPageData kPage = {res::IDD_DIALFINISHTIMER, 21, {ids::kTel1Track, ids::kTel2Track}, 9, false};

}  // namespace

CDialFinishTimerPage::CDialFinishTimerPage() : CPortTrackbarPage(kPage) {}
