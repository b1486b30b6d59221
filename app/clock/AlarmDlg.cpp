/*
 * Edits the alarm of both ports: whether it rings, chosen with a radio pair, and its hour and
 * minute, typed in two edits that each have an up-down. OnInitDialog copies each record's choice
 * and stored time into the members and sets the up-downs. DoDataExchange moves the members to and
 * from the controls. OnOK writes each port's choice and then its time through one CAdapterWrite,
 * and then closes.
 */
#include "app/clock/AlarmDlg.h"

#include <cstdio>

#include "app/clock/ClockTexts.h"
#include "app/common/AdapterWrite.h"
#include "model/AnaSetting.h"
#include "platform/dialog/ControlRefs.h"
#include "platform/dialog/DataExchange.h"
#include "platform/ui/WindowApi.h"
#include "res/dialogs/ClockControlIds.h"
#include "res/dialogs/ClockDialogs.h"

namespace {

namespace ids = res::clock_ids;

constexpr int kAlarmSetting = 5;
constexpr int kAlarmTimeSetting = 6;
// DDV_MaxChars holds the hour and minute to two characters, so LeadingNumber gives at most 99 and
// "%02d%02d" in OnOK makes four characters; for example, "7" and "5" give "0705".
constexpr int kMaxFieldChars = 2;

struct PortControls {
    int firstRadio;
    int hourEdit, minuteEdit;
    int hourSpin, minuteSpin;
};

// Index 0 is TEL1 and index 1 is TEL2, the same index that the session's records and the member
// arrays use.
constexpr PortControls kPorts[2] = {
    {ids::kTel1No, ids::kTel1HourEdit, ids::kTel1MinuteEdit, ids::kTel1HourSpin, ids::kTel1MinuteSpin},
    {ids::kTel2No, ids::kTel2HourEdit, ids::kTel2MinuteEdit, ids::kTel2HourSpin, ids::kTel2MinuteSpin},
};

void SetSpin(platform::Hwnd spin, int max, int pos) {
    platform::UpDownRef ref;
    ref.Attach(spin);
    ref.SetRange(0, max);
    ref.SetPos(pos);
}

}  // namespace

// Each lambda carries the id of the edit beside its up-down, so one handler serves all four
// up-downs.
CAlarmDlg::CAlarmDlg(CAdapterSession& session) : platform::Dialog(&res::AlarmTemplate()), m_session(session) {
    for (const PortControls& port : kPorts) {
        OnNotify(port.hourSpin, platform::UDN_DELTAPOS,
                 [this, id = port.hourEdit](platform::NmHdr& header) { return OnDeltaPos(id, header); });
        OnNotify(port.minuteSpin, platform::UDN_DELTAPOS,
                 [this, id = port.minuteEdit](platform::NmHdr& header) { return OnDeltaPos(id, header); });
    }
}

bool CAlarmDlg::OnInitDialog() {
    // The base runs first; the members are filled afterwards, and UpdateData(false) then puts them
    // into the controls.
    const bool result = platform::Dialog::OnInitDialog();
    LoadPort(0);
    LoadPort(1);
    UpdateData(false);
    return result;
}

void CAlarmDlg::LoadPort(int port) {
    const CAnaSetting& record = m_session.Records()[port];
    m_nChoice[port] = record.m_anaMornningCall;
    // An empty stored time shows "0" and "0". Otherwise "0730" splits into "07" and "30", and a
    // shorter text leaves the missing part empty, which LeadingNumber reads as 0.
    if (record.m_anaMornningCallTime[0] == '\0') {
        m_strHour[port].assign(1, '0');
        m_strMinute[port].assign(1, '0');
    } else {
        m_strHour[port] = TwoCharsAt(record.m_anaMornningCallTime, 0);
        m_strMinute[port] = TwoCharsAt(record.m_anaMornningCallTime, 2);
    }
    SetSpin(GetDlgItem(kPorts[port].hourSpin), 23, LeadingNumber(m_strHour[port]));
    SetSpin(GetDlgItem(kPorts[port].minuteSpin), 59, LeadingNumber(m_strMinute[port]));
}

platform::LResult CAlarmDlg::OnDeltaPos(int editId, platform::NmHdr& header) {
    const auto& change = reinterpret_cast<const platform::NmUpDown&>(header);
    int low = 0;
    int high = 0;
    platform::UpDownRef spin;
    spin.Attach(header.hwndFrom);
    spin.GetRange(low, high);
    // The value is clamped to the up-down's own range: an hour at 23 with delta +1 stays 23. It is
    // written without a leading zero.
    int value = change.pos + change.delta;
    if (value < low) value = low;
    if (value > high) value = high;
    SetDlgItemText(editId, std::to_string(value));
    return 0;
}

void CAlarmDlg::OnOK() {
    // When a field is rejected, the dialog stays open and nothing is written.
    if (!UpdateData(true)) return;
    CAdapterWrite write(m_session, Handle());
    for (int port = 0; port < 2; ++port) {
        CAnaSetting& record = m_session.Records()[port];
        record.m_anaMornningCall = m_nChoice[port];
        write.SendSetting(record, kAlarmSetting);
        char time[16];
        std::snprintf(time, sizeof time, "%02d%02d", LeadingNumber(m_strHour[port]), LeadingNumber(m_strMinute[port]));
        CopyText(record.m_anaMornningCallTime, sizeof record.m_anaMornningCallTime, time);
        write.SendSetting(record, kAlarmTimeSetting);
    }
    // The dialog closes with IDOK whatever Finish returns.
    write.Finish();
    EndDialog(platform::IDOK);
}

void CAlarmDlg::DoDataExchange(platform::DataExchange& dx) {
    for (int port = 0; port < 2; ++port) {
        const PortControls& ids = kPorts[port];
        platform::DDX_Radio(dx, ids.firstRadio, m_nChoice[port]);
        platform::DDX_Text(dx, ids.hourEdit, m_strHour[port]);
        platform::DDV_MaxChars(dx, ids.hourEdit, m_strHour[port], kMaxFieldChars);
        platform::DDX_Text(dx, ids.minuteEdit, m_strMinute[port]);
        platform::DDV_MaxChars(dx, ids.minuteEdit, m_strMinute[port], kMaxFieldChars);
    }
}
