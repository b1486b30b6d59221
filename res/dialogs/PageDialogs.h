#pragma once
// Templates of the setting pages: child dialogs without caption or frame,
// 9-point "ＭＳ Ｐゴシック". Per-port choices are two columns of radio buttons
// under "TEL1" and "TEL2": the TEL1 column has no texts, the TEL2 column
// beside it carries the row texts for both.
#include <vector>

#include "platform/dialog/DialogTemplate.h"

namespace res {

enum PageDialogId {
    IDD_SUBADDRESS = 149,
    IDD_INLINEBELL = 150,
    IDD_FAXMUKODOU = 151,
    IDD_HASSINNSYANO = 152,
    IDD_DIALFINISHTIMER = 153,
    IDD_HISTORY = 154,
    IDD_TONEPALSE = 156,
    IDD_SIKIBETUTYAKUSINN = 157,
    IDD_GIJINARIWAKE = 158,
    IDD_LCDLIGHT = 159,
    IDD_ALFALCR = 161,
    IDD_PRIVATECALL = 162,
    IDD_HOOKTIME = 166,
    IDD_HOOK = 167,
    IDD_FREETENSOU = 168,
    IDD_KISYU = 169,
    IDD_TALKVOLUME = 177,
    IDD_LOCALDISCONNECT = 178,
    IDD_BELLFREQUENCE = 179,
};

// All page templates; registered for FindDialogTemplate on first use.
const std::vector<platform::DialogTemplate>& PageDialogTemplates();
// One page template, or null for an id that is not a page.
const platform::DialogTemplate* PageDialogTemplate(int id);

}  // namespace res
