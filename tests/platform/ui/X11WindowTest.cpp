// The X11 backend seen from another client of the same virtual X server:
// the hints a window manager reads for each kind of window, windows mapped
// only once they have their place, size and picture, and a program blocked
// in a long wait that still shows its last picture under a busy pointer.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/Dc.h"
#include "platform/system/Tick.h"
#include "platform/ui/WindowDc.h"
#include "platform/ui/headless/Headless.h"
#include "platform/ui/x11/X11Backend.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestWindow.h"
#include "tests/support/Waiting.h"
#include "tests/support/XvfbSession.h"

// Xlib last: its macros (None, Status) would rename the platform's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "tests/support/CursorImage.h"

namespace {

using namespace platform;
using test::TestWindow;
using testsupport::CursorImageOf;
using testsupport::WaitUntil;

// The test's own connection to the display.
class Observer {
public:
    explicit Observer(const std::string& display) : m_dpy(XOpenDisplay(display.c_str())) {}
    ~Observer() {
        if (m_dpy) XCloseDisplay(m_dpy);
    }
    Display* Dpy() const { return m_dpy; }
    ::Window Root() const { return DefaultRootWindow(m_dpy); }
    Atom Intern(const char* name) const { return XInternAtom(m_dpy, name, False); }

    // Our top-level X window titled title (WM_NAME), or 0; also inside the
    // frame a window manager put it in.
    ::Window ByTitle(const std::string& title, ::Window under = 0, int depth = 0) const {
        ::Window rootReturn, parent, *children = nullptr;
        unsigned n = 0;
        ::Window found = 0;
        XQueryTree(m_dpy, under ? under : Root(), &rootReturn, &parent, &children, &n);
        for (unsigned i = 0; i < n && !found; ++i) {
            char* name = nullptr;
            if (XFetchName(m_dpy, children[i], &name) && name) {
                if (title == name) found = children[i];
                XFree(name);
            }
            if (!found && depth < 2) found = ByTitle(title, children[i], depth + 1);
        }
        if (children) XFree(children);
        return found;
    }

    std::vector<long> Longs(::Window w, const char* property) const {
        std::vector<long> out;
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(m_dpy, w, Intern(property), 0, 64, False, AnyPropertyType, &type, &format, &count,
                               &after, &data) == Success && data && format == 32) {
            out.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
        }
        if (data) XFree(data);
        return out;
    }

    bool HasAtom(::Window w, const char* property, const char* atom) const {
        for (long a : Longs(w, property)) {
            if (static_cast<Atom>(a) == Intern(atom)) return true;
        }
        return false;
    }

    uint32_t RootPixel(int x, int y) const {
        XImage* image = XGetImage(m_dpy, Root(), x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return 0xFFFFFFFF;
        const uint32_t p = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
        XDestroyImage(image);
        return p;
    }

    std::vector<unsigned long> CursorImage() const { return CursorImageOf(m_dpy); }

private:
    Display* m_dpy;
};

class X11WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb::Session::Available()) GTEST_SKIP() << "Xvfb or xdotool not installed";
        ASSERT_TRUE(m_x.Start()) << "Xvfb did not start";
        setenv("DISPLAY", m_x.Display().c_str(), 1);
        m_observer = std::make_unique<Observer>(m_x.Display());
        ASSERT_NE(m_observer->Dpy(), nullptr);
    }

    void TearDown() override {
        StopUi();
        m_observer.reset();
        m_x.Stop();
    }

    void StartOnDisplay(bool scripted, int scale = 0, std::vector<uint32_t> icon = {}) {
        UiOptions options;
        options.backend = BackendChoice::X11;
        options.instanceName = "hints-test";
        options.className = "HintsTest";
        options.scripted = scripted;
        options.scale = scale;
        options.icon = std::move(icon);
        std::string error;
        ASSERT_TRUE(StartUi(options, &error)) << error;
    }

    // Runs the loop (without a script: what is there now) until the
    // observer sees what done looks for; false when it never does.
    bool SettleUntil(const std::function<bool()>& done) {
        return WaitUntil([&] {
            Message m;
            while (PeekMessage(m)) DispatchMessage(m);
            XSync(m_observer->Dpy(), False);
            return done();
        });
    }

    bool Viewable(const char* title) const {
        const ::Window w = m_observer->ByTitle(title);
        XWindowAttributes attrs{};
        return w && XGetWindowAttributes(m_observer->Dpy(), w, &attrs) && attrs.map_state == IsViewable;
    }

    xvfb::Session m_x;
    std::unique_ptr<Observer> m_observer;
};

TEST_F(X11WindowTest, HintsSayWhatEachWindowIs) {
    StartOnDisplay(false);
    TestWindow main, dialog, tool, popup;
    ASSERT_TRUE(main.CreateTop("main", {100, 100, 400, 300}, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
    ASSERT_TRUE(dialog.CreateTop("dialog", {150, 150, 300, 250}, WS_CAPTION | WS_SYSMENU, 0, main.Handle()));
    ASSERT_TRUE(tool.CreateTop("tool", {120, 320, 220, 350}, WS_CAPTION, WS_EX_TOOLWINDOW, main.Handle()));
    ASSERT_TRUE(popup.CreateTop("popup", {500, 100, 560, 130}, WS_POPUP, 0, main.Handle()));
    ASSERT_TRUE(SettleUntil([&] {
        return Viewable("main") && Viewable("dialog") && Viewable("tool") && Viewable("popup");
    }));
    const Observer& o = *m_observer;
    const ::Window xMain = o.ByTitle("main"), xDialog = o.ByTitle("dialog"), xTool = o.ByTitle("tool"),
                   xPopup = o.ByTitle("popup");
    ASSERT_TRUE(xMain && xDialog && xTool && xPopup);

    for (::Window w : {xMain, xDialog, xTool, xPopup}) {
        XClassHint cls{};
        ASSERT_TRUE(XGetClassHint(o.Dpy(), w, &cls));
        EXPECT_STREQ(cls.res_name, "hints-test");
        EXPECT_STREQ(cls.res_class, "HintsTest");
        XFree(cls.res_name);
        XFree(cls.res_class);
        EXPECT_EQ(o.Longs(w, "_NET_WM_PID"), std::vector<long>{getpid()});
    }
    // Fixed size: minimum and maximum are the client size.
    XSizeHints size{};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(o.Dpy(), xMain, &size, &supplied));
    EXPECT_TRUE((size.flags & PMinSize) && (size.flags & PMaxSize));
    EXPECT_EQ(size.min_width, 300);
    EXPECT_EQ(size.max_width, 300);
    EXPECT_EQ(size.min_height, 200);
    EXPECT_EQ(size.max_height, 200);

    EXPECT_TRUE(o.HasAtom(xMain, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL"));
    EXPECT_TRUE(o.HasAtom(xDialog, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG"));
    for (::Window w : {xDialog, xTool}) {
        ::Window owner = 0;
        EXPECT_TRUE(XGetTransientForHint(o.Dpy(), w, &owner));
        EXPECT_EQ(owner, xMain);
    }
    EXPECT_TRUE(o.HasAtom(xTool, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
    EXPECT_FALSE(o.HasAtom(xMain, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
    XWindowAttributes attrs{};
    XGetWindowAttributes(o.Dpy(), xPopup, &attrs);
    EXPECT_TRUE(attrs.override_redirect) << "a caption-less popup is placed by the program";

    // Motif hints: functions (index 1) and decorations (index 2).
    constexpr long kMinimize = 8, kMaximize = 16, kResize = 2, kClose = 32;
    const std::vector<long> mainMotif = o.Longs(xMain, "_MOTIF_WM_HINTS");
    ASSERT_EQ(mainMotif.size(), 5u);
    EXPECT_TRUE(mainMotif[1] & kMinimize);
    EXPECT_FALSE(mainMotif[1] & (kMaximize | kResize)) << "a fixed-size window is neither resized nor maximized";
    for (::Window w : {xDialog, xTool}) {
        const std::vector<long> motif = o.Longs(w, "_MOTIF_WM_HINTS");
        ASSERT_EQ(motif.size(), 5u);
        EXPECT_FALSE(motif[1] & (kMinimize | kMaximize | kResize));
    }
    EXPECT_TRUE(o.Longs(xDialog, "_MOTIF_WM_HINTS")[1] & kClose);
    EXPECT_FALSE(o.Longs(xTool, "_MOTIF_WM_HINTS")[1] & kClose) << "no system menu, no close";
}

TEST_F(X11WindowTest, ModalLoopMarksItsWindowModal) {
    StartOnDisplay(true);
    TestWindow main, box;
    ASSERT_TRUE(main.CreateTop("main", {100, 100, 400, 300}));
    ASSERT_TRUE(box.CreateTop("box", {150, 150, 300, 250}, WS_CAPTION | WS_SYSMENU, 0, main.Handle()));
    ShowWindow(box.Handle(), SW_HIDE);  // as a dialog before its modal loop
    headless::RunUntilIdle();
    bool modalSeen = false;
    headless::WhenIdle([&] {
        modalSeen = m_observer->HasAtom(m_observer->ByTitle("box"), "_NET_WM_STATE", "_NET_WM_STATE_MODAL");
        EndModalLoop(box.Handle(), 1);
        PostMessage(box.Handle(), WM_NULL);
    });
    EXPECT_EQ(RunModalLoop(box.Handle()), 1);
    EXPECT_TRUE(modalSeen);
}

// A popup that learns its size in its first paint, as a status popup does.
TEST_F(X11WindowTest, APopupIsMappedAtItsPlaceAndSize) {
    StartOnDisplay(false);
    XSelectInput(m_observer->Dpy(), m_observer->Root(), SubstructureNotifyMask);
    XSync(m_observer->Dpy(), False);
    TestWindow popup;
    bool sized = false;
    popup.handlers[WM_PAINT] = [&](uint32_t, WParam, LParam) -> LResult {
        if (!sized) {
            sized = true;
            SetWindowPos(popup.Handle(), HWND_TOP, 300, 200, 200, 60, SWP_NOZORDER);
        }
        PaintDc dc(popup.Handle());
        return 0;
    };
    ASSERT_TRUE(popup.CreateTop("popup", {10, 10, 11, 11}, WS_CAPTION, WS_EX_TOOLWINDOW));
    UpdateWindow(popup.Handle());
    // A window shown after the popup: its map comes after every map of the popup.
    TestWindow marker;
    ASSERT_TRUE(marker.CreateTop("marker", {600, 10, 650, 60}));
    UpdateWindow(marker.Handle());
    std::vector<::Window> mapped;
    ASSERT_TRUE(SettleUntil([&] {
        while (XPending(m_observer->Dpy())) {
            XEvent e;
            XNextEvent(m_observer->Dpy(), &e);
            if (e.type != MapNotify) continue;
            mapped.push_back(e.xmap.window);
            XWindowAttributes attrs{};
            XGetWindowAttributes(m_observer->Dpy(), e.xmap.window, &attrs);
            EXPECT_GT(attrs.width, 1) << "mapped before it had its size";
        }
        return !mapped.empty() && mapped.back() == m_observer->ByTitle("marker");
    }));
    EXPECT_EQ(mapped, (std::vector<::Window>{m_observer->ByTitle("popup"), m_observer->ByTitle("marker")}))
        << "the popup is mapped once, before the window shown after it";
}

TEST_F(X11WindowTest, ABlockedProgramKeepsItsPictureUnderABusyPointer) {
    StartOnDisplay(false);
    TestWindow main;
    main.handlers[WM_ERASEBKGND] = [&](uint32_t, WParam wParam, LParam) -> LResult {
        reinterpret_cast<Dc*>(wParam)->FillRect({0, 0, 300, 200}, Rgb(200, 30, 40));
        return 1;
    };
    ASSERT_TRUE(main.CreateTop("main", {100, 100, 400, 300}));
    Observer& o = *m_observer;
    const Point inside = ClientToScreen(main.Handle(), {150, 100});
    ASSERT_TRUE(SettleUntil([&] { return o.RootPixel(inside.x, inside.y) == 0xC81E28u; }));
    XWarpPointer(o.Dpy(), None, o.Root(), 0, 0, 0, 0, inside.x, inside.y);
    XSync(o.Dpy(), False);
    using testsupport::IsGlyph;
    std::vector<unsigned long> idleCursor;
    ASSERT_TRUE(WaitUntil([&] {
        idleCursor = o.CursorImage();
        return IsGlyph(idleCursor);
    }));

    // The watch the backend shows, as seen on a window of the observer's own.
    const std::vector<unsigned long> watch = testsupport::WatchCursorImage(o.Dpy(), 700, 500);
    ASSERT_TRUE(IsGlyph(watch) && watch != idleCursor);
    XWarpPointer(o.Dpy(), None, o.Root(), 0, 0, 0, 0, inside.x, inside.y);
    XSync(o.Dpy(), False);
    ASSERT_TRUE(WaitUntil([&] { return o.CursorImage() == idleCursor; }));

    // The program blocks, as a handler waiting for a silent adapter does,
    // until another client has seen what the screen shows meanwhile.
    std::atomic<bool> waiting{false}, seen{false};
    std::vector<unsigned long> duringWait, earlyInWait;
    bool exposedKept = false;
    std::thread observer([&] {
        Display* d = XOpenDisplay(m_x.Display().c_str());
        WaitUntil([&] { return waiting.load(); });
        earlyInWait = CursorImageOf(d);
        WaitUntil([&] {
            duringWait = CursorImageOf(d);
            return IsGlyph(duringWait) && duringWait != earlyInWait;
        });
        // Another window covers ours and goes: the server repaints it.
        ::Window cover = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 800, 600, 0, 0, 0);
        XMapRaised(d, cover);
        XSync(d, False);
        XDestroyWindow(d, cover);
        XSync(d, False);
        exposedKept = WaitUntil([&] {
            XImage* image = XGetImage(d, DefaultRootWindow(d), inside.x, inside.y, 1, 1, AllPlanes, ZPixmap);
            const uint32_t pixel = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
            XDestroyImage(image);
            return pixel == 0xC81E28u;
        });
        XCloseDisplay(d);
        seen = true;
    });
    waiting = true;
    WaitUntil([&] {
        CurrentClock().SleepMs(50);
        return seen.load();
    });
    observer.join();
    EXPECT_EQ(earlyInWait, idleCursor) << "no busy pointer as the wait begins";
    // The watch may be an animated theme cursor: its size and hot spot say it.
    ASSERT_GE(duringWait.size(), 4u);
    EXPECT_NE(duringWait, idleCursor) << "the busy pointer shows during a long wait";
    EXPECT_EQ(testsupport::ShapeOf(duringWait), testsupport::ShapeOf(watch));
    EXPECT_TRUE(exposedKept) << "an exposed window shows its last picture while the program waits";

    // Back in the loop, the pointer is the usual one again.
    EXPECT_TRUE(SettleUntil([&] { return o.CursorImage() == idleCursor; }));
}

}  // namespace

namespace {

// Iconified by the window manager: a window that treats that as hiding is
// hidden for the program; another stays shown and comes back on restore.
TEST_F(X11WindowTest, MinimizingThroughTheWindowManagerKeepsTheProgramsState) {
    if (!xvfb::OnPath("openbox")) GTEST_SKIP() << "openbox not installed";
    testsupport::ChildProcess wm;
    ASSERT_TRUE(m_x.StartOpenbox(wm)) << "openbox did not start";
    StartOnDisplay(false);
    TestWindow main, log;
    ASSERT_TRUE(main.CreateTop("main", {100, 100, 400, 300}, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
    ASSERT_TRUE(log.CreateTop("log", {450, 100, 700, 300}, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
    log.handlers[WM_SIZE] = [&](uint32_t, WParam wParam, LParam) -> LResult {
        if (wParam == SIZE_MINIMIZED) ShowWindow(log.Handle(), SW_HIDE);
        return 0;
    };
    // Iconify requests count only for windows the window manager manages:
    // those it has given a WM_STATE of NormalState (1); it marks them
    // IconicState (3) when it iconifies them.
    auto wmStateIs = [&](const char* title, long wanted) {
        const ::Window w = m_observer->ByTitle(title);
        const std::vector<long> state = w ? m_observer->Longs(w, "WM_STATE") : std::vector<long>{};
        return !state.empty() && state[0] == wanted;
    };
    auto managed = [&](const char* title) { return wmStateIs(title, NormalState); };
    auto iconic = [&](const char* title) { return wmStateIs(title, IconicState); };
    ASSERT_TRUE(SettleUntil([&] { return managed("log") && managed("main"); }));
    // A loaded machine may lose the tool's request before the window manager
    // acts on it; it is asked again until the window is iconified. The program
    // does not look at its events meanwhile: a map it learns of only after the
    // window was iconified must not restore the window by activating it.
    auto minimize = [&](const char* title) {
        for (int attempt = 0; attempt < 5 && !iconic(title); ++attempt) {
            m_x.Run(std::string("xdotool search --name '^") + title + "$' windowminimize");
            WaitUntil([&] { return iconic(title); }, std::chrono::milliseconds(4000));
        }
        return iconic(title);
    };
    ASSERT_TRUE(minimize("log")) << "the window manager did not iconify the window";
    EXPECT_TRUE(SettleUntil([&] { return !IsWindowVisible(log.Handle()); }));
    ASSERT_TRUE(minimize("main")) << "the window manager did not iconify the window";
    ASSERT_TRUE(SettleUntil([&] {
        for (const auto& r : main.Of(WM_SIZE)) {
            if (r.wParam == SIZE_MINIMIZED) return true;
        }
        return false;
    })) << "the program learns that the main window is minimized";
    EXPECT_TRUE(IsWindowVisible(main.Handle()));
    m_x.Run("xdotool search --name '^main$' windowactivate");
    EXPECT_TRUE(SettleUntil([&] { return Viewable("main"); }));
    EXPECT_TRUE(IsWindowVisible(main.Handle()));
    ShowWindow(log.Handle(), SW_SHOW);  // shown again by the program
    EXPECT_TRUE(SettleUntil([&] { return Viewable("log"); }));
    StopUi();
}

}  // namespace

TEST(X11WindowScale, WholeNumbersFromTheDisplaysResolution) {
    const struct {
        int dpi, scale;
    } cases[] = {{72, 1}, {96, 1}, {120, 1}, {143, 1}, {144, 2}, {192, 2}, {239, 2}, {240, 3}, {288, 3}, {384, 4}};
    for (const auto& c : cases) EXPECT_EQ(WindowScaleForDpi(c.dpi), c.scale) << c.dpi << " dpi";
}

// At scale 2 a window takes twice its size on the display, each of its
// pixels a 2 x 2 square, and a click lands on the program's own pixel.
TEST_F(X11WindowTest, AScaledWindowDoublesEachPixelAndMapsClicksBack) {
    const std::vector<uint32_t> icon = {2, 1, 0xFF102030, 0x80405060};
    StartOnDisplay(false, 2, icon);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 512);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 384);
    TestWindow main;
    main.handlers[WM_ERASEBKGND] = [&](uint32_t, WParam wParam, LParam) -> LResult {
        Dc* dc = reinterpret_cast<Dc*>(wParam);
        dc->FillRect({0, 0, 300, 200}, Rgb(200, 30, 40));
        dc->FillRect({10, 10, 11, 11}, Rgb(0, 255, 0));
        return 1;
    };
    ASSERT_TRUE(main.CreateTop("main", {100, 100, 400, 300}));
    Observer& o = *m_observer;
    ASSERT_TRUE(SettleUntil([&] { return o.RootPixel(300, 200) == 0xC81E28u; }));

    const ::Window x = o.ByTitle("main");
    XWindowAttributes attrs{};
    ASSERT_TRUE(XGetWindowAttributes(o.Dpy(), x, &attrs));
    EXPECT_EQ(attrs.width, 600);
    EXPECT_EQ(attrs.height, 400);
    int rootX = 0, rootY = 0;
    ::Window child;
    XTranslateCoordinates(o.Dpy(), x, o.Root(), 0, 0, &rootX, &rootY, &child);
    EXPECT_EQ(rootX, 200);
    EXPECT_EQ(rootY, 200);
    std::vector<uint32_t> shownIcon;
    for (long value : o.Longs(x, "_NET_WM_ICON")) shownIcon.push_back(static_cast<uint32_t>(value));
    EXPECT_EQ(shownIcon, icon);

    // The program's pixel (10, 10) is the display's (20, 20) to (21, 21).
    for (int dy : {0, 1}) {
        for (int dx : {0, 1}) EXPECT_EQ(o.RootPixel(220 + dx, 220 + dy), 0x00FF00u) << dx << "," << dy;
    }
    EXPECT_EQ(o.RootPixel(222, 220), 0xC81E28u);
    EXPECT_EQ(o.RootPixel(219, 221), 0xC81E28u);

    m_x.Run("xdotool mousemove 301 261 click 1");
    ASSERT_TRUE(SettleUntil([&] { return main.Count(WM_LBUTTONUP) > 0; }));
    ASSERT_EQ(main.Count(WM_LBUTTONDOWN), 1);
    EXPECT_EQ(PointFromLParam(main.Of(WM_LBUTTONDOWN)[0].lParam), (Point{50, 30}));
    EXPECT_EQ(ClientToScreen(main.Handle(), {0, 0}), (Point{100, 100}));
}
