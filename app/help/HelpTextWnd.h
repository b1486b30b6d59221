#pragma once
// What the balloon and the caption panel share: a light-yellow child window
// showing up to four lines in bold Gothic, laid out again when its owner
// posts UM_BALLOONUPDATE after writing the anchor and the lines, and passing
// mouse input on to its parent so that it never blocks the parent's own
// mouse handling. "Hidden" means moved below the parent's client area with
// no size; the window keeps WS_VISIBLE.
#include <string>
#include <string_view>

#include "platform/ui/Window.h"
#include "app/help/BalloonTexts.h"

// The light-yellow window class (also the credits panel's).
const platform::WindowClass& YellowWindowClass();
constexpr platform::Color kYellowBackground = platform::Rgb(255, 255, 192);

class CHelpTextWnd : public platform::Window {
public:
    // Creates the window as a child of parent with an empty rectangle, no
    // text and control id -1; class and style are always the help window's.
    bool Create(platform::Hwnd parent);

    void SetAnchor(const platform::Rect& rc) { m_rcAnchor = rc; }
    // n from 0 to 3.
    void SetLine(int n, std::string_view text);
    void SetLines(const CHelpText& text);
    // Posts UM_BALLOONUPDATE to the window.
    void PostUpdate();

    // Requested by the owner: the lines and the anchor, in the parent's
    // client coordinates; an empty anchor (0, 0, 0, 0) hides the window.
    std::string m_strLine[kHelpLineCount];
    platform::Rect m_rcAnchor;

    // Requested text and anchor as of the last update.
    const std::string& ShownLine(int n) const { return m_strShownLine[n]; }
    const platform::Rect& ShownAnchor() const { return m_rcShownAnchor; }

    platform::LResult WindowProc(uint32_t message, platform::WParam wParam, platform::LParam lParam) override;

protected:
    // Lays the window out for the shown anchor and lines.
    virtual void Relayout() = 0;
    // Whether the requested text differs from the shown one enough to update.
    virtual bool RequestChanged() const = 0;
    virtual bool ForwardsMouseMove() const = 0;

    void HideBelowParent();
    void ShowAt(const platform::Rect& rc);

    std::string m_strShownLine[kHelpLineCount];
    platform::Rect m_rcShownAnchor{1, 1, 1, 1};

private:
    void OnBalloonUpdate();
    void OnPaint();
    void ForwardToParent(uint32_t message, platform::WParam wParam, platform::LParam lParam);
};
