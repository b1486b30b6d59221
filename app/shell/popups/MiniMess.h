#pragma once
// The status popup: a small captioned box with one line of text, centred
// over its parent. Made with platform::CreateOwned, so that the object goes
// with its window; the creator holds a WindowRef and removes it with
// Destroy.
#include <string_view>

#include "platform/gfx/Font.h"
#include "platform/ui/Window.h"

class CMiniMess : public platform::Window {
public:
    // The text is cut to 127 bytes (at a character boundary).
    CMiniMess(platform::Hwnd hwndParent, std::string_view text);

    // Creates the popup window, owned by the parent and shown; it takes its
    // size at its first paint.
    bool Create(std::string_view caption);

    const char* Text() const { return m_szText; }

    platform::LResult WindowProc(uint32_t message, platform::WParam wParam, platform::LParam lParam) override;

protected:
    virtual const platform::WindowClass& PopupClass() const;

    // Places the window so that its client area is clientSize, centred on the
    // parent and yOffset pixels lower.
    void PlaceOverParent(platform::Size clientSize, int yOffset);

    char m_szText[128] = {};
    bool m_bFirstPaint = true;
    platform::Hwnd m_hwndParent;

private:
    void OnPaint();
};

// The 12-pixel "ＭＳ Ｐゴシック" of both popups.
bool CreateMiniMessFont(platform::Font& font);
