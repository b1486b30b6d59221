#pragma once
// The seven pages of the initial setup wizard. Their radio members are the
// index of the checked button of the group 1009 (-1 for none). The pages
// whose choices decide the wizard's path note them in the wizard's answers,
// which they hold by reference.
#include "model/AnaSetting.h"
#include "platform/dialog/ControlRefs.h"
#include "app/wizard/WizardAnimation.h"
#include "app/wizard/WizardAnswers.h"
#include "app/wizard/WizardPage.h"

// 171: dial-in contract, global call, and the two numbers.
class CWizDialInPage : public CWizardPage {
public:
    explicit CWizDialInPage(WizardAnswers& answers);

    char m_szNumber1[kWizNumberSize] = "";
    char m_szNumber2[kWizNumberSize] = "";
    int m_nDialIn = -1;
    int m_nGlobalCall = 0;

    // The TEL2 label, number and the global check serve a dial-in contract.
    void EnableDialInControls(bool enable);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    WizardAnswers& m_answers;
};

// 172: how a dial-in contract rings.
class CWizRingStylePage : public CWizIllustratedPage {
public:
    explicit CWizRingStylePage(WizardAnswers& answers);
    int m_nChoice = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    int IllustrationId() const override;

private:
    WizardAnswers& m_answers;
};

// 173: the ports in use.
class CWizPortsPage : public CWizIllustratedPage {
public:
    explicit CWizPortsPage(WizardAnswers& answers);
    int m_nChoice = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    int IllustrationId() const override;

private:
    WizardAnswers& m_answers;
};

// 174: how the ports ring while both are idle, with TEL2's delay.
class CWizBothIdlePage : public CWizIllustratedPage {
public:
    // The delay starts at TEL2's additional ringing delay in `tel2`.
    CWizBothIdlePage(WizardAnswers& answers, const CAnaSetting& tel2);
    platform::TrackbarRef m_trackDelay;
    int m_nMode = 0;

    // The delay trackbar and its texts serve "ＴＥＬ２を遅れて鳴らす" only.
    void UpdateDelayControls();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;
    int IllustrationId() const override;

private:
    void OnMode(int nMode);

    WizardAnswers& m_answers;
    const CAnaSetting& m_tel2;
};

// The catch pages with an animation: a 100 ms timer moves the phase while
// the page is visible and draws the frames of phases 1 to 3.
class CWizAnimatedPage : public CWizardPage {
public:
    int m_nPhase = 0;
    int m_nChoice = 0;

    // Draws the frame of the current phase into the frame control.
    void DrawFrame();
    // The cells lit for the current choice.
    virtual WizCellFlags Flags() const = 0;
    virtual const WizCellGrid& Grid() const = 0;

    platform::LResult WindowProc(uint32_t message, platform::WParam wParam, platform::LParam lParam) override;

protected:
    struct Pictures {
        int base, firstOverlay, secondOverlay;
    };
    CWizAnimatedPage(int nTemplateId, Pictures pictures, int nChoices);

    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void OnTimer();

    Pictures m_pictures;
};

// 175: the catch tone with both ports in use.
class CWizCatchBothPage : public CWizAnimatedPage {
public:
    explicit CWizCatchBothPage(const WizardAnswers& answers);
    WizCellFlags Flags() const override;
    const WizCellGrid& Grid() const override { return CatchBothGrid(); }

private:
    const WizardAnswers& m_answers;
};

// 180: the catch tone with one port in use.
class CWizCatchOnePage : public CWizardPage {
public:
    CWizCatchOnePage();
    int m_nChoice = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};

// 181: the catch tone with a dial-in contract.
class CWizCatchDialInPage : public CWizAnimatedPage {
public:
    explicit CWizCatchDialInPage(const WizardAnswers& answers);
    WizCellFlags Flags() const override;
    const WizCellGrid& Grid() const override { return CatchDialInGrid(); }

private:
    const WizardAnswers& m_answers;
};
