#pragma once
// 年月日時間設定: the adapter's clock. Opens with the adapter's time when it
// answers, else with the PC's; "PCの時間" puts in the PC's time; OK writes
// setting 35 of TEL1. Seconds are shown as "00" and never edited.
#include "link/AdapterSession.h"
#include <string>

#include "platform/dialog/Dialog.h"

class CDateTimeDlg : public platform::Dialog {
public:
    explicit CDateTimeDlg(CAdapterSession& session);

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
    CAdapterSession& m_session;
    void FillFromPc();
    void OnPcTime();
};
