/*
 * Builds the no-ring FAX reception page as a choice page where row and value coincide, then
 * disables the subscriber-only rows on model 1.
 */
#include "app/pages/FaxMukodouPage.h"

#include "res/dialogs/PageControlIds.h"
#include "res/dialogs/PageDialogs.h"

namespace {

namespace ids = res::page_ids::fax_mukodou;

constexpr PortChoicePageData kPage = {res::IDD_FAXMUKODOU, 23, ids::kTel1Rows[0], ids::kTel2Rows[0],
                                      {RowIsValue, RowIsValue}};

}  // namespace

CFaxMukodouPage::CFaxMukodouPage() : CPortChoicePage(kPage) {}

// Model 1 does not offer the subscriber-only rows, in either column.
bool CFaxMukodouPage::OnInitDialog() {
    // The base initialisation runs first so the dialog's controls exist before any of them are
    // disabled.
    bool result = CPortChoicePage::OnInitDialog();
    // The model is read from the TEL1 record only.
    if (Records()[0].m_nModel == 1) {
        for (const auto& rows : {ids::kTel2Rows, ids::kTel1Rows}) {
            // Each row index from kSubscriberOnlyFirstRow to the end of the column is disabled.
            for (size_t row = ids::kSubscriberOnlyFirstRow; row < rows.size(); ++row) EnableDlgItem(rows[row], false);
        }
    }
    return result;
}
