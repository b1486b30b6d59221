#pragma once
// The base of the wizard's pages: child dialogs of the wizard made from
// their own templates. Enter and Esc inside a page do nothing.
#include "platform/dialog/Dialog.h"

class CWizardPage : public platform::Dialog {
public:
    explicit CWizardPage(int nTemplateId) : m_nTemplateId(nTemplateId) {}

    // Creates the page window, hidden, in the wizard.
    bool CreatePage(platform::Hwnd wizard);
    int TemplateId() const { return m_nTemplateId; }

protected:
    void OnOK() override {}
    void OnCancel() override {}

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
