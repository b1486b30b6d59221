#include "app/pages/HookPage.h"

#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"

namespace {

namespace ids = res::page_ids::hook;

// Rows "無効", "通話中発信のみ有効", "有効" are the values 0, 2, 1. Other
// values leave the member, and no row leaves the field, as they were.
std::optional<int> RowOf(int value) {
    switch (value) {
        case 0: return 0;
        case 1: return 2;
        case 2: return 1;
        default: return std::nullopt;
    }
}

std::optional<int> ValueOf(int row) {
    switch (row) {
        case 0: return 0;
        case 1: return 2;
        case 2: return 1;
        default: return std::nullopt;
    }
}

constexpr PortChoicePageData kPage = {res::IDD_HOOK, 24, ids::kTel1Rows[0], ids::kTel2Rows[0], {RowOf, ValueOf}};

}  // namespace

CHookPage::CHookPage() : CPortChoicePage(kPage) {}
