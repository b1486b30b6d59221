#include "app/pages/InlineBellPage.h"

#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"

namespace {

namespace ids = res::page_ids::inline_bell;

// 0 is the long double ring (row 0); any other value shows the short rings.
std::optional<int> RowOf(int value) { return value == 0 ? 0 : 1; }

constexpr PortChoicePageData kPage = {res::IDD_INLINEBELL, 28, ids::kTel1Rows[0], ids::kTel2Rows[0],
                                      {RowOf, RowIsValue}};

}  // namespace

CInlineBellPage::CInlineBellPage() : CPortChoicePage(kPage) {}
