#pragma once
// The status popup: a small captioned box with one line of text, centred
// over its parent. Created with its window at once; the object deletes itself
// when its window is destroyed, so the creator removes it with
// DestroyWindow and forgets the pointer.
#include <string_view>

#include "platform/gfx/Font.h"
#include "platform/ui/Window.h"

class CMiniMess : public platform::Window {
public:
    // The text is cut to 127 bytes (at a character boundary).
    CMiniMess(platform::Hwnd hwndParent, std::string_view text, std::string_view caption);

    const char* Text() const { return m_szText; }

    platform::LResult WindowProc(uint32_t message, platform::WParam wParam, platform::LParam lParam) override;

protected:
    // Keeps parent and text without creating the window: a derived class
    // creates it in its own constructor, so that its handlers see WM_CREATE.
    CMiniMess(platform::Hwnd hwndParent, std::string_view text);
    void CreatePopup(std::string_view caption, const platform::WindowClass& windowClass);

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
