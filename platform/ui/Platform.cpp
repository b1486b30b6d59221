/*
 * Starts the window system at most once. It checks the Japanese fonts first, then opens the X11
 * backend unless headless was chosen, falling back to headless when the choice was Automatic. The
 * single WindowSystem lives in g_system, which StopUi clears and the queries test.
 */
#include "platform/ui/Platform.h"

#include <memory>

#include "platform/gfx/Font.h"
#include "platform/ui/WindowSystem.h"
#include "platform/ui/headless/HeadlessBackend.h"
#include "platform/ui/x11/X11Backend.h"

namespace platform {
namespace {

std::unique_ptr<WindowSystem> g_system;

}  // namespace

bool StartUi(const UiOptions& options, std::string* error) {
    // A second call while running succeeds without looking at options.
    if (g_system) return true;
    std::string fontMessage;
    if (!CheckJapaneseFonts(&fontMessage)) {
        if (error) *error = fontMessage;
        return false;
    }
    const BackendChoice choice = options.backend;

    std::unique_ptr<Backend> backend;
    if (choice != BackendChoice::Headless) {
        std::string why;
        backend = X11Backend::Open({options.instanceName, options.className, options.icon, options.scale, options.scripted}, &why);
        // Only an explicit X11 choice fails here; Automatic leaves backend empty and gets the
        // headless one below.
        if (!backend && choice == BackendChoice::X11) {
            if (error) {
                *error = why + ". This program needs an X display: run it inside a desktop session, or under a "
                               "virtual X server (xvfb-run), or set DISPLAY.";
            }
            return false;
        }
    }
    if (!backend) backend = std::make_unique<HeadlessBackend>(options.headlessScreen);
    g_system = std::make_unique<WindowSystem>(std::move(backend));
    return true;
}

void StopUi() { g_system.reset(); }

bool IsUiStarted() { return g_system != nullptr; }

bool IsHeadless() { return g_system && g_system->GetBackend().IsHeadless(); }

bool IsDisplayLost() { return g_system && g_system->GetBackend().IsDisplayLost(); }

}  // namespace platform
