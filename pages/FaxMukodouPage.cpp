#include "pages/FaxMukodouPage.h"

#include "res/dialogs/PageDialogs.h"

namespace {

constexpr int kSetting = 23;
// Rows 3 and 4 ("契約者番号のみ無鳴動着信", "ﾀﾞｲｱﾙｲﾝ番号のみ無鳴動着信") of
// both columns, which model 1 does not offer.
constexpr int kSubscriberOnlyRows[] = {1012, 1013, 1040, 1042};

}  // namespace

CFaxMukodouPage::CFaxMukodouPage()
    : CPortChoicePage(res::IDD_FAXMUKODOU, kSetting, 1015, 1009, {RowIsValue, RowIsValue}) {}

bool CFaxMukodouPage::OnInitDialog() {
    bool result = CPortChoicePage::OnInitDialog();
    if (g_anaSetting[0].m_nModel == 1) {
        for (int id : kSubscriberOnlyRows) EnableDlgItem(id, false);
    }
    return result;
}
