// The two sub-screens as the user goes through them: a button shows its
// page loaded from the adapter's values, the controls are changed with the
// mouse, and 戻る writes every page shown in the visit, in the screen's own
// order, for TEL1 and then TEL2.
#include <algorithm>
#include <array>
#include <functional>

#include "platform/controls/ControlMessages.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "res/dialogs/PageControlIds.h"
#include "tests/support/MainWindowFixture.h"

using namespace platform;

namespace {

using Commands = std::vector<std::string>;
using namespace res::page_ids;

// A radio column of the id header as the row list the helpers take.
template <size_t N>
std::vector<int> Ids(const std::array<int, N>& rows) {
    return {rows.begin(), rows.end()};
}

const Rect kPanel{328, 58, 572, 302};
const Point kBack{520, 387};

class SubScreens : public MainWindowTest {
protected:
    void Enter(int screen) { ClickSpot(screen == SCREEN_MOTTO ? SPOT_MOTTO : SPOT_SARANI); }
    // A button of the sub-screen that is shown.
    void ClickButton(int spot) {
        Click(Centre(Wnd().Screen() == SCREEN_MOTTO ? Wnd().MottoSpot(spot) : Wnd().SaraniSpot(spot)));
    }
    void Back() { Click(kBack); }
    CSettingPage* PageOf(int screen, int spot) {
        return screen == SCREEN_MOTTO ? Wnd().Pages().MottoPage(spot) : Wnd().Pages().SaraniPage(spot);
    }
    // The pages on screen.
    std::vector<CSettingPage*> ShownPages() {
        std::vector<CSettingPage*> shown;
        for (CSettingPage* page : Wnd().Pages().PagesInCreationOrder()) {
            if (IsWindowVisible(page->Handle())) shown.push_back(page);
        }
        return shown;
    }
    std::string CaptionLine(int n) { return Cp932ToUtf8(Wnd().Caption().ShownLine(n)); }

public:
    // The page cases' steps use these too.
    // A control of a page, clicked as the user would: on the box of a radio
    // button, or at the given point.
    void ClickControl(CSettingPage& page, int id) {
        const Rect r = GetClientRect(page.GetDlgItem(id));
        ClickControlAt(page, id, {std::min(6, r.Width() / 2), r.Height() / 2});
    }
    void ClickControlAt(CSettingPage& page, int id, Point pt) {
        ASSERT_TRUE(page.GetDlgItem(id)) << id;
        headless::Click(page.GetDlgItem(id), pt);
        headless::RunUntilIdle();
        headless::AdvanceClock(GetDoubleClickTime() + 1);
    }
    static int CheckedRow(CSettingPage& page, const std::vector<int>& ids) {
        int row = -1;
        for (size_t i = 0; i < ids.size(); ++i) {
            if (page.IsDlgButtonChecked(ids[i]) == BST_CHECKED) row = row == -1 ? static_cast<int>(i) : -2;
        }
        return row;
    }
    static int TrackPos(CSettingPage& page, int id) {
        return static_cast<int>(SendMessage(page.GetDlgItem(id), TBM_GETPOS));
    }
    void Type(const char* text) {
        headless::TypeText(text);
        headless::RunUntilIdle();
    }
};

// One page as the user meets it: the adapter's values, what the page shows
// of them, the user's change and what 戻る sends.
struct PageCase {
    const char* name;
    int screen;
    int spot;
    std::vector<std::tuple<int, int, std::string>> adapter;  // port, setting, value
    std::function<void(SubScreens&, CSettingPage&)> checkLoaded;
    std::function<void(SubScreens&, CSettingPage&)> change;
    Commands sent;
    // Setting number and the adapter's values afterwards, TEL1 and TEL2.
    int setting;
    std::string tel1After;
    std::string tel2After;
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class SubScreenPage : public SubScreens, public ::testing::WithParamInterface<PageCase> {};

// The bottom or right end of a trackbar's channel: one page that way.
Point FarEnd(CSettingPage& page, int id, bool vertical) {
    const Rect r = GetClientRect(page.GetDlgItem(id));
    return vertical ? Point{r.Width() / 2, r.Height() - 4} : Point{r.Width() - 6, r.Height() / 2};
}

TEST_P(SubScreenPage, ShowsTheAdapterValuesAndBackWritesTheChange) {
    const PageCase& c = GetParam();
    for (const auto& [port, setting, value] : c.adapter) SetAdapterSetting(port, setting, value);
    Start();
    TakeCommands();
    Enter(c.screen);
    ClickButton(c.spot);
    CSettingPage& page = *PageOf(c.screen, c.spot);
    ASSERT_EQ(ShownPages(), std::vector<CSettingPage*>{&page});
    c.checkLoaded(*this, page);
    c.change(*this, page);
    EXPECT_TRUE(TakeCommands().empty()) << "nothing is written before 戻る";
    Back();
    EXPECT_EQ(TakeCommands(), c.sent);
    EXPECT_EQ(Wnd().Screen(), SCREEN_TOP);
    EXPECT_TRUE(ShownPages().empty());
    EXPECT_EQ(engine->State().ports[0].values[c.setting], c.tel1After);
    EXPECT_EQ(engine->State().ports[1].values[c.setting], c.tel2After);
}

const PageCase kPageCases[] = {
    {"InlineBellRadio", SCREEN_MOTTO, 1, {{1, 28, "0"}, {2, 28, "1"}},
     [](SubScreens&, CSettingPage& page) {
         EXPECT_EQ(SubScreens::CheckedRow(page, Ids(inline_bell::kTel1Rows)), 0);
         EXPECT_EQ(SubScreens::CheckedRow(page, Ids(inline_bell::kTel2Rows)), 1);
     },
     [](SubScreens& t, CSettingPage& page) {
         t.ClickControl(page, inline_bell::kTel2Rows[0]);
     },
     {"AT\\T1/9*30", "AT\\T2/9*30"}, 28, "0", "0"},
    {"SubAddressEdit", SCREEN_MOTTO, 0, {{1, 19, "*1234"}, {2, 19, ""}},
     [](SubScreens&, CSettingPage& page) {
         EXPECT_EQ(page.GetDlgItemText(subaddress::kTel1Edit), "1234");
         EXPECT_EQ(SubScreens::CheckedRow(page, Ids(subaddress::kTel1Rows)), 1);
         EXPECT_EQ(SubScreens::CheckedRow(page, Ids(subaddress::kTel2Rows)), 0);
         EXPECT_FALSE(IsWindowEnabled(page.GetDlgItem(subaddress::kTel2Edit)));
     },
     [](SubScreens& t, CSettingPage& page) {
         t.ClickControl(page, subaddress::kTel2Rows[2]);  // TEL2: the set subaddress and calls without one
         t.ClickControl(page, subaddress::kTel2Edit);
         t.Type("42");
     },
     {"AT\\T1/6**1234#", "AT\\T2/6*42#"}, 19, "*1234", "42"},
    {"DialTimerTrackbar", SCREEN_MOTTO, 5, {{1, 21, "4"}, {2, 21, "7"}},
     [](SubScreens&, CSettingPage& page) {
         EXPECT_EQ(SubScreens::TrackPos(page, dial_finish_timer::kTel1Track), 4);
         EXPECT_EQ(SubScreens::TrackPos(page, dial_finish_timer::kTel2Track), 7);
     },
     [](SubScreens& t, CSettingPage& page) {
         const int track = dial_finish_timer::kTel1Track;
         t.ClickControlAt(page, track, FarEnd(page, track, true));
         EXPECT_EQ(SubScreens::TrackPos(page, track), 5);
     },
     {"AT\\T1/8*5", "AT\\T2/8*7"}, 21, "5", "7"},
    {"KisyuRadio", SCREEN_SARANI, 0, {{1, 20, "1"}, {2, 20, "3"}},
     [](SubScreens&, CSettingPage& page) {
         EXPECT_EQ(SubScreens::CheckedRow(page, Ids(kisyu::kTel1Rows)), 0);
         EXPECT_EQ(SubScreens::CheckedRow(page, Ids(kisyu::kTel2Rows)), 2);
     },
     [](SubScreens& t, CSettingPage& page) { t.ClickControl(page, kisyu::kTel1Rows[1]); },
     {"AT\\T1/7*2", "AT\\T2/7*3"}, 20, "2", "3"},
    {"TalkVolumeTrackbar", SCREEN_SARANI, 2, {{1, 30, "1"}, {2, 30, "3"}},
     [](SubScreens&, CSettingPage& page) {
         EXPECT_EQ(SubScreens::TrackPos(page, talk_volume::kTel1Track), 1);
         EXPECT_EQ(SubScreens::TrackPos(page, talk_volume::kTel2Track), 3);
     },
     [](SubScreens& t, CSettingPage& page) {
         const int track = talk_volume::kTel2Track;
         t.ClickControlAt(page, track, FarEnd(page, track, false));
         EXPECT_EQ(SubScreens::TrackPos(page, track), 4);
     },
     {"AT\\T1/9*01", "AT\\T2/9*04"}, 30, "1", "4"},
};

INSTANTIATE_TEST_SUITE_P(Pages, SubScreenPage, ::testing::ValuesIn(kPageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each enabled button shows its own page, alone, inside the grey panel, and
// the caption describes it; the disabled places change nothing.
TEST_F(SubScreens, EachButtonShowsItsPageInThePanelWithItsCaption) {
    Start();
    const struct {
        int screen;
        int spot;
        int templateId;
        const char* title;
    } cases[] = {
        {SCREEN_MOTTO, 0, 149, "＜サブアドレス＞"},       {SCREEN_MOTTO, 1, 150, "＜内線呼出音＞"},
        {SCREEN_MOTTO, 2, 151, "＜ＦＡＸ無鳴動＞"},       {SCREEN_MOTTO, 3, 152, "＜番号通知＞"},
        {SCREEN_MOTTO, 4, 154, "＜電話履歴＞"},           {SCREEN_MOTTO, 5, 153, "＜ダイヤル完了タイマ＞"},
        {SCREEN_MOTTO, 6, 156, "＜ＰＢ／ＤＰ電話機＞"},   {SCREEN_MOTTO, 7, 162, "＜プライベートコール＞"},
        {SCREEN_MOTTO, 8, 157, "＜識別着信＞"},           {SCREEN_MOTTO, 9, 158, "＜擬似なりわけ＞"},
        {SCREEN_SARANI, 0, 169, "＜ＨＬＣ＞"},            {SCREEN_SARANI, 1, 167, "＜フッキング制御＞"},
        {SCREEN_SARANI, 2, 177, "＜通話ボリューム＞"},    {SCREEN_SARANI, 3, 178, "＜ローカル切断音＞"},
        {SCREEN_SARANI, 4, 179, "＜ベル周波数＞"},
    };
    const struct {
        int screen;
        const char* title;
        const char* line2;
        std::vector<int> disabled;
    } screens[] = {
        {SCREEN_MOTTO, "＜もっと設定＞", "その他の豊富な機能の設定を行います。", {10, 11}},
        {SCREEN_SARANI, "＜さらに設定＞", "専門的な機能の設定を行います。", {5, 6, 7, 8}},
    };
    for (const auto& s : screens) {
        Enter(s.screen);
        // The screen's own title until a page is chosen.
        EXPECT_EQ(CaptionLine(0), s.title);
        EXPECT_EQ(CaptionLine(1), s.line2);
        const Surface before = Client();
        for (int spot : s.disabled) {
            SCOPED_TRACE(spot);
            ClickButton(spot);
            EXPECT_TRUE(ShownPages().empty());
            EXPECT_EQ(CaptionLine(0), s.title);
        }
        EXPECT_TRUE(SamePixels(before, Client()));
        for (const auto& c : cases) {
            if (c.screen != s.screen) continue;
            SCOPED_TRACE(c.title);
            ClickButton(c.spot);
            const std::vector<CSettingPage*> shown = ShownPages();
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0]->TemplateId(), c.templateId);
            const Rect page = MapWindowRect(kNoWindow, main, GetWindowRect(shown[0]->Handle()));
            EXPECT_EQ(page.left, kPanel.left);
            EXPECT_EQ(page.top, kPanel.top);
            EXPECT_EQ(page.Intersect(kPanel), page) << "the page reaches out of the panel";
            EXPECT_EQ(CaptionLine(0), c.title);
        }
        Snapshot(s.screen == SCREEN_MOTTO ? "motto-page.png" : "sarani-page.png");
        Back();
    }
}

// Showing pages in another order than the buttons' stores them in the
// buttons' order; a page shown again keeps what was chosen and is loaded and
// stored once.
TEST_F(SubScreens, PagesShownAgainKeepTheirChoiceAndAreStoredOnceInButtonOrder) {
    SetAdapterSetting(1, 28, "0");
    SetAdapterSetting(2, 28, "0");
    SetAdapterSetting(1, 32, "0");
    SetAdapterSetting(2, 32, "1");
    SetAdapterSetting(1, 24, "0");
    SetAdapterSetting(2, 24, "0");
    SetAdapterSetting(1, 29, "0");
    SetAdapterSetting(2, 29, "0");
    Start();
    TakeCommands();
    const struct {
        int screen;
        int later;    // shown first, stored second
        int earlier;  // shown second and changed
        int click;
        std::vector<int> rows;
        int row;
        Commands sent;
    } cases[] = {
        {SCREEN_MOTTO, 6, 1, inline_bell::kTel1Rows[1], Ids(inline_bell::kTel1Rows), 1,
         {"AT\\T1/9*31", "AT\\T2/9*30", "AT\\T1/9*80", "AT\\T2/9*81"}},
        {SCREEN_SARANI, 3, 1, hook::kTel1Rows[2], Ids(hook::kTel1Rows), 2,
         {"AT\\T1/9*21", "AT\\T2/9*20", "AT\\T1/9*40", "AT\\T2/9*40"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Enter(c.screen);
        CSettingPage& page = *PageOf(c.screen, c.earlier);
        ClickButton(c.later);
        ClickButton(c.earlier);
        ClickControl(page, c.click);
        ClickButton(c.later);
        // A reload would show the records' TEL1 value, row 0, again.
        ClickButton(c.earlier);
        EXPECT_EQ(ShownPages(), std::vector<CSettingPage*>{&page});
        EXPECT_EQ(CheckedRow(page, c.rows), c.row);
        EXPECT_TRUE(TakeCommands().empty());
        Back();
        EXPECT_EQ(TakeCommands(), c.sent);
    }
}

// The pages of one visit are stored as one write: what the adapter did not
// take is said once, after the last page, and the records keep the
// adapter's values; a silent adapter ends the write after two commands.
TEST_F(SubScreens, AVisitSaysOnceWhatTheAdapterDidNotTake) {
    const struct {
        tasim::FaultKind fault;
        std::vector<const char*> prefixes;
        std::vector<std::string> said;
    } cases[] = {
        {tasim::FaultKind::Error,
         {"AT\\T1/9*"},
         {"ＴＥＬ１ " + Cp932ToUtf8(SettingNameTable[28]) + "：ERROR", "ＴＥＬ１ " + Cp932ToUtf8(SettingNameTable[23]) + "：ERROR"}},
        {tasim::FaultKind::Silence, {"AT\\T1/9*", "AT\\T2/9*"}, {"4件のうち2件を送ったところで中止しました。"}},
    };
    Start();
    for (const auto& c : cases) {
        engine->ClearFaults();
        for (const char* prefix : c.prefixes) engine->AddFault(tasim::Fault::Make(c.fault, prefix));
        boxTexts.clear();
        Enter(SCREEN_MOTTO);
        ClickButton(1);
        ClickControl(*Wnd().Pages().MottoPage(1), inline_bell::kTel1Rows[1]);
        ClickButton(2);
        Back();
        ASSERT_EQ(boxTexts.size(), 1u);
        for (const std::string& part : c.said) EXPECT_NE(boxTexts[0].find(part), std::string::npos) << boxTexts[0];
        EXPECT_EQ(records[0].m_anaInlineBell, 0);
        EXPECT_EQ(Wnd().Screen(), SCREEN_TOP);
    }
}

// An adapter holding HLC 0 shows the HLC page with no row checked; going
// back stores and sends 0, which the adapter takes: no refusal is shown.
TEST_F(SubScreens, AnHlcOfZeroVisitedAndLeftShowsNoRefusal) {
    SetAdapterSetting(1, 20, "0");
    Start();
    boxTexts.clear();
    Enter(SCREEN_SARANI);
    ClickButton(0);
    CSettingPage& page = *Wnd().Pages().SaraniPage(0);
    for (int id : kisyu::kTel1Rows) EXPECT_FALSE(page.IsDlgButtonChecked(id)) << id;
    TakeCommands();
    Back();
    EXPECT_EQ(TakeCommands(), (Commands{"AT\\T1/7*0", "AT\\T2/7*2"}));
    EXPECT_TRUE(boxTexts.empty()) << boxTexts[0];
    EXPECT_EQ(records[0].m_anaKisyu, 0);
    EXPECT_EQ(Wnd().Screen(), SCREEN_TOP);
}

// A later visit loads each page afresh from the records; a visit without a
// page sends nothing at all.
TEST_F(SubScreens, EveryVisitLoadsAfreshAndAVisitWithoutAPageSendsNothing) {
    SetAdapterSetting(1, 28, "1");
    Start();
    TakeCommands();
    Enter(SCREEN_MOTTO);
    CSettingPage& page = *Wnd().Pages().MottoPage(1);
    ClickButton(1);
    EXPECT_EQ(CheckedRow(page, Ids(inline_bell::kTel1Rows)), 1);
    Back();
    EXPECT_EQ(TakeCommands(), (Commands{"AT\\T1/9*31", "AT\\T2/9*30"}));

    // The adapter is changed elsewhere and read again through the list spot.
    engine->OnHostBytes("AT\\T1/9*30\r");
    engine->TakeOutput();
    headless::WhenIdle([] { headless::PressKey(VK_ESCAPE); });  // the list that opens after the read
    ClickSpot(SPOT_SETTINGS_LIST);
    TakeCommands();
    Enter(SCREEN_MOTTO);
    ClickButton(1);
    EXPECT_EQ(CheckedRow(page, Ids(inline_bell::kTel1Rows)), 0);
    Back();
    EXPECT_EQ(TakeCommands(), (Commands{"AT\\T1/9*30", "AT\\T2/9*30"}));

    for (int screen : {SCREEN_MOTTO, SCREEN_SARANI}) {
        Enter(screen);
        Back();
    }
    EXPECT_TRUE(TakeCommands().empty());
    EXPECT_EQ(Wnd().Screen(), SCREEN_TOP);
}

// Enter and Esc inside a page neither close nor hide it, and send nothing.
TEST_F(SubScreens, EnterAndEscInAPageChangeNothing) {
    Start();
    TakeCommands();
    Enter(SCREEN_MOTTO);
    ClickButton(0);
    CSettingPage& page = *Wnd().Pages().MottoPage(0);
    ClickControl(page, subaddress::kTel1Rows[1]);
    ClickControl(page, subaddress::kTel1Edit);
    headless::TypeText("77");
    for (int key : {VK_RETURN, VK_ESCAPE}) {
        headless::PressKey(key);
        headless::RunUntilIdle();
        EXPECT_EQ(ShownPages(), std::vector<CSettingPage*>{&page});
        EXPECT_EQ(Wnd().Screen(), SCREEN_MOTTO);
        EXPECT_EQ(page.GetDlgItemText(subaddress::kTel1Edit), "77");
    }
    EXPECT_TRUE(TakeCommands().empty());
    Back();
    EXPECT_EQ(TakeCommands(), (Commands{"AT\\T1/6**77#", "AT\\T2/6*#"}));
}

// A control of a page that has the keyboard focus loses it when its page is
// hidden, by 戻る or by another button: the main window takes it, and keys
// typed afterwards change nothing in the hidden page.
TEST_F(SubScreens, HidingAPageGivesItsFocusToTheMainWindow) {
    SetAdapterSetting(1, 19, "11");
    Start();
    const struct {
        const char* name;
        int screen;
        int spot;
        int control;
        int next;  // the button that hides the page; -1 for 戻る
    } cases[] = {
        {"MottoEditBack", SCREEN_MOTTO, 0, subaddress::kTel1Edit, -1},
        {"MottoEditOtherPage", SCREEN_MOTTO, 0, subaddress::kTel1Edit, 1},
        {"SaraniTrackbarBack", SCREEN_SARANI, 2, talk_volume::kTel2Track, -1},
        {"SaraniTrackbarOtherPage", SCREEN_SARANI, 2, talk_volume::kTel2Track, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(c.screen);
        ClickButton(c.spot);
        CSettingPage& page = *PageOf(c.screen, c.spot);
        ClickControl(page, c.control);
        ASSERT_EQ(GetFocus(), page.GetDlgItem(c.control));
        const std::string textBefore = page.GetDlgItemText(c.control);
        if (c.next < 0) {
            Back();
        } else {
            ClickButton(c.next);
        }
        EXPECT_FALSE(IsWindowVisible(page.Handle()));
        EXPECT_EQ(GetFocus(), main);
        headless::TypeText("9");
        headless::RunUntilIdle();
        EXPECT_EQ(page.GetDlgItemText(c.control), textBefore);
        if (c.next >= 0) Back();
        TakeCommands();
    }
}

// After the α-LCR page the next button waits for a line number that can be
// registered; a wrong one keeps everything as it was.
TEST_F(SubScreens, AWrongAlfaLcrLineNumberHoldsTheNextButton) {
    Start();
    Enter(SCREEN_MOTTO);
    CAlfaLcrPage& alfaLcr = Wnd().Pages().m_pageAlfaLcr;
    Wnd().RunSubScreenSpotAction(10);  // its button is kept off
    headless::RunUntilIdle();
    const std::vector<CSettingPage*> shownBefore = ShownPages();
    const std::string captionBefore = CaptionLine(0);
    alfaLcr.SetDlgItemText(alfa_lcr::kNumberEdit, "123456");
    ClickButton(0);
    EXPECT_EQ(boxes, std::vector<std::string>{"Quilmo"});
    EXPECT_EQ(boxTexts, std::vector<std::string>{"回線番号として登録できる桁は９桁か１０桁のみです。"});
    EXPECT_EQ(Wnd().MottoPage(), 10);
    EXPECT_EQ(ShownPages(), shownBefore);
    EXPECT_EQ(CaptionLine(0), captionBefore);

    alfaLcr.SetDlgItemText(alfa_lcr::kNumberEdit, "0312345678");
    ClickButton(0);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(Wnd().MottoPage(), 0);
    EXPECT_EQ(ShownPages(), std::vector<CSettingPage*>{Wnd().Pages().MottoPage(0)});
}

// The two button columns share the edge x = 170. A press there presses the
// first spot of the table that holds the point, and only that one.
TEST_F(SubScreens, APressOnASharedEdgePressesTheFirstSpotOnly) {
    Start();
    const struct {
        int screen;
        Point pt;
        int spot;  // -1: none
    } cases[] = {
        {SCREEN_MOTTO, {170, 60}, 0},    {SCREEN_MOTTO, {170, 93}, 0},   {SCREEN_MOTTO, {170, 140}, 2},
        {SCREEN_MOTTO, {170, 230}, 4},   {SCREEN_MOTTO, {170, 303}, 5},  {SCREEN_MOTTO, {169, 60}, 0},
        {SCREEN_MOTTO, {171, 60}, 6},    {SCREEN_MOTTO, {299, 93}, 6},   {SCREEN_MOTTO, {300, 60}, -1},
        {SCREEN_MOTTO, {170, 95}, -1},   {SCREEN_MOTTO, {41, 56}, 0},    {SCREEN_MOTTO, {40, 56}, -1},
        {SCREEN_MOTTO, {455, 357}, 12},  {SCREEN_MOTTO, {586, 400}, -1}, {SCREEN_SARANI, {170, 60}, 0},
        {SCREEN_SARANI, {170, 230}, 4},  {SCREEN_SARANI, {171, 60}, -1}, {SCREEN_SARANI, {170, 270}, -1},
        {SCREEN_SARANI, {455, 357}, 9},
    };
    for (int screen : {SCREEN_MOTTO, SCREEN_SARANI}) {
        Enter(screen);
        const bool motto = screen == SCREEN_MOTTO;
        const int count = motto ? kMottoSpotCount : kSaraniSpotCount;
        for (const auto& c : cases) {
            if (c.screen != screen) continue;
            SCOPED_TRACE(testing::Message() << c.pt.x << "," << c.pt.y);
            headless::MouseDown(main, c.pt);
            headless::RunUntilIdle();
            EXPECT_EQ(Wnd().PressedSpot(), c.spot < 0 ? count : c.spot);
            const Surface client = Client();
            for (int n = 0; n < count; ++n) {
                const Rect rc = motto ? Wnd().MottoSpot(n) : Wnd().SaraniSpot(n);
                const char* expected = n == c.spot ? (motto ? "MOTTO2" : "SARANI2") : (motto ? "MOTTO" : "SARANI");
                EXPECT_TRUE(AreaEquals(client, Picture(expected), rc)) << "spot " << n;
            }
            // Released away from every spot: nothing runs.
            headless::MouseUp(main, {600, 20});
            headless::RunUntilIdle();
            headless::AdvanceClock(GetDoubleClickTime() + 1);
        }
        EXPECT_TRUE(ShownPages().empty());
        Back();
    }

    // Pressed and released on the edge, the first spot acts.
    Enter(SCREEN_MOTTO);
    Click({170, 60});
    EXPECT_EQ(ShownPages(), std::vector<CSettingPage*>{Wnd().Pages().MottoPage(0)});
    EXPECT_TRUE(AreaEquals(Client(), Picture("MOTTO"), Wnd().MottoSpot(6)));
}

// Where the keyboard is: the marked spot while the main window has the
// focus, else the control that has it.
struct KeyPlace {
    int spot = -1;
    Hwnd control;
    bool operator==(const KeyPlace&) const = default;
};

class SubScreenKeys : public SubScreens {
protected:
    KeyPlace Place() {
        const Hwnd focus = GetFocus();
        return focus == main ? KeyPlace{Wnd().KeySpot(), kNoWindow} : KeyPlace{-1, focus};
    }
    // The places Tab (or Shift+Tab) goes to until it comes back to the first.
    std::vector<KeyPlace> Round(bool back) {
        std::vector<KeyPlace> places;
        for (int i = 0; i < 100; ++i) {
            Key(VK_TAB, back);
            const KeyPlace place = Place();
            if (!places.empty() && place == places.front()) break;
            places.push_back(place);
        }
        return places;
    }
    // Tab until the keyboard is at place; false when it never gets there.
    bool TabTo(const KeyPlace& place) {
        for (int i = 0; i < 100 && Place() != place; ++i) Key(VK_TAB);
        return Place() == place;
    }
};

// On each page the ring goes over the spots, the page's controls from its
// first tab stop on, and 戻る, both ways round. While a control has the
// keyboard no spot is marked; Escape gives the keyboard to the page's spot,
// and a press on the wood takes it back to the main window.
TEST_F(SubScreenKeys, TabGoesRoundTheSpotsThePageAndBack) {
    Start();
    const struct {
        int screen;
        std::vector<int> spots;
    } screens[] = {
        {SCREEN_MOTTO, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {SCREEN_SARANI, {0, 1, 2, 3, 4}},
    };
    for (const auto& s : screens) {
        const int back = (s.screen == SCREEN_MOTTO ? kMottoSpotCount : kSaraniSpotCount) - 1;
        for (int spot : s.spots) {
            SCOPED_TRACE(testing::Message() << "screen " << s.screen << " spot " << spot);
            Enter(s.screen);
            SetFocus(main);
            const std::vector<KeyPlace> spots = Round(false);
            ASSERT_FALSE(spots.empty());
            ASSERT_EQ(spots.back().spot, back);
            ClickButton(spot);
            CSettingPage& page = *PageOf(s.screen, spot);

            const std::vector<KeyPlace> ring = Round(false);
            // A page whose controls this adapter does not offer is all disabled.
            if (!page.GetNextDlgTabItem(kNoWindow)) {
                EXPECT_EQ(ring, spots);
                Back();
                continue;
            }
            ASSERT_GT(ring.size(), spots.size());
            const size_t controls = ring.size() - spots.size();
            EXPECT_TRUE(std::equal(spots.begin(), spots.end() - 1, ring.begin()));
            EXPECT_EQ(ring.back().spot, back);
            EXPECT_EQ(ring[spots.size() - 1].control, page.GetNextDlgTabItem(kNoWindow));
            for (size_t i = spots.size() - 1; i < spots.size() - 1 + controls; ++i) {
                EXPECT_TRUE(IsChild(page.Handle(), ring[i].control)) << i;
            }

            // Shift+Tab from the first spot: 戻る, the page's last control ...
            std::vector<KeyPlace> reverse = Round(true);
            std::reverse(reverse.begin(), reverse.end());
            EXPECT_EQ(reverse, ring);

            Key(VK_TAB, true);
            ASSERT_TRUE(IsChild(page.Handle(), GetFocus()));
            EXPECT_EQ(Wnd().KeySpot(), -1);
            Key(VK_ESCAPE);
            EXPECT_EQ(Place(), (KeyPlace{spot, kNoWindow}));
            EXPECT_EQ(ShownPages(), std::vector<CSettingPage*>{&page});

            ASSERT_TRUE(TabTo(ring[spots.size() - 1]));
            Click(kNowhere);
            EXPECT_EQ(Place(), (KeyPlace{-1, kNoWindow}));
            Back();
        }
    }
}

// One mark at a time: a control that takes the keyboard, by Tab or by the
// mouse, takes the dashes off the spot that had them.
TEST_F(SubScreenKeys, OnlyOneMarkShows) {
    Start();
    Enter(SCREEN_MOTTO);
    ClickButton(1);
    CSettingPage& page = *Wnd().Pages().MottoPage(1);
    // The spot before the page's controls in the ring.
    const Rect rc = Wnd().MottoSpot(5);
    SetFocus(main);
    ASSERT_TRUE(TabTo({5, kNoWindow}));
    EXPECT_FALSE(AreaEquals(Client(), Picture("MOTTO"), rc)) << "the mark shows";
    Key(VK_TAB);
    EXPECT_TRUE(IsChild(page.Handle(), GetFocus()));
    EXPECT_EQ(Wnd().KeySpot(), -1);
    EXPECT_TRUE(AreaEquals(Client(), Picture("MOTTO"), rc));

    Key(VK_ESCAPE);
    ASSERT_TRUE(TabTo({5, kNoWindow}));
    ClickControl(page, inline_bell::kTel2Rows[1]);
    EXPECT_EQ(GetFocus(), page.GetDlgItem(inline_bell::kTel2Rows[1]));
    EXPECT_EQ(Wnd().KeySpot(), -1);
    EXPECT_TRUE(AreaEquals(Client(), Picture("MOTTO"), rc));
}

// From the keyboard alone: to もっと設定, to the page, a radio button changed
// with the arrows, Escape to the spot and Escape again for 戻る, which writes
// the change.
TEST_F(SubScreenKeys, AValueChangedFromTheKeyboardAloneReachesTheAdapter) {
    SetAdapterSetting(1, 28, "0");
    SetAdapterSetting(2, 28, "0");
    Start();
    TakeCommands();
    SetFocus(main);
    ASSERT_TRUE(TabTo({SPOT_MOTTO, kNoWindow}));
    Key(VK_RETURN);
    ASSERT_EQ(Wnd().Screen(), SCREEN_MOTTO);
    ASSERT_TRUE(TabTo({1, kNoWindow}));
    Key(VK_RETURN);
    CSettingPage& page = *Wnd().Pages().MottoPage(1);
    ASSERT_EQ(ShownPages(), std::vector<CSettingPage*>{&page});
    ASSERT_TRUE(TabTo({-1, page.GetDlgItem(inline_bell::kTel1Rows[0])}));
    Key(VK_DOWN);
    EXPECT_EQ(CheckedRow(page, Ids(inline_bell::kTel1Rows)), 1);
    EXPECT_TRUE(TakeCommands().empty());
    Key(VK_ESCAPE);
    EXPECT_EQ(Place(), (KeyPlace{1, kNoWindow}));
    Key(VK_ESCAPE);
    EXPECT_EQ(Wnd().Screen(), SCREEN_TOP);
    EXPECT_EQ(TakeCommands(), (Commands{"AT\\T1/9*31", "AT\\T2/9*30"}));
    EXPECT_EQ(engine->State().ports[0].values[28], "1");
    EXPECT_EQ(engine->State().ports[1].values[28], "0");
}

// A page's button opens its dialog from the keyboard, and the keyboard comes
// back to the button when the dialog closes.
TEST_F(SubScreenKeys, APageButtonOpensItsDialogByKeyAndGetsTheFocusBack) {
    SetAdapterSetting(1, 2, "1");
    Start();
    Enter(SCREEN_MOTTO);
    ClickButton(7);
    CSettingPage& page = *Wnd().Pages().MottoPage(7);
    const Hwnd button = page.GetDlgItem(private_call::kNumbersButtons[0]);
    SetFocus(main);
    for (int key : {VK_RETURN, VK_SPACE}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(TabTo({-1, button}));
        std::string caption;
        headless::WhenIdle([&] {
            caption = Cp932ToUtf8(GetWindowText(GetActiveWindow()));
            headless::PressKey(VK_ESCAPE);
        });
        Key(key);
        EXPECT_EQ(caption, "短縮番号の登録");
        EXPECT_EQ(GetFocus(), button);
        EXPECT_EQ(Wnd().KeySpot(), -1);
        EXPECT_EQ(ShownPages(), std::vector<CSettingPage*>{&page});
    }
}

}  // namespace
