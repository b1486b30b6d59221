/*
 * Builds the bell frequency page as a choice page whose checked row in each port's group is the
 * record value itself.
 */
#include "app/pages/BellFrequencePage.h"

#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"

namespace {

namespace ids = res::page_ids::bell_frequence;

// 0 to 3 are 16.7, 20.0, 25.0 and 33.3 Hz.
constexpr PortChoicePageData kPage = {res::IDD_BELLFREQUENCE, 31, ids::kTel1Rows[0], ids::kTel2Rows[0],
                                      {RowIsValue, RowIsValue}};

}  // namespace

CBellFrequencePage::CBellFrequencePage() : CPortChoicePage(kPage) {}
