/*
 * Binds the shared port choice page to setting 32, with value 0 in each port's first row and value
 * 1 in the next.
 */
#include "app/pages/TonePalsePage.h"

#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"

namespace {

namespace ids = res::page_ids::tone_palse;

// 0 is "プッシュ式", 1 "ダイアルパルス式".
constexpr PortChoicePageData kPage = {res::IDD_TONEPALSE, 32, ids::kTel1Rows[0], ids::kTel2Rows[0],
                                      {RowIsValue, RowIsValue}};

}  // namespace

CTonePalsePage::CTonePalsePage() : CPortChoicePage(kPage) {}
