#pragma once
// モーニングコール（めざまし時計）: per port whether the telephone rings at a
// time, and the hour and minute, each with up-down arrows. OK writes
// settings 5 and 6 of TEL1, then of TEL2. The edits take two digits, so the
// stored time is always four digits.
#include "link/AdapterSession.h"
#include <string>

#include "platform/dialog/Dialog.h"

class CAlarmDlg : public platform::Dialog {
public:
    explicit CAlarmDlg(CAdapterSession& session);

    // 0 "いいえ", 1 "はい", -1 none; TEL1 and TEL2.
    int m_nChoice[2] = {-1, -1};
    std::string m_strHour[2];
    std::string m_strMinute[2];

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    CAdapterSession& m_session;
    void LoadPort(int port);
    // The edit beside the up-down shows the value it moves to.
    platform::LResult OnDeltaPos(int editId, platform::NmHdr& header);
};
