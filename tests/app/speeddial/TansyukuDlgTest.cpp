// Speed-dial registration: what the opening reads and shows, and exactly
// which commands OK sends for which edits.
#include "res/dialogs/SpeedDialControlIds.h"
#include "app/speeddial/TansyukuDlg.h"
#include "tests/app/speeddial/SpeedDialFixture.h"

namespace {

namespace ids = res::speeddial_ids;

constexpr const char* kRead[] = {"AT\\T1", "AT\\T2"};

class TansyukuTest : public SpeedDialTest {
public:
    void SetUp() override {
        SpeedDialTest::SetUp();
        state.ports[0].speedDial[7] = "0312345678";
        state.ports[0].speedDial[39] = "999";
        state.ports[1].speedDial[3] = "0451112222";
        state.ports[1].speedDial[17] = "117";
        Connect();
    }

    platform::Hwnd Edit(int nPort, int nSlot) { return m_dialog->Page(nPort).GetDlgItem(ids::kSlotEdit + nSlot); }
    void SelectTab(int nPort) {
        platform::Hwnd tab = m_dialog->GetDlgItem(ids::kTab);
        platform::Rect item;
        ASSERT_TRUE(platform::SendMessage(tab, platform::TCM_GETITEMRECT, nPort, reinterpret_cast<platform::LParam>(&item)));
        platform::headless::Click(tab, {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
        platform::headless::RunUntilIdle();
    }
    void ClickOk() { ClickControl(m_dialog->GetDlgItem(platform::IDOK)); }

    // Opens the dialog, runs the steps, and returns the commands after the
    // two reads of the opening (which it checks).
    Commands Run(std::function<void()> steps) {
        CTansyukuDlg dialog(session, Host());
        m_dialog = &dialog;
        Commands all = RunModal(dialog, std::move(steps));
        m_dialog = nullptr;
        EXPECT_GE(all.size(), 2u);
        if (all.size() < 2) return all;
        EXPECT_EQ(all[0], kRead[0]);
        EXPECT_EQ(all[1], kRead[1]);
        return Commands(all.begin() + 2, all.end());
    }

    CTansyukuDlg* m_dialog = nullptr;
};

TEST_F(TansyukuTest, OpensWithTheAdaptersNumbersOnTheTel1Tab) {
    Run([&] {
        EXPECT_EQ(TextOf(Edit(0, 7)), "0312345678");
        EXPECT_EQ(TextOf(Edit(0, 39)), "999");
        EXPECT_EQ(TextOf(Edit(0, 3)), "");
        EXPECT_EQ(TextOf(Edit(1, 3)), "0451112222");
        EXPECT_TRUE(platform::IsWindowVisible(Edit(0, 0)));
        EXPECT_FALSE(platform::IsWindowVisible(Edit(1, 0)));
        SelectTab(1);
        EXPECT_FALSE(platform::IsWindowVisible(Edit(0, 0)));
        EXPECT_TRUE(platform::IsWindowVisible(Edit(1, 0)));
        ClickOk();
    });
}

TEST_F(TansyukuTest, OkSendsExactlyTheChangedSlotsTel1First) {
    struct Case {
        const char* name;
        std::function<void(TansyukuTest&)> edit;
        Commands sent;
    };
    const Case cases[] = {
        {"nothing touched", [](TansyukuTest&) {}, {}},
        {"slot 07 of TEL1 and slot 03 of TEL2 on the other tab, TEL2 typed first",
         [](TansyukuTest& t) {
             t.SelectTab(1);
             TypeInto(t.Edit(1, 3), "0459998888");
             t.SelectTab(0);
             TypeInto(t.Edit(0, 7), "0311112222");
         },
         {"AT\\T1/0*070311112222#", "AT\\T2/0*030459998888#"}},
        {"slots of one port go in ascending order",
         [](TansyukuTest& t) {
             TypeInto(t.Edit(0, 39), "1");
             TypeInto(t.Edit(0, 0), "2");
         },
         {"AT\\T1/0*002#", "AT\\T1/0*391#"}},
        {"clearing a registered slot sends its empty form",
         [](TansyukuTest& t) {
             t.SelectTab(1);
             TypeInto(t.Edit(1, 17), "");
         },
         {"AT\\T2/0*17#"}},
        {"clearing an empty slot sends nothing", [](TansyukuTest& t) { TypeInto(t.Edit(0, 5), ""); }, {}},
        {"restoring the text shown sends nothing",
         [](TansyukuTest& t) {
             const std::string shown = t.TextOf(t.Edit(0, 7));
             TypeInto(t.Edit(0, 7), "000");
             TypeInto(t.Edit(0, 7), shown);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run([&] {
                      c.edit(*this);
                      ClickOk();
                  }),
                  c.sent);
    }
}

TEST_F(TansyukuTest, CancelSendsNothingAndReopeningShowsTheAdaptersNumbers) {
    for (auto cancel : {+[](platform::Hwnd dialog) { ClickControl(platform::GetDlgItem(dialog, platform::IDCANCEL)); },
                        +[](platform::Hwnd) { platform::headless::PressKey(platform::VK_ESCAPE); },
                        +[](platform::Hwnd dialog) { platform::headless::ClickCloseBox(dialog); }}) {
        EXPECT_EQ(Run([&] {
                      TypeInto(Edit(0, 7), "1234");
                      cancel(m_dialog->Handle());
                      platform::headless::RunUntilIdle();
                  }),
                  Commands{});
        Run([&] {
            EXPECT_EQ(TextOf(Edit(0, 7)), "0312345678");
            ClickOk();
        });
    }
}

TEST_F(TansyukuTest, ANumberWrittenAtOkShowsAtTheNextOpening) {
    Run([&] {
        TypeInto(Edit(0, 0), "0120");
        ClickOk();
    });
    EXPECT_STREQ(records[0].m_anaTansyukuNo[0], "") << "the dialog itself leaves the records alone";
    Run([&] {
        EXPECT_EQ(TextOf(Edit(0, 0)), "0120");
        ClickOk();
    });
}

// A number goes into "AT\T<port>/0*<slot><number>#": a "#" or ";" typed
// into it would end or split the command on the adapter. Such characters are
// refused as they are typed, with the warning beep; a blank, a separator
// people write in numbers, is left out without one.
TEST_F(TansyukuTest, CharactersThatWouldEndTheCommandAreRefusedAsTyped) {
    const int beepsBefore = platform::headless::BeepCount();
    EXPECT_EQ(Run([&] {
                  TypeInto(Edit(0, 1), "12#3;4 5*6");
                  EXPECT_EQ(TextOf(Edit(0, 1)), "12345*6");
                  ClickOk();
              }),
              Commands{"AT\\T1/0*0112345*6#"});
    EXPECT_EQ(platform::headless::BeepCount() - beepsBefore, 2);
}

TEST_F(TansyukuTest, TypingStopsAt21Characters) {
    EXPECT_EQ(Run([&] {
                  TypeInto(Edit(0, 2), "1234567890123456789012345");
                  ClickOk();
              }),
              Commands{"AT\\T1/0*02123456789012345678901#"});
}

// Text the edits would refuse can still reach them without typing: a number
// longer than 21 characters stops OK with the standard message, on its own
// tab with the focus on it, and nothing is written until it is shortened.
TEST_F(TansyukuTest, AnOverLongTextIsReportedAtOkAndNothingIsWrittenUntilShortened) {
    const Commands sent = Run([&] {
        TypeInto(Edit(0, 6), "66");
        SelectTab(1);
        platform::SetWindowText(Edit(1, 5), "1234567890123456789012345");
        SelectTab(0);
        ClickOk();
        EXPECT_EQ(boxTexts, (std::vector<std::string>{"21 文字以内で入力してください。"}));
        EXPECT_TRUE(platform::IsWindowVisible(Edit(1, 5)));
        EXPECT_EQ(platform::GetFocus(), Edit(1, 5));
        EXPECT_TRUE(received.size() == 2u) << "nothing but the opening reads";
        TypeInto(Edit(1, 5), "55");
        ClickOk();
    });
    EXPECT_EQ(sent, (Commands{"AT\\T1/0*0666#", "AT\\T2/0*0555#"}));
}

// The adapter may hold a number with a character that would end the
// command. Left as it is, it is not sent; changed, it is refused at OK with
// a message, since sending it would not store what the edit shows.
TEST_F(TansyukuTest, ANumberWithACommandCharacterIsSentOnlyOnceTheUserRemovedIt) {
    Disconnect();
    state.ports[1].speedDial[5] = "12#34";
    Connect();
    EXPECT_EQ(Run([&] { ClickOk(); }), Commands{});
    const Commands sent = Run([&] {
        SelectTab(1);
        EXPECT_EQ(TextOf(Edit(1, 5)), "12#34");
        ClickControl(Edit(1, 5));
        platform::headless::PressKey(platform::VK_END);
        platform::headless::TypeText("5");
        ClickOk();
        ASSERT_EQ(boxTexts.size(), 1u);
        EXPECT_EQ(boxTexts[0], "電話番号に使えない文字（空白、＃、；など）が含まれています。使えない文字を消してください。");
        EXPECT_EQ(platform::GetFocus(), Edit(1, 5));
        TypeInto(Edit(1, 5), "12345");
        ClickOk();
    });
    EXPECT_EQ(sent, Commands{"AT\\T2/0*0512345#"});
}

}  // namespace
