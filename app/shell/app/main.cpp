// quilmo [PORT MODEL]          the program; "quilmo 2 1" tries COM2 with model 1 first
// quilmo --screenshots DIR     writes pictures of its screens, no display needed
//   --windows                  also each window's client area (PPM) and place
//   --on-screen                the same run on the display, pausing at each picture
// quilmo --help | --version    prints on standard output, no display needed
// QUILMO_SCALE=N               every window at N times its size (1 to 4); unset or 0:
//                              by the display's resolution
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "link/Detection.h"
#include "platform/access/atk/AtkBridge.h"
#include "platform/profile/PrivateProfile.h"
#include "platform/ui/Platform.h"
#include "res/AppIcon.h"
#include "app/shell/app/QuilmoApp.h"
#include "app/shell/app/Screenshots.h"

namespace {

const char kUsage[] =
    "usage: quilmo [PORT MODEL]\n"
    "       quilmo --screenshots DIR [--windows | --on-screen]\n"
    "       quilmo --help | --version\n"
    "Sets up the two analog telephone ports of the ISDN terminal adapter on a\n"
    "serial port; its windows are in Japanese only. PORT (1 to 255, COM1 is 1)\n"
    "and MODEL (1, 2, 3, 4, 10 or 11) name the port and the model to try first;\n"
    "without them, or when that try fails, every port is tried from COM1 up: the\n"
    "devices named by QUILMO_COMn or in Quilmo.ini's [Ports], and every other\n"
    "serial device present (see quilmo(1)). Why each port tried was not used is\n"
    "written on standard error.\n"
    "  --screenshots DIR   write pictures of the screens into DIR, without an\n"
    "                      adapter or a display\n"
    "    --windows         also each window's client area (PPM) and its place\n"
    "    --on-screen       the same run on the display, pausing at each picture\n"
    "                      until a line is read from standard input\n"
    "  --help              show this text\n"
    "  --version           show the version\n"
    "QUILMO_SCALE=N shows every window N times larger (1 to 4); without it the\n"
    "windows are shown 2 or more times larger on a display of 144 dpi or more.\n"
    "exit status: 0 done, 2 bad arguments (nothing opened), 1 any other failure\n";

constexpr int kMaxScale = 4;

// The window scale the user asked for: 0 (by the display) when unset, empty
// or not a whole number from 0 to 4, which is said on standard error.
int RequestedScale() {
    const char* text = std::getenv("QUILMO_SCALE");
    if (!text || !*text) return 0;
    if (std::strlen(text) == 1 && text[0] >= '0' && text[0] - '0' <= kMaxScale) return text[0] - '0';
    std::fprintf(stderr, "quilmo: QUILMO_SCALE=%s is not a whole number from 0 to %d; the display's resolution decides\n",
                 text, kMaxScale);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    platform::IgnoreFileSizeSignal();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!args.empty() && args[0] == "--version") {
        std::printf("quilmo %s\n", QUILMO_VERSION);
        return 0;
    }
    if (!args.empty() && args[0] == "--screenshots") {
        ScreenshotMode mode = ScreenshotMode::Pictures;
        if (args.size() == 3 && args[2] == "--windows") mode = ScreenshotMode::PicturesAndWindows;
        if (args.size() == 3 && args[2] == "--on-screen") mode = ScreenshotMode::OnScreen;
        if (args.size() != 2 && mode == ScreenshotMode::Pictures) {
            std::fprintf(stderr, "usage: quilmo --screenshots DIR [--windows | --on-screen]\n");
            return 2;
        }
        return TakeScreenshots(args[1], mode);
    }
    std::string error;
    if (!CheckCommandLine(args, &error)) {
        std::fprintf(stderr, "quilmo: %s\n(quilmo --help shows the usage)\n", error.c_str());
        return 2;
    }

    platform::UiOptions options;
    options.backend = platform::BackendChoice::X11;
    options.instanceName = "quilmo";
    options.className = "Quilmo";
    options.icon.assign(kAppIcon, kAppIcon + kAppIconSize);
    options.scale = RequestedScale();
    if (!platform::StartUi(options, &error)) {
        std::fprintf(stderr, "quilmo: %s\n", error.c_str());
        return 1;
    }
    platform::StartAccessibility("Quilmo");
    CQuilmoApp app;
    if (!app.InitInstance(args)) {
        std::fprintf(stderr, "quilmo: the main window could not be created\n");
        platform::StopAccessibility();
        platform::StopUi();
        return 1;
    }
    const int code = app.Run();
    const bool displayLost = platform::IsDisplayLost();
    platform::StopAccessibility();
    platform::StopUi();
    if (displayLost) {
        // Whether Quilmo.ini could be written was said when it was tried.
        std::fprintf(stderr, "quilmo: the connection to the X display was lost; the port was released\n");
        return 1;
    }
    return code;
}
