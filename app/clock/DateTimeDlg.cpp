/*
 * Edits the adapter's clock, which is kept in the TEL1 record as ten digits. OnInitDialog stores
 * the PC's time there, asks the adapter to read its clock, and then splits whatever the record
 * holds into the fields. OnPcTime refills the fields from the PC. OnOK stores the edited values
 * and sends that single setting.
 */
#include "app/clock/DateTimeDlg.h"

#include <cstdio>

#include "app/clock/ClockTexts.h"
#include "app/common/AdapterWrite.h"
#include "model/AnaSetting.h"
#include "platform/dialog/DataExchange.h"
#include "platform/system/LocalTime.h"
#include "res/dialogs/ClockControlIds.h"
#include "res/dialogs/ClockDialogs.h"

namespace {

namespace ids = res::clock_ids;

constexpr int kSetTimeSetting = 35;
constexpr int kMaxFieldChars = 2;

// "YYMMDDhhmm" of the five values into the TEL1 clock setting.
void StoreSetTime(CAnaSetting& tel1, int year, int month, int day, int hour, int minute) {
    // Every value comes from LeadingNumber, which caps it at 99999, so the five fields together
    // always fit in 64 characters.
    char text[64];
    std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02d", year, month, day, hour, minute);
    CopyText(tel1.m_anaSetTime, sizeof tel1.m_anaSetTime, text);
}

}  // namespace

CDateTimeDlg::CDateTimeDlg(CAdapterSession& session)
    : platform::Dialog(&res::DateTimeTemplate()), m_session(session) {
    OnClicked(ids::kPcTime, [this] { OnPcTime(); });
}

void CDateTimeDlg::FillFromPc() {
    const platform::LocalTime now = platform::GetLocalTime();
    // Only the last two digits of the year are kept.
    m_strYear = TwoDigits(now.year % 100);
    m_strMonth = TwoDigits(now.month);
    m_strDay = TwoDigits(now.day);
    m_strHour = TwoDigits(now.hour);
    m_strMinute = TwoDigits(now.minute);
    m_strSecond = "00";
}

// The PC's time stands until the adapter answers with its own.
bool CDateTimeDlg::OnInitDialog() {
    FillFromPc();
    // If the read leaves the record as it is, the fields show this PC time.
    StoreSetTime(m_session.Record(0), LeadingNumber(m_strYear), LeadingNumber(m_strMonth), LeadingNumber(m_strDay),
                 LeadingNumber(m_strHour), LeadingNumber(m_strMinute));
    // A clock the adapter did not give leaves the PC's time, which the
    // dialog must not pass off as the adapter's.
    const TaAnswer answer = m_session.SendTaCommand(TA_READ_CLOCK, "").answer;
    // NoAdapter means working offline, so it is not reported as a failure.
    if (answer != TaAnswer::Ok && answer != TaAnswer::NoAdapter) {
        SayWriteFailures(Handle(), TaFailureText({1, kSetTimeSetting, -1, answer}), true);
    }
    const char* time = m_session.Records()[0].m_anaSetTime;
    m_strYear = TwoCharsAt(time, 0);
    m_strMonth = TwoCharsAt(time, 2);
    m_strDay = TwoCharsAt(time, 4);
    m_strHour = TwoCharsAt(time, 6);
    m_strMinute = TwoCharsAt(time, 8);
    m_strSecond = "00";
    // The base runs last, once every member holds its text.
    return platform::Dialog::OnInitDialog();
}

void CDateTimeDlg::OnPcTime() {
    FillFromPc();
    // The PC's time is shown in the controls; nothing is sent until OK.
    UpdateData(false);
}

void CDateTimeDlg::OnOK() {
    if (!UpdateData(true)) return;
    CAdapterWrite write(m_session, Handle());
    StoreSetTime(m_session.Record(0), LeadingNumber(m_strYear), LeadingNumber(m_strMonth), LeadingNumber(m_strDay),
                 LeadingNumber(m_strHour), LeadingNumber(m_strMinute));
    write.SendSetting(m_session.Records()[0], kSetTimeSetting);
    write.Finish();
    EndDialog(platform::IDOK);
}

void CDateTimeDlg::DoDataExchange(platform::DataExchange& dx) {
    // The table gives each of the five edited fields the two-character limit; the seconds are
    // exchanged without one.
    const struct {
        int id;
        std::string* value;
    } fields[] = {{ids::kYear, &m_strYear},
                  {ids::kMonth, &m_strMonth},
                  {ids::kDay, &m_strDay},
                  {ids::kHour, &m_strHour},
                  {ids::kMinute, &m_strMinute}};
    for (const auto& field : fields) {
        platform::DDX_Text(dx, field.id, *field.value);
        platform::DDV_MaxChars(dx, field.id, *field.value, kMaxFieldChars);
    }
    platform::DDX_Text(dx, ids::kSecond, m_strSecond);
}
