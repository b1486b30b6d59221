// The real program on a virtual X server against an adapter that answers
// late: from the click that starts a wait for the adapter the pointer over
// the program is the busy one, and once the wait is over the usual arrow
// again. Read with XFixes as the server shows it, with and without a window
// manager. Skipped without Xvfb and xdotool.
#include <string>

#include "tests/app/shell/e2e/ProgramOnXvfb.h"

// Xlib last: its macros would rename names used above.
#include "tests/support/CursorImage.h"

namespace {

using testsupport::CursorImageOf;
using testsupport::IsGlyph;
using testsupport::ShapeOf;
using testsupport::WaitUntil;

class BusyPointerXvfb : public ProgramOnXvfbWithOrWithoutWm {
protected:
    void SetUp() override {
        ProgramOnXvfbWithOrWithoutWm::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        m_dpy = XOpenDisplay(m_x.Display().c_str());
        ASSERT_NE(m_dpy, nullptr);
    }

    void TearDown() override {
        if (m_dpy) XCloseDisplay(m_dpy);
        ProgramOnXvfbWithOrWithoutWm::TearDown();
    }

    std::vector<unsigned long> Pointer() const { return CursorImageOf(m_dpy); }

    Display* m_dpy = nullptr;
};

TEST_P(BusyPointerXvfb, AWaitForTheAdapterShowsTheBusyPointerFromTheClickUntilItEnds) {
    // The first read of the speed-dial lists is answered 1.5 s late.
    ASSERT_TRUE(StartTasim({"--fault", "late=1500:1@AT\\T1"}));
    const std::string main = StartProgram();
    ASSERT_FALSE(main.empty());
    // The busy pointer as the server draws it, read far from the program.
    const std::vector<unsigned long> watch = testsupport::WatchCursorImage(m_dpy, 900, 650);
    ASSERT_TRUE(IsGlyph(watch));

    m_x.Run("xdotool mousemove --window " + main + " 317 259");  // 短縮番号登録
    std::vector<unsigned long> idle;
    ASSERT_TRUE(WaitUntil([&] { return IsGlyph(idle = Pointer()) && ShapeOf(idle) != ShapeOf(watch); }))
        << "the pointer over the program is no arrow of its own";

    m_x.Run("xdotool click 1");
    EXPECT_TRUE(WaitUntil([&] { return ShapeOf(Pointer()) == ShapeOf(watch); }))
        << "no busy pointer while the adapter is awaited";
    ASSERT_TRUE(WaitUntil([&] { return !Window("短縮番号の登録").empty() && Logged("AT\\T2"); })) << Log();
    EXPECT_TRUE(WaitUntil([&] { return Pointer() == idle; })) << "the busy pointer stays after the wait";
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutWindowManager, BusyPointerXvfb, ::testing::Values(false, true),
                         ProgramOnXvfbWithOrWithoutWm::Name);

}  // namespace
