#include "pages/HookPage.h"

#include "res/dialogs/PageDialogs.h"

namespace {

constexpr int kSetting = 24;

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

}  // namespace

CHookPage::CHookPage() : CPortChoicePage(res::IDD_HOOK, kSetting, 1009, 1012, {RowOf, ValueOf}) {}
