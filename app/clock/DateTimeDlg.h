#pragma once
// 年月日時間設定: the adapter's clock. Opens with the adapter's time when it
// answers, else with the PC's; "PCの時間" puts in the PC's time; OK writes
// setting 35 of TEL1. Seconds are shown as "00" and never edited.
#include <string>

#include "platform/dialog/Dialog.h"

class CDateTimeDlg : public platform::Dialog {
public:
    CDateTimeDlg();

    std::string m_strYear;  // the last two digits
    std::string m_strMonth;
    std::string m_strDay;
    std::string m_strHour;
    std::string m_strMinute;
    std::string m_strSecond;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    void FillFromPc();
    void OnPcTime();
};
