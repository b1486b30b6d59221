/*
 * Builds each wizard page from the dialog template of its id. An illustrated page also answers
 * WM_PAINT by drawing the picture that its subclass picks for the current choice.
 */
#include "app/wizard/WizardPage.h"

#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"
#include "res/dialogs/WizardControlIds.h"
#include "res/dialogs/WizardDialogs.h"
#include "app/wizard/WizardPicture.h"

CWizardPage::CWizardPage(int nTemplateId)
    : PageDialog(res::WizardDialogTemplate(nTemplateId)), m_nTemplateId(nTemplateId) {}

CWizIllustratedPage::CWizIllustratedPage(int nTemplateId) : CWizardPage(nTemplateId) {
    OnMessage(platform::WM_PAINT, [this](platform::WParam, platform::LParam) -> platform::LResult {
        platform::PaintDc dc(Handle());
        DrawIllustration();
        return 0;
    });
}

void CWizIllustratedPage::DrawIllustration() {
    // Reads the controls first, so IllustrationId sees the checked button. An empty picture leaves
    // the frame as it is.
    UpdateData(true);
    platform::Bitmap picture = LoadWizardBitmap(IllustrationId());
    CopyIntoFrame(GetDlgItem(res::wizard_ids::kIllustrationFrame), picture);
}
