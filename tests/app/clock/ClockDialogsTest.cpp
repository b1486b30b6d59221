// The date-and-time and alarm dialogs, opened as their main-screen spots
// and the α-LCR page's button would open them, on a fixed local time.
#include <ctime>
#include <functional>

#include "platform/controls/UpDown.h"
#include "platform/system/LocalTime.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "res/dialogs/ClockControlIds.h"
#include "res/dialogs/PageControlIds.h"
#include "platform/dialog/HeadlessDriver.h"
#include "tests/support/MainWindowFixture.h"

using namespace platform;

namespace {

namespace ids = res::clock_ids;
using Step = std::function<void()>;

// The steps run inside the modal loop, so the active window is the dialog open at that moment.
Hwnd Front() { return GetActiveWindow(); }
std::string TextOf(int id) { return GetWindowText(GetDlgItem(Front(), id)); }
// Clicks at (5, 5) in the control's client coordinates.
void ClickItem(int id) { headless::Click(GetDlgItem(Front(), id), {5, 5}); }

// 2026-12-16 18:14:42 on the PC.
constexpr LocalTime kPcTime{2026, 12, 16, 18, 14, 42};

// 2025-03-04 05:06:07 on the adapter, as tasim counts local seconds.
int64_t AdapterSeconds() {
    // tm_year counts from 1900 and tm_mon from 0. timegm reads the fields as UTC, so no local zone
    // offset is added to the seconds.
    std::tm parts{};
    parts.tm_year = 125;
    parts.tm_mon = 2;
    parts.tm_mday = 4;
    parts.tm_hour = 5;
    parts.tm_min = 6;
    parts.tm_sec = 7;
    return static_cast<int64_t>(timegm(&parts));
}

// Returned in the order year, month, day, hour, minute, second, matching the expected vectors
// below.
std::vector<std::string> DateTimeTexts() {
    return {TextOf(ids::kYear), TextOf(ids::kMonth), TextOf(ids::kDay),
            TextOf(ids::kHour), TextOf(ids::kMinute), TextOf(ids::kSecond)};
}

// The command the record would send for setting nSetting, to compare with what the adapter
// received.
std::string Command(const CAnaSetting& record, int nSetting) {
    char command[kTextBufferSize];
    record.FormatCommand(nSetting, command);
    return command;
}

class ClockTest : public MainWindowTest {
protected:
    // Both clocks are pinned, so the expected texts do not depend on when or where the test runs.
    void SetUp() override {
        MainWindowTest::SetUp();
        SetFixedLocalTime(kPcTime);
        engine->SetLocalClock([] { return AdapterSeconds(); });
    }
    // The fixed PC time is cleared before the base teardown, so later tests see the real clock.
    void TearDown() override {
        SetFixedLocalTime(std::nullopt);
        MainWindowTest::TearDown();
    }

    // The steps are queued before the spot runs, because the modal dialog returns from
    // RunTopSpotAction only once it closes. The steps run inside its loop, and RunUntilIdle
    // finishes whatever the close left behind.
    void RunSpot(int spot, std::vector<Step> steps) {
        headless::RunSteps(std::move(steps));
        Wnd().RunTopSpotAction(spot);
        headless::RunUntilIdle();
    }
};

TEST_F(ClockTest, DateTimeShowsTheAdaptersClockAndThePcTimeOnRequest) {
    Start();
    // Drops the commands sent while starting, so only the dialog's own commands are compared.
    TakeCommands();
    std::vector<std::string> opened, pc;
    std::string caption;
    RunSpot(SPOT_DATE_TIME, {[&] {
                                 caption = Cp932ToUtf8(GetWindowText(Front()));
                                 opened = DateTimeTexts();
                                 Snapshot("datetime.png", false);
                                 ClickItem(ids::kPcTime);
                             },
                             [&] {
                                 pc = DateTimeTexts();
                                 ClickItem(IDCANCEL);
                             }});
    EXPECT_EQ(caption, "年月日時間設定");
    // The seconds edit shows 00 even though the adapter's clock has seconds.
    EXPECT_EQ(opened, (std::vector<std::string>{"25", "03", "04", "05", "06", "00"}));
    EXPECT_EQ(pc, (std::vector<std::string>{"26", "12", "16", "18", "14", "00"}));
    // Opening reads the clock with AT&T, which is the only command sent.
    EXPECT_EQ(TakeCommands(), std::vector<std::string>{"AT&T"});  // Cancel writes nothing
}

// A clock read the adapter refuses is said before the dialog shows the
// PC's time in its place.
TEST_F(ClockTest, DateTimeSaysAClockReadTheAdapterRefused) {
    Start();
    TakeCommands();
    // The simulator answers the next AT&T with an error, so the read fails and the opening falls
    // back to the PC's time.
    engine->AddFault(tasim::Fault::Make(tasim::FaultKind::Error, "AT&T", 1));
    std::vector<std::string> opened;
    RunSpot(SPOT_DATE_TIME, {[&] {
                                 opened = DateTimeTexts();
                                 ClickItem(IDCANCEL);
                             }});
    ASSERT_FALSE(boxTexts.empty());
    EXPECT_NE(boxTexts.back().find("ERROR"), std::string::npos) << boxTexts.back();
    EXPECT_NE(boxTexts.back().find("画面の表示はＴＡの設定と違うことがあります"), std::string::npos) << boxTexts.back();
    EXPECT_EQ(opened, (std::vector<std::string>{"26", "12", "16", "18", "14", "00"}));
    EXPECT_EQ(TakeCommands(), std::vector<std::string>{"AT&T"});
}

TEST_F(ClockTest, DateTimeWithoutAnAnswerShowsThePcTimeAndOkStoresTheTypedTime) {
    adapterPort = 0;
    Start();
    std::vector<std::string> opened;
    bool secondEnabled = true;
    RunSpot(SPOT_DATE_TIME, {[&] {
                                 opened = DateTimeTexts();
                                 // The seconds edit is disabled, so only the minutes and the
                                 // fields above them can be typed.
                                 secondEnabled = IsWindowEnabled(GetDlgItem(Front(), ids::kSecond));
                                 SetWindowText(GetDlgItem(Front(), ids::kHour), "x");
                                 SetWindowText(GetDlgItem(Front(), ids::kMinute), "7");
                                 ClickItem(IDOK);
                             }});
    EXPECT_EQ(opened, (std::vector<std::string>{"26", "12", "16", "18", "14", "00"}));
    EXPECT_FALSE(secondEnabled);
    // The stored text is year, month, day, hour and minute, two digits each. The hour "x" becomes
    // 00, the minute "7" becomes 07, and the seconds are not stored.
    EXPECT_STREQ(records[0].m_anaSetTime, "2612160007");  // a text without digits counts as 0
    // OK without an adapter answer leaves the program running.
    EXPECT_TRUE(Running());
}

TEST_F(ClockTest, DateTimeOkWritesTheClockSettingOfTel1Only) {
    Start();
    TakeCommands();
    RunSpot(SPOT_DATE_TIME, {[] { ClickItem(IDOK); }});
    // OK with nothing typed stores the time read at opening, minutes included and seconds dropped.
    EXPECT_STREQ(records[0].m_anaSetTime, "2503040506");
    // Only records[0]'s command follows the read; records[1] gets none.
    EXPECT_EQ(TakeCommands(), (std::vector<std::string>{"AT&T", Command(records[0], 35)}));
}

TEST_F(ClockTest, TheAlfaLcrPageOpensTheDateTimeDialog) {
    Start();
    TakeCommands();
    CAlfaLcrPage& page = static_cast<CAlfaLcrPage&>(*Wnd().Pages().MottoPage(10));
    std::string caption;
    // The step is registered before the click, because SendMessage does not return until the modal
    // dialog has closed.
    headless::WhenIdle([&] {
        caption = Cp932ToUtf8(GetWindowText(Front()));
        ClickItem(IDCANCEL);
    });
    const Hwnd button = page.GetDlgItem(res::page_ids::alfa_lcr::kClockButton);
    // Sends the page the same WM_COMMAND that a click on the button would, with the button's
    // handle as lParam.
    SendMessage(page.Handle(), WM_COMMAND, MakeWParam(res::page_ids::alfa_lcr::kClockButton, BN_CLICKED),
                WParamOf(button));
    headless::RunUntilIdle();
    EXPECT_EQ(caption, "年月日時間設定");
    EXPECT_EQ(TakeCommands(), std::vector<std::string>{"AT&T"});
}

TEST_F(ClockTest, AlarmShowsStoredTimesStepsWithTheArrowsAndWritesBothPorts) {
    Start();
    // TEL1 holds an alarm time and is switched on; TEL2 is empty and off.
    CopyText(records[0].m_anaMornningCallTime, sizeof records[0].m_anaMornningCallTime, "0730");
    records[0].m_anaMornningCall = 1;
    records[1].m_anaMornningCallTime[0] = '\0';
    records[1].m_anaMornningCall = 0;
    TakeCommands();
    std::vector<std::string> opened;
    std::string stepped, minuteAfterStep;
    int tel1Yes = 0, tel2No = 0;
    RunSpot(SPOT_ALARM, {[&] {
                             opened = {TextOf(ids::kTel1HourEdit), TextOf(ids::kTel1MinuteEdit),
                                       TextOf(ids::kTel2HourEdit), TextOf(ids::kTel2MinuteEdit)};
                             // BM_GETCHECK gives 1 for a checked button.
                             tel1Yes = static_cast<int>(SendMessage(GetDlgItem(Front(), ids::kTel1Yes), BM_GETCHECK));
                             tel2No = static_cast<int>(SendMessage(GetDlgItem(Front(), ids::kTel2No), BM_GETCHECK));
                             Snapshot("alarm.png", false);
                             const Hwnd spin = GetDlgItem(Front(), ids::kTel1HourSpin);
                             auto* upDown = static_cast<UpDown*>(WindowFromHandle(spin));
                             // Clicks the centre of the up arrow's rectangle, in the spin
                             // control's own client coordinates.
                             const Rect up = upDown->IncrementRect();
                             headless::Click(spin, {(up.left + up.right) / 2, (up.top + up.bottom) / 2});
                         },
                         [&] {
                             stepped = TextOf(ids::kTel1HourEdit);
                             minuteAfterStep = TextOf(ids::kTel1MinuteEdit);
                             ClickItem(IDOK);
                         }});
    // TEL2's empty time shows "0" in both edits with no padding, and the arrow step writes "8"
    // with no padding either.
    EXPECT_EQ(opened, (std::vector<std::string>{"07", "30", "0", "0"}));
    EXPECT_EQ(tel1Yes, 1);
    EXPECT_EQ(tel2No, 1);
    EXPECT_EQ(stepped, "8");
    EXPECT_EQ(minuteAfterStep, "30");
    EXPECT_STREQ(records[0].m_anaMornningCallTime, "0830");
    // The written times are padded to four digits, so TEL2's empty time is stored as "0000".
    EXPECT_STREQ(records[1].m_anaMornningCallTime, "0000");
    EXPECT_EQ(records[0].m_anaMornningCall, 1);
    // Two commands per port, TEL1 first. Command reads the records after OK, so the expected
    // strings carry the stored times.
    EXPECT_EQ(TakeCommands(), (std::vector<std::string>{Command(records[0], 5), Command(records[0], 6),
                                                         Command(records[1], 5), Command(records[1], 6)}));
}

TEST_F(ClockTest, AlarmCancelWritesNothing) {
    Start();
    CopyText(records[0].m_anaMornningCallTime, sizeof records[0].m_anaMornningCallTime, "0615");
    TakeCommands();
    RunSpot(SPOT_ALARM, {[] {
                             SetWindowText(GetDlgItem(Front(), ids::kTel1HourEdit), "11");
                             ClickItem(IDCANCEL);
                         }});
    EXPECT_STREQ(records[0].m_anaMornningCallTime, "0615");
    // Nothing is sent at all, so opening the alarm dialog reads nothing from the adapter.
    EXPECT_TRUE(TakeCommands().empty());
}

}  // namespace
