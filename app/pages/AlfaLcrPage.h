#pragma once
#include <optional>
#include <string>

#include "app/pages/SettingPage.h"
#include "res/Messages.h"

// α－ＬＣＲ設定: whether the adapter uses α-LCR and its line number
// (settings 33 m_anaAlfaLcr and 34 m_anaAlfaLcrNo). One value for the whole
// adapter: shown from TEL1, written into both records. The members always
// follow the screen.
class CAlfaLcrPage : public CSettingPage {
public:
    CAlfaLcrPage();

    // Takes the controls and checks the line number; a wrong one is shown in
    // a message box owned by owner. Returns whether it was accepted.
    bool CheckLineNumber(platform::Hwnd owner);

    int m_nAlfaLcr = -1;
    std::string m_strAlfaLcrNo;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void Load();
    void Store();
    void TakeControls() { UpdateData(true); }
};

// The message for a line number that cannot be registered, or none when it
// can: empty, or 9 or 10 digits starting with "0". The length counts bytes,
// so a full-width character counts twice.
std::optional<res::Msg> LineNumberProblem(const std::string& number);
