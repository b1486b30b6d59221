#include "app/pages/LocalDisConnectPage.h"

#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"

namespace {

namespace ids = res::page_ids::local_disconnect;

// 0 is "流さない" (row 1); any other value is "流す" (row 0). Only row 0
// stores 1.
std::optional<int> RowOf(int value) { return value == 0 ? 1 : 0; }
std::optional<int> ValueOf(int row) { return row == 0 ? 1 : 0; }

constexpr PortChoicePageData kPage = {res::IDD_LOCALDISCONNECT, 29, ids::kTel1Rows[0], ids::kTel2Rows[0],
                                      {RowOf, ValueOf}};

}  // namespace

CLocalDisConnectPage::CLocalDisConnectPage() : CPortChoicePage(kPage) {}
