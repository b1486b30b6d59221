#pragma once
// The base of the wizard's pages: child dialogs of the wizard made from
// their own templates, created hidden in the wizard (CreatePage). Enter and
// Esc inside a page do nothing.
#include "platform/dialog/PageDialog.h"

class CWizardPage : public platform::PageDialog {
public:
    explicit CWizardPage(int nTemplateId);

    int TemplateId() const { return m_nTemplateId; }

private:
    int m_nTemplateId;
};

// A page that shows the picture of its current choice in its frame 1006,
// after each choice and whenever it paints.
class CWizIllustratedPage : public CWizardPage {
public:
    explicit CWizIllustratedPage(int nTemplateId);

    // Takes the controls and draws the picture of the current choice.
    void DrawIllustration();

protected:
    virtual int IllustrationId() const = 0;
};
