// The spots of the screen shown as an assistive technology sees them: push
// buttons named by their help heading, pressed through the queue, replaced
// when the screen changes, and focused with the keyboard's mark.
#include <algorithm>

#include "platform/access/AccessModel.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "tests/support/AccessRecorder.h"
#include "tests/support/MainWindowFixture.h"

using namespace platform;

namespace {

// Names come from the heading of each spot's help text; the unused spot, SARANI spot 6 and an
// index one past the SARANI spots all give an empty name.
TEST(SpotNameTest, IsTheHeadingOfTheHelpText) {
    struct Case {
        int screen;
        int spot;
        const char* name;
    } cases[] = {
        {SCREEN_TOP, SPOT_SETTINGS_LIST, "設定の一覧表示"},
        {SCREEN_TOP, SPOT_TOGGLE_RELAY, "中継機能のセット・解除を行います。"},
        {SCREEN_TOP, SPOT_UNUSED, ""},
        {SCREEN_MOTTO, 0, "サブアドレス"},
        {SCREEN_MOTTO, kMottoSpotCount - 1, "戻る"},
        {SCREEN_SARANI, 6, ""},
        {SCREEN_SARANI, kSaraniSpotCount, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpotName(c.screen, c.spot), c.name);
    }
}

class SpotAccess : public MainWindowTest {
protected:
    // Only Virtual nodes are spots; any real child windows under the main window's node are
    // dropped.
    std::vector<AccessNode> Spots() {
        std::vector<AccessNode> spots = AccessChildren(WindowNode(main));
        std::erase_if(spots, [](const AccessNode& n) { return n.part != AccessPart::Virtual; });
        return spots;
    }
    // An empty node, which tests false, stands for "no spot by that name", so ASSERT_TRUE on the
    // result checks that the spot exists.
    AccessNode SpotNamed(const std::string& name) {
        for (const AccessNode& n : Spots()) {
            if (AccessNameOf(n) == name) return n;
        }
        return {};
    }
};

TEST_F(SpotAccess, TheMainScreenShowsItsSpotsAsPushButtons) {
    Start();
    EXPECT_EQ(AccessRoleOf(WindowNode(main)), AccessRole::Frame);
    EXPECT_EQ(Spots().size(), static_cast<size_t>(kTopSpotCount - 1));  // the unused one has no name

    const AccessNode list = SpotNamed("設定の一覧表示");
    ASSERT_TRUE(list);
    EXPECT_EQ(AccessRoleOf(list), AccessRole::PushButton);
    EXPECT_TRUE(AccessStatesOf(list) & kStateEnabled);
    // The node's bounds are in screen coordinates, so the spot's client rectangle is mapped to the
    // screen for the comparison.
    EXPECT_EQ(AccessBoundsOf(list), MapWindowRect(main, kNoWindow, Wnd().TopSpot(SPOT_SETTINGS_LIST)));
    const AccessNode history = SpotNamed("通信履歴表示");
    ASSERT_TRUE(history);
    // A disabled spot is shown without the enabled state, and its action is refused.
    EXPECT_FALSE(AccessStatesOf(history) & kStateEnabled);
    EXPECT_FALSE(DoAccessAction(history));
}

TEST_F(SpotAccess, APressIsQueuedAndTheSubScreenReplacesTheSpots) {
    Start();
    const AccessNode motto = SpotNamed("もっと設定");
    ASSERT_TRUE(motto);
    // The action only queues the press: the screen is unchanged until the queue runs.
    ASSERT_TRUE(DoAccessAction(motto));
    EXPECT_EQ(Wnd().Screen(), SCREEN_TOP);
    headless::RunUntilIdle();
    EXPECT_EQ(Wnd().Screen(), SCREEN_MOTTO);

    // The top screen's nodes are replaced, so the old node no longer exists once the sub-screen
    // shows.
    EXPECT_FALSE(AccessExists(motto));
    EXPECT_TRUE(SpotNamed("サブアドレス"));
    const AccessNode back = SpotNamed("戻る");
    ASSERT_TRUE(back);
    ASSERT_TRUE(DoAccessAction(back));
    headless::RunUntilIdle();
    EXPECT_EQ(Wnd().Screen(), SCREEN_TOP);
}

TEST_F(SpotAccess, TheKeyboardsMarkIsTheFocus) {
    Start();
    test::AccessRecorder recorder;
    SetFocus(main);
    SendMessage(main, WM_NULL);
    // The events from focusing the window are cleared, so only what the Tab press causes is
    // counted.
    recorder.events.clear();
    headless::PressKey(VK_TAB);
    headless::RunUntilIdle();

    std::vector<AccessEvent> focus = recorder.Of(AccessEventKind::Focus);
    ASSERT_EQ(focus.size(), 1u);
    // The one focus event names the spot that now holds the keyboard's mark and carries the
    // focused state.
    EXPECT_EQ(AccessNameOf(focus[0].node), SpotName(SCREEN_TOP, Wnd().KeySpot()));
    EXPECT_TRUE(AccessStatesOf(focus[0].node) & kStateFocused);
}

}  // namespace
