/*
 * Wraps a caption window behind the help-caption interface: each override forwards to it, and Make
 * returns a fresh instance.
 */
#pragma once
// The forwarding dialog's help panel: a caption window in the dialog.
#include <memory>

#include "app/forwarding/HelpCaption.h"
#include "app/help/CaptionWnd.h"

class CForwardingCaption : public CHelpCaption {
public:
    bool Create(platform::Hwnd parent) override { return m_wnd.Create(parent); }
    platform::Hwnd Handle() const override { return m_wnd.Handle(); }
    void Show(const platform::Rect& anchor, const std::vector<std::string>& lines) override {
        // Writes every slot, blanking those past lines.size(), so text left by a longer earlier
        // call is cleared.
        for (int n = 0; n < kHelpLineCount; ++n) m_wnd.SetLine(n, n < static_cast<int>(lines.size()) ? lines[n] : "");
        m_wnd.SetAnchor(anchor);
        m_wnd.PostUpdate();
    }
    static std::unique_ptr<CHelpCaption> Make() { return std::make_unique<CForwardingCaption>(); }

private:
    CCaptionWnd m_wnd;
};
