// The callback dialog's own parts: the condition dialog and what it stores,
// the film on a virtual clock, and the balloon over the film.
#include "common/PrivateMessages.h"
#include "common/ProgramSettings.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/PackedDib.h"
#include "res/Resources.h"
#include "res/dialogs/SpeedDialControlIds.h"
#include "app/help/BalloonWnd.h"
#include "app/speeddial/CallBackAnimation.h"
#include "app/speeddial/CallBackDlg.h"
#include "tests/app/speeddial/SpeedDialFixture.h"

namespace {

namespace ids = res::speeddial_ids;

// Connects the session after the base setup, so every dialog opens on a live session and each
// RunModal first records the two reads AT\T1 and AT\T2.
class CallBackTest : public SpeedDialTest {
protected:
    void SetUp() override {
        SpeedDialTest::SetUp();
        Connect();
    }
};

// Yes and No pick a radio button and then press OK; Cancel leaves the choice and presses Cancel.
enum class Answer { Yes, No, Cancel };

bool IsChecked(platform::Hwnd button) {
    // Only BST_CHECKED counts, so any other check state reads as unchecked.
    return platform::SendMessage(button, platform::BM_GETCHECK) == platform::BST_CHECKED;
}

// The condition dialog shows TEL1's current condition and, at OK, stores
// the value the next switching on gives both ports; it sends nothing.
TEST_F(CallBackTest, ConditionDialogShowsTel1sConditionAndStoresTheOnValue) {
    struct Case {
        const char* name;
        int tel1CallBack;  // TEL1's m_anaCallBack at opening
        int onValueBefore;
        Answer answer;
        int shownRow;  // 0 はい, 1 いいえ
        int onValueAfter;
    };
    // Only a TEL1 value of 2 shows いいえ; 0 and 1 show はい. After OK, はい stores 1 and いいえ stores 2,
    // while Cancel keeps the earlier value.
    const Case cases[] = {
        {"off, いいえ chosen before: shows はい", 0, 2, Answer::Cancel, 0, 2},
        {"off, choose いいえ", 0, 1, Answer::No, 0, 2},
        {"on with 2 shows いいえ, choose はい", 2, 2, Answer::Yes, 1, 1},
        {"on with 1, choose いいえ", 1, 1, Answer::No, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        records[0].m_anaCallBack = c.tel1CallBack;
        // TEL2 is forced off so that only TEL1's value can decide the row shown.
        records[1].m_anaCallBack = 0;
        // Both records start with the same on value, so both can be compared with one expected
        // value afterwards.
        for (CAnaSetting& record : records) record.m_nCallBackOnValue = c.onValueBefore;
        CCallBackDlg dialog(session, Host());
        int shown = -1;
        const Commands sent = RunModal(dialog, [&] {
            // The handler is registered before the click that opens the condition dialog, so it
            // runs while that dialog is the active window.
            WhenShown(Host(), [&] {
                platform::Hwnd condition = platform::GetActiveWindow();
                EXPECT_EQ(TextOf(condition), "コールバック条件");
                const bool yes = IsChecked(platform::GetDlgItem(condition, ids::kConditionYes));
                const bool no = IsChecked(platform::GetDlgItem(condition, ids::kConditionNo));
                // Exactly one of the two radio buttons must be checked.
                EXPECT_NE(yes, no);
                shown = no ? 1 : 0;
                if (c.answer != Answer::Cancel) {
                    ClickControl(platform::GetDlgItem(condition, c.answer == Answer::Yes ? ids::kConditionYes : ids::kConditionNo));
                }
                ClickControl(platform::GetDlgItem(condition, c.answer == Answer::Cancel ? platform::IDCANCEL : platform::IDOK));
            });
            ClickControl(dialog.GetDlgItem(ids::kCondition));
            ClickControl(dialog.GetDlgItem(platform::IDOK));
        });
        EXPECT_EQ(shown, c.shownRow);
        // Only the two reads appear: neither the condition dialog nor OK without set/release sends
        // a command.
        EXPECT_EQ(sent, (Commands{"AT\\T1", "AT\\T2"}));
        EXPECT_EQ(records[0].m_nCallBackOnValue, c.onValueAfter);
        EXPECT_EQ(records[1].m_nCallBackOnValue, c.onValueAfter);
        EXPECT_EQ(records[0].m_anaCallBack, c.tel1CallBack) << "no port's callback changes";
    }
}

TEST_F(CallBackTest, AfterChoosingNoSwitchingTel1OnSendsTheValue2) {
    CCallBackDlg dialog(session, Host());
    const Commands sent = RunModal(dialog, [&] {
        WhenShown(Host(), [&] {
            platform::Hwnd condition = platform::GetActiveWindow();
            ClickControl(platform::GetDlgItem(condition, ids::kConditionNo));
            ClickControl(platform::GetDlgItem(condition, platform::IDOK));
        });
        ClickControl(dialog.GetDlgItem(ids::kCondition));
        ClickControl(dialog.GetDlgItem(ids::kSetRelease));
        ClickControl(dialog.GetDlgItem(platform::IDOK));
    });
    // Set/release switches TEL1 on with the stored いいえ value, giving /1*2, while TEL2's command
    // carries 0.
    EXPECT_EQ(sent, (Commands{"AT\\T1", "AT\\T2", "AT\\T1/1*2", "AT\\T2/1*0"}));
}

// The pixels inside the film's one-pixel frame are those of the step's
// bitmap from its point (1, 1).
bool ShowsFrame(platform::Hwnd control, int nFrame) {
    // Step n's picture is the bitmap with id kCallBackFirstBitmap + n.
    const platform::PackedDib dib(res::FindBitmap(kCallBackFirstBitmap + nFrame));
    EXPECT_TRUE(dib.IsValid()) << nFrame;
    // A missing bitmap is already reported by EXPECT_TRUE, and it counts as not shown.
    if (!dib.IsValid()) return false;
    const platform::Bitmap picture = platform::Bitmap::FromDib(dib);
    const platform::Surface shown = platform::headless::ClientImage(control);
    // The loops stop one pixel short of each edge to skip the frame, and return at the first
    // mismatch.
    for (int y = 1; y < shown.Height() - 1; ++y) {
        for (int x = 1; x < shown.Width() - 1; ++x) {
            if (shown.PixelAt(x, y) != picture.Pixels().PixelAt(x, y)) return false;
        }
    }
    return true;
}

TEST_F(CallBackTest, TheFilmFollowsTheFrameTableEvery500Ms) {
    CCallBackDlg dialog(session, Host());
    RunModal(dialog, [&] {
        const platform::Hwnd film = dialog.GetDlgItem(ids::kAnimation);
        int step = 0;
        for (int target : {0, 4, 5, 13, 17, 18, 29, 30, 34}) {
            // Advances only the difference from the previous target; from 5 to 13, for example,
            // eight steps pass in one advance.
            platform::headless::AdvanceClock(uint64_t{kCallBackStepMs} * (target - step));
            platform::headless::RunUntilIdle();
            step = target;
            // Targets past the table's length check that the step wraps modulo kCallBackSteps.
            const int frame = CallBackFrameTable[step % kCallBackSteps];
            EXPECT_EQ(dialog.Step(), step % kCallBackSteps);
            EXPECT_TRUE(ShowsFrame(film, frame)) << "step " << step << " frame " << frame;
            // The pictures of neighbouring frames differ, so the check sees a wrong one.
            EXPECT_FALSE(ShowsFrame(film, frame == 8 ? 1 : 8)) << "step " << step;
        }
        // Cancel ends the modal loop; the commands it returns are not checked here.
        ClickControl(dialog.GetDlgItem(platform::IDCANCEL));
    });
}

TEST_F(CallBackTest, TheFilmDrawsNothingWhileHiddenAndItsCurrentStepWhenShownAgain) {
    CCallBackDlg dialog(session, Host());
    RunModal(dialog, [&] {
        const platform::Hwnd film = dialog.GetDlgItem(ids::kAnimation);
        // On opening, the film shows frame 8.
        EXPECT_TRUE(ShowsFrame(film, 8));
        platform::ShowWindow(dialog.Handle(), platform::SW_HIDE);
        platform::headless::RunUntilIdle();
        // The whole dialog is captured while hidden; five steps later the step counter has moved,
        // yet every pixel is unchanged.
        const platform::Surface before = platform::headless::WindowImage(dialog.Handle());
        platform::headless::AdvanceClock(uint64_t{kCallBackStepMs} * 5);
        platform::headless::RunUntilIdle();
        EXPECT_EQ(dialog.Step(), 5);
        const platform::Surface after = platform::headless::WindowImage(dialog.Handle());
        // One element per pixel, so Width times Height elements cover the whole image.
        EXPECT_TRUE(std::equal(before.Data(), before.Data() + before.Width() * before.Height(), after.Data()));
        platform::ShowWindow(dialog.Handle(), platform::SW_SHOW);
        platform::headless::RunUntilIdle();
        // Once shown again, the film draws the current step's frame at once, not the frame from
        // when it was hidden.
        EXPECT_TRUE(ShowsFrame(film, CallBackFrameTable[5]));
        ClickControl(dialog.GetDlgItem(platform::IDCANCEL));
    });
}

// The program's balloon, counting the updates the dialog asks for.
class CountingBalloon : public CBalloonWnd {
public:
    // Keeps the caller's counter; that counter must outlive the balloon.
    explicit CountingBalloon(int* updates) : m_updates(updates) {}
    platform::LResult WindowProc(uint32_t message, platform::WParam wParam, platform::LParam lParam) override {
        // Counts each update request and then passes every message on, so the balloon behaves
        // unchanged.
        if (message == UM_BALLOONUPDATE) ++*m_updates;
        return CBalloonWnd::WindowProc(message, wParam, lParam);
    }

private:
    int* m_updates;
};

TEST_F(CallBackTest, TheBalloonShowsOnceOnEnteringTheFilmAndHidesOnLeavingIt) {
    for (bool help : {false, true}) {
        SCOPED_TRACE(help ? "balloon help on" : "balloon help off");
        CProgramSettings settings;
        settings.SetBalloonHelp(help);
        int updates = 0;
        // The dialog takes ownership, and the reference stays usable only while the dialog holds
        // the balloon.
        auto owned = std::make_unique<CountingBalloon>(&updates);
        CountingBalloon& balloon = *owned;
        CCallBackDlg dialog(session, Host(), std::move(owned), &settings);
        RunModal(dialog, [&] {
            const platform::Hwnd film = dialog.GetDlgItem(ids::kAnimation);
            // The film's client area in dialog coordinates, used to place the mouse.
            const platform::Rect hot = platform::MapWindowRect(film, dialog.Handle(), platform::GetClientRect(film));
            const auto shown = [&] {
                const platform::Rect r = platform::MapWindowRect(balloon.Handle(), dialog.Handle(),
                                                                 platform::GetClientRect(balloon.Handle()));
                // A balloon that is visible but lies below the dialog's client area counts as not
                // shown.
                return platform::IsWindowVisible(balloon.Handle()) && !r.IsEmpty() &&
                       r.top < platform::GetClientRect(dialog.Handle()).bottom;
            };
            const auto moveTo = [&](platform::Point p) {
                platform::headless::MouseMove(dialog.Handle(), p);
                platform::headless::RunUntilIdle();
            };
            // Starting outside the film makes the first move inside it an entry.
            moveTo({hot.left - 20, hot.top + 5});
            EXPECT_FALSE(shown());
            // Three moves inside yield a single update: the balloon shows once on entering, not on
            // every move.
            for (int dx : {5, 15, 25}) moveTo({hot.left + dx, hot.top + 10});
            EXPECT_EQ(shown(), help);
            EXPECT_EQ(updates, help ? 1 : 0);
            if (help) {
                EXPECT_EQ(platform::Cp932ToUtf8(balloon.ShownLine(0)), "本機に電話をかけ、呼び出し音が鳴っている間に");
                EXPECT_EQ(platform::Cp932ToUtf8(balloon.ShownLine(1)), "電話を切ると自動的に電話をかけなおしてくれます。");
                const platform::Rect anchor = balloon.ShownAnchor();
                // The balloon's anchor ends 10 pixels below the film.
                EXPECT_EQ(anchor.bottom, hot.bottom + 10);
            }
            // Leaving the film adds one update, which hides the balloon; with help off there is
            // none at any point.
            moveTo({hot.left - 20, hot.top + 5});
            moveTo({hot.left - 30, hot.top + 5});
            EXPECT_FALSE(shown());
            EXPECT_EQ(updates, help ? 2 : 0);
            ClickControl(dialog.GetDlgItem(platform::IDCANCEL));
        });
    }
}

// Whether the balloon shows goes with the dialog: one closed from the
// keyboard while its balloon showed leaves the next one to show its own on
// entering the film.
TEST_F(CallBackTest, EachDialogShowsItsBalloonOnEnteringTheFilm) {
    CProgramSettings settings;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        int updates = 0;
        // Each run gets its own counter starting at 0, while both runs share one settings object.
        CCallBackDlg dialog(session, Host(), std::make_unique<CountingBalloon>(&updates), &settings);
        RunModal(dialog, [&] {
            const platform::Hwnd film = dialog.GetDlgItem(ids::kAnimation);
            const platform::Rect hot = platform::MapWindowRect(film, dialog.Handle(), platform::GetClientRect(film));
            platform::headless::MouseMove(dialog.Handle(), {hot.left + 5, hot.top + 10});
            platform::headless::RunUntilIdle();
            EXPECT_EQ(updates, 1);
            // Escape closes the dialog while the mouse is still over the film, so no leaving move
            // ever happens.
            platform::headless::PressKey(platform::VK_ESCAPE);
            platform::headless::RunUntilIdle();
        });
    }
}

}  // namespace
