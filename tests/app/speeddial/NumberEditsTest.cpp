// A mobile number of 11 digits shows whole in every number edit of the
// speed-dial family, in the templates' sizes: the edits draw with a font
// whose digits fit them.
#include <functional>
#include <memory>

#include "app/speeddial/CallBackDlg.h"
#include "app/speeddial/PrivateCallNoDlg.h"
#include "app/speeddial/TansyukuDlg.h"
#include "app/speeddial/TyuukeiDlg.h"
#include "platform/controls/Controls.h"
#include "tests/app/speeddial/SpeedDialFixture.h"
#include "tests/support/TextFit.h"

namespace {

constexpr const char* kMobile = "09012345678";

class NumberEdits : public SpeedDialTest {
protected:
    void SetUp() override {
        SpeedDialTest::SetUp();
        for (auto& port : state.ports) {
            for (std::string& slot : port.speedDial) slot = kMobile;
        }
        Connect();
    }

    // The edits inside window and its child pages showing the number, and
    // what each lacks in width to show it whole.
    static void Check(platform::Hwnd window, int& checked) {
        for (platform::Hwnd child : platform::GetChildren(window)) {
            if (platform::GetWindowClass(child)->name != platform::ControlClassName(platform::ControlKind::Edit)) {
                Check(child, checked);
                continue;
            }
            ASSERT_EQ(TextOf(child), kMobile);
            const auto* font = reinterpret_cast<const platform::Font*>(platform::SendMessage(child, platform::WM_GETFONT));
            ASSERT_NE(font, nullptr);
            EXPECT_EQ(testsupport::OverflowOf(child, *font).width, 0) << "edit " << platform::GetDlgCtrlID(child);
            ++checked;
        }
    }
};

TEST_F(NumberEdits, ElevenDigitsShowWholeInEveryDialog) {
    struct Case {
        const char* name;
        int edits;
        std::function<std::unique_ptr<platform::Dialog>(platform::Hwnd)> make;
    };
    const Case cases[] = {
        {"speed dial", 80, [this](platform::Hwnd host) { return std::make_unique<CTansyukuDlg>(session, host); }},
        {"relay", 40, [this](platform::Hwnd host) { return std::make_unique<CTyuukeiDlg>(session, host); }},
        {"callback", 40, [this](platform::Hwnd host) { return std::make_unique<CCallBackDlg>(session, host); }},
        {"private call", 10, [this](platform::Hwnd host) { return std::make_unique<CPrivateCallNoDlg>(session, host); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<platform::Dialog> dialog = c.make(Host());
        int checked = 0;
        RunModal(*dialog, [&] {
            Check(dialog->Handle(), checked);
            ClickControl(dialog->GetDlgItem(platform::IDCANCEL));
        });
        EXPECT_EQ(checked, c.edits);
    }
}

}  // namespace
