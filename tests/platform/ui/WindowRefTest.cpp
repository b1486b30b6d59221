#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/ui/WindowRef.h"
#include "tests/support/TestWindow.h"

namespace platform::test {
namespace {

class WindowRefTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(headless::Start()); }
    void TearDown() override { headless::Stop(); }
};

// Where a probe's creation goes wrong.
enum class Failure {
    None,
    BeforeWindow,      // the window system refuses before making a window
    WmCreate,          // the window exists, then WM_CREATE refuses it
    AfterWindow,       // the window exists, then a later step of Create fails
    DestroyedInCreate  // Create succeeds, but the window is already gone
};

// Counts its deletions. Like a control it asks from its construction on to
// be deleted with its window, so a factory that left that wish in force
// while creating would delete it twice.
class Probe : public TestWindow {
public:
    explicit Probe(int* deletions) : m_deletions(deletions) { SetDeleteAfterDestroy(true); }
    ~Probe() override { ++*m_deletions; }

    bool Create(Hwnd owner, Failure failure) {
        switch (failure) {
        case Failure::BeforeWindow:
            // A child of a window that does not exist is refused up front.
            return CreateChild(Hwnd{0xFFFFFF}, {0, 0, 10, 10}, 1);
        case Failure::WmCreate:
            handlers[WM_CREATE] = [](uint32_t, WParam, LParam) { return LResult{-1}; };
            break;
        default:
            break;
        }
        if (!CreateTop("probe", {0, 0, 60, 40}, WS_CAPTION, 0, owner)) return false;
        if (failure == Failure::DestroyedInCreate) {
            // Says it succeeded, but its window is already gone.
            DestroyWindow();
            return true;
        }
        return failure != Failure::AfterWindow;
    }

private:
    int* m_deletions;
};

TEST_F(WindowRefTest, FailedCreationDeletesTheObjectOnceAndLeavesNoWindow) {
    struct Case {
        const char* name;
        Failure failure;
    } cases[] = {
        {"refused before the window exists", Failure::BeforeWindow},
        {"WM_CREATE refuses", Failure::WmCreate},
        {"a later step fails with the window made", Failure::AfterWindow},
        {"the window is destroyed while being created", Failure::DestroyedInCreate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int deletions = 0;
        WindowRef<Probe> ref = CreateOwned(std::make_unique<Probe>(&deletions), kNoWindow, c.failure);
        EXPECT_FALSE(ref);
        EXPECT_EQ(ref.Get(), nullptr);
        EXPECT_EQ(ref.Handle(), kNoWindow);
        EXPECT_EQ(deletions, 1);
        EXPECT_FALSE(FindWindow("probe"));
        headless::RunUntilIdle();
        EXPECT_EQ(deletions, 1);
    }
}

TEST_F(WindowRefTest, AnOwnedObjectIsReachedWhileItsWindowLivesAndDeletedOnceWhenItGoes) {
    TestWindow owner;
    ASSERT_TRUE(owner.CreateTop("owner", {0, 0, 200, 100}));
    struct Case {
        const char* name;
        std::function<void(WindowRef<Probe>&)> end;
    } cases[] = {
        {"destroyed from outside", [](WindowRef<Probe>& ref) { DestroyWindow(ref.Handle()); }},
        {"destroyed by its own handler",
         [](WindowRef<Probe>& ref) {
             ref->handlers[WM_USER + 1] = [probe = ref.Get()](uint32_t, WParam, LParam) {
                 probe->DestroyWindow();
                 return LResult{0};
             };
             PostMessage(ref.Handle(), WM_USER + 1);
             headless::RunUntilIdle();
         }},
        {"closed", [](WindowRef<Probe>& ref) {
             PostMessage(ref.Handle(), WM_CLOSE);
             headless::RunUntilIdle();
         }},
        {"through the reference", [](WindowRef<Probe>& ref) { ref.Destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int deletions = 0;
        auto object = std::make_unique<Probe>(&deletions);
        Probe* probe = object.get();
        WindowRef<Probe> ref = CreateOwned(std::move(object), owner.Handle(), Failure::None);
        const WindowRef<Probe> copy = ref;
        const Hwnd hwnd = ref.Handle();
        ASSERT_TRUE(ref);
        EXPECT_EQ(ref.Get(), probe);
        EXPECT_EQ(copy.Get(), probe);
        EXPECT_TRUE(IsWindow(hwnd));
        EXPECT_EQ(GetOwner(hwnd), owner.Handle());

        c.end(ref);
        EXPECT_EQ(deletions, 1);
        EXPECT_FALSE(IsWindow(hwnd));
        for (const WindowRef<Probe>* r : {static_cast<const WindowRef<Probe>*>(&ref), &copy}) {
            EXPECT_FALSE(*r);
            EXPECT_EQ(r->Get(), nullptr);
            EXPECT_EQ(r->Handle(), kNoWindow);
        }
        // Ending it again is harmless.
        ref.Destroy();
        DestroyWindow(hwnd);
        headless::RunUntilIdle();
        EXPECT_EQ(deletions, 1);
    }
}

TEST_F(WindowRefTest, OwnedWindowsGoWithTheirOwnerAndAStaleReferenceNeverNamesALaterWindow) {
    int deletions = 0;
    auto owner = std::make_unique<TestWindow>();
    ASSERT_TRUE(owner->CreateTop("owner", {0, 0, 200, 100}));
    WindowRef<Probe> first = CreateOwned(std::make_unique<Probe>(&deletions), owner->Handle(), Failure::None);
    WindowRef<Probe> second = CreateOwned(std::make_unique<Probe>(&deletions), owner->Handle(), Failure::None);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    owner.reset();
    EXPECT_EQ(deletions, 2);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);

    WindowRef<Probe> later = CreateOwned(std::make_unique<Probe>(&deletions), kNoWindow, Failure::None);
    ASSERT_TRUE(later);
    EXPECT_FALSE(first);
    EXPECT_EQ(first.Get(), nullptr);
    first.Destroy();
    EXPECT_TRUE(later) << "a stale reference destroys nothing";
    later.Destroy();
    EXPECT_EQ(deletions, 3);
}

}  // namespace
}  // namespace platform::test
