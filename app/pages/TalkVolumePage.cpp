/*
 * Sets up the shared trackbar page for setting 30, with one trackbar per port and a top position
 * of 4.
 */
#include "app/pages/TalkVolumePage.h"

#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"

namespace {

namespace ids = res::page_ids::talk_volume;

constexpr PortTrackbarPageData kPage = {res::IDD_TALKVOLUME, 30, {ids::kTel1Track, ids::kTel2Track}, 4, true};

}  // namespace

CTalkVolumePage::CTalkVolumePage() : CPortTrackbarPage(kPage) {}
