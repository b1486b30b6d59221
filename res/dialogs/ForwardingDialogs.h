#pragma once
// Templates of the forwarding dialog (a popup with a tab control), its four
// pages (child dialogs of 262 x 186 dialog units placed in the tab control)
// and the two confirmation dialogs, all in 9-point "ＭＳ Ｐゴシック".
#include "platform/dialog/DialogTemplate.h"

namespace res {

enum ForwardingDialogId {
    IDD_FORWARDING = 133,
    IDD_FORWARDING_DESTINATION = 134,
    IDD_FORWARDING_TALKIE = 146,
    IDD_FORWARDING_REMOTE = 147,
    IDD_FORWARDING_CONFIRM = 148,
    IDD_FORWARDING_CONFIRM_BOTH = 185,
    IDD_FORWARDING_FREE_CONTROL = 208,
};

// Bitmaps of the pages and of the confirmation.
enum ForwardingBitmapId {
    IDB_FORWARDING_DESTINATION = 135,
    IDB_TALKIE_BASE = 136,
    IDB_TALKIE_SILENT = 137,
    IDB_CONFIRM_FIRST = 206,  // 206 to 214
    IDB_CONFIRM_LAST = 214,
};

// Page sizes in dialog units.
inline constexpr int kForwardingPageWidth = 262;
inline constexpr int kForwardingPageHeight = 186;

// One of the templates above, or null for another id.
const platform::DialogTemplate* ForwardingDialogTemplate(int id);

}  // namespace res
