/*
 * Builds a message box as a Dialog whose template has no controls. On init it measures the wrapped
 * text, creates the text static and the buttons, sizes the client area and centres the window over
 * its owner or the screen. The type flags choose the buttons, the icon, the default button and
 * what Esc answers. After layout the box posts itself a private message, so that once its loop
 * runs the optional shown hook receives the fully painted box. MessageBox runs the dialog modally.
 */
#include "platform/dialog/MessageBox.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/dialog/Dialog.h"
#include "platform/dialog/MessageBoxIcons.h"
#include "platform/gfx/DrawText.h"
#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowDc.h"

namespace platform {

namespace {

// Pixels of the classic layout.
constexpr int kMargin = 12;
constexpr int kIconGap = 12;       // between icon and text
constexpr int kButtonsGap = 16;    // between text and buttons
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonSpacing = 6;
constexpr int kMaxTextWidth = 440;
constexpr int kMinTextWidth = 60;

// Posted from OnInitDialog, this message is handled only once the modal loop is running.
constexpr uint32_t kShownMessage = WM_APP + 0x3B0;
constexpr unsigned kTextFormat = DT_WORDBREAK | DT_NOPREFIX;  // as the static draws SS_NOPREFIX

// A single hook serves all boxes; while it is null, boxes wait for the user.
void (*g_shownHook)(Hwnd box) = nullptr;

struct ButtonSpec {
    int id;
    const char* utf8;
};

// Labels are UTF-8 and are converted to CP932 when the buttons are created; any type other than
// OK/Cancel and Yes/No gets a lone OK.
std::vector<ButtonSpec> ButtonsOf(uint32_t type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "キャンセル"}};
    case MB_YESNO: return {{IDYES, "はい(&Y)"}, {IDNO, "いいえ(&N)"}};
    default: return {{IDOK, "OK"}};
    }
}

// What Esc and the close box answer.
int CancelResultOf(uint32_t type) {
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return IDCANCEL;
    case MB_YESNO: return IDNO;
    default: return IDOK;
    }
}

MessageBoxIcon IconOf(uint32_t type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR: return MessageBoxIcon::Error;
    case MB_ICONWARNING: return MessageBoxIcon::Warning;
    case MB_ICONINFORMATION: return MessageBoxIcon::Information;
    case MB_ICONQUESTION: return MessageBoxIcon::Question;
    default: return MessageBoxIcon::None;
    }
}

// The width of the longest run of single-byte characters without a space:
// wrapping breaks Japanese text anywhere, Latin text only at spaces.
int LongestWordWidth(const Dc& dc, std::string_view text) {
    int widest = 0;
    size_t start = 0;
    auto endRun = [&](size_t end) {
        if (end > start) widest = std::max(widest, dc.GetTextExtentPoint(text.substr(start, end - start)).cx);
    };
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // A double-byte character ends the current run and belongs to no word, since lines may
        // break beside it.
        if (Cp932CharLength(text, i) == 2) {
            endRun(i);
            i += 2;
            start = i;
        } else if (c <= ' ' || c >= 0x80) {
            endRun(i);
            start = ++i;
        } else {
            ++i;
        }
    }
    endRun(text.size());
    return widest;
}

class MessageBoxDialog : public Dialog {
public:
    MessageBoxDialog(std::string_view text, std::string_view caption, uint32_t type)
        : m_text(text), m_type(type), m_buttons(ButtonsOf(type)), m_icon(IconOf(type)) {
        m_template.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
        m_template.cx = 100;
        m_template.cy = 40;
        // An empty caption gets a fixed default caption.
        m_template.caption = caption.empty() ? std::string(Cp932Literal("エラー")) : std::string(caption);
        m_template.faceName = Cp932Literal("ＭＳ Ｐゴシック");
        m_template.pointSize = 9;
        SetTemplate(&m_template);
        for (const ButtonSpec& b : m_buttons) {
            // Each button ends the dialog with its own id as the result.
            OnClicked(b.id, [this, id = b.id] { EndDialog(id); });
        }
    }

    LResult WindowProc(uint32_t message, WParam wParam, LParam lParam) override {
        switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case kShownMessage:
            TellShown();
            return 0;
        default:
            return Dialog::WindowProc(message, wParam, lParam);
        }
    }

    bool PreTranslateMessage(Message& message) override {
        // In a Yes/No box, Y and N answer through the same WM_COMMAND path as the buttons, before
        // the dialog's own key handling sees the key.
        if (message.message == WM_KEYDOWN && (m_type & MB_TYPEMASK) == MB_YESNO) {
            int vk = static_cast<int>(message.wParam);
            if (vk == 'Y' || vk == 'N') {
                int id = vk == 'Y' ? IDYES : IDNO;
                SendMessage(Handle(), WM_COMMAND, MakeWParam(id, BN_CLICKED), 0);
                return true;
            }
        }
        return Dialog::PreTranslateMessage(message);
    }

protected:
    bool OnInitDialog() override {
        Layout();
        PostMessage(Handle(), kShownMessage);
        // Returns false because Layout has already moved the focus to the default button.
        return false;
    }
    void OnOK() override { EndDialog(IDOK); }
    void OnCancel() override { EndDialog(CancelResultOf(m_type)); }

private:
    Size MeasureText() {
        MemoryDc dc;
        dc.SelectFont(DialogFont());
        auto heightAt = [&](int width) {
            Rect r{0, 0, width, 0};
            DrawText(dc, m_text, &r, kTextFormat | DT_CALCRECT);
            return r.Height();
        };
        // A word that cannot be broken (a long path) widens the box, as far
        // as the screen allows.
        int word = LongestWordWidth(dc, m_text);
        // The widest allowed text is at least 440 pixels and widens to the longest unbreakable
        // word, up to the screen width less 120. On a 1024-pixel screen, a 300-pixel word gives
        // 440, a 700-pixel word gives 700, and a 1200-pixel word gives 904.
        int widest = std::clamp(word, kMaxTextWidth, std::max(kMaxTextWidth, GetSystemMetrics(SM_CXSCREEN) - 120));
        // The narrowest width that needs no more lines than the widest box.
        int height = heightAt(widest);
        // Binary search between the longest word (at least 60) and the widest width, relying on
        // height never shrinking as the width narrows. For example, if the text needs 3 lines at
        // 440, the result is the smallest width that still fits in 3 lines.
        int lo = std::clamp(word, kMinTextWidth, widest), hi = widest;
        while (lo < hi) {
            int mid = (lo + hi) / 2;
            if (heightAt(mid) <= height) hi = mid;
            else lo = mid + 1;
        }
        return {hi, height};
    }

    void Layout() {
        Size text = MeasureText();
        bool hasIcon = m_icon != MessageBoxIcon::None;
        int iconSize = hasIcon ? kMessageBoxIconSize : 0;
        int textLeft = kMargin + (hasIcon ? iconSize + kIconGap : 0);
        // Icon and text share a row as tall as the taller of the two; the text is centred
        // vertically in it while the icon stays at the top margin.
        int contentHeight = std::max(iconSize, text.cy);
        m_iconAt = {kMargin, kMargin};
        int textTop = kMargin + (contentHeight - text.cy) / 2;
        ControlSpec label;
        label.kind = ControlKind::Static;
        label.id = kMessageBoxTextId;
        label.text = m_text;
        label.style = WS_VISIBLE | SS_LEFT | SS_NOPREFIX;
        label.rect = Rect::FromSize(textLeft, textTop, text.cx, text.cy);
        label.font = DialogFont();
        CreateControl(Handle(), label);

        int count = static_cast<int>(m_buttons.size());
        int buttonsWidth = count * kButtonWidth + (count - 1) * kButtonSpacing;
        // The client area must fit both the text row and the button row. For example, two buttons
        // need 2*75+6 = 156 pixels plus 24 of margins, which is 180.
        int clientWidth = std::max(textLeft + text.cx + kMargin, buttonsWidth + 2 * kMargin);
        int buttonsTop = kMargin + contentHeight + kButtonsGap;
        int clientHeight = buttonsTop + kButtonHeight + kMargin;

        // MB_DEFBUTTON2 counts only when there is a second button.
        int defaultIndex = (m_type & MB_DEFBUTTON2) && count > 1 ? 1 : 0;
        // The row of buttons is centred in the client area.
        int x = (clientWidth - buttonsWidth) / 2;
        for (int i = 0; i < count; ++i) {
            ControlSpec spec;
            spec.kind = ControlKind::Button;
            spec.id = m_buttons[i].id;
            spec.text = Cp932Literal(m_buttons[i].utf8);
            spec.style = WS_VISIBLE | WS_TABSTOP | (i == 0 ? uint32_t{WS_GROUP} : 0u) | (i == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
            spec.rect = Rect::FromSize(x, buttonsTop, kButtonWidth, kButtonHeight);
            spec.font = DialogFont();
            CreateControl(Handle(), spec);
            x += kButtonWidth + kButtonSpacing;
        }
        int defaultId = m_buttons[defaultIndex].id;
        // DM_SETDEFID makes Enter press this button, and the focus starts on it too.
        SendMessage(Handle(), DM_SETDEFID, static_cast<WParam>(defaultId));
        GotoDlgCtrl(GetDlgItem(defaultId));
        PlaceOverOwner(clientWidth, clientHeight);
    }

    void PlaceOverOwner(int clientWidth, int clientHeight) {
        Hwnd self = Handle();
        // Turns the client size into the frame size for this window's styles, adding the caption
        // and border.
        Rect frame = AdjustWindowRect({0, 0, clientWidth, clientHeight}, GetWindowStyle(self), GetWindowExStyle(self));
        int w = frame.Width(), h = frame.Height();
        Size screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        Hwnd owner = GetOwner(self);
        // A missing or hidden owner means the box is centred on the screen instead.
        Rect over = owner && IsWindowVisible(owner) ? GetWindowRect(owner) : Rect{0, 0, screen.cx, screen.cy};
        // The clamp keeps the box on screen; when the box is larger than the screen, it is pinned
        // at 0.
        int x = std::clamp(over.left + (over.Width() - w) / 2, 0, std::max(0, screen.cx - w));
        int y = std::clamp(over.top + (over.Height() - h) / 2, 0, std::max(0, screen.cy - h));
        SetWindowPos(self, kNoWindow, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void Paint() {
        PaintDc dc(Handle());
        // Only the icon is painted here, because the text and the buttons are child windows.
        DrawMessageBoxIcon(dc, m_iconAt, m_icon);
    }

    // The hook may take a picture: everything is painted first.
    void TellShown() {
        if (!g_shownHook) return;
        Hwnd self = Handle();
        // Flushes pending paints of the box and every child now, so a picture taken in the hook
        // shows everything.
        UpdateWindow(self);
        for (Hwnd child : GetChildren(self)) UpdateWindow(child);
        g_shownHook(self);
    }

    DialogTemplate m_template;
    std::string m_text;
    uint32_t m_type;
    std::vector<ButtonSpec> m_buttons;
    MessageBoxIcon m_icon;
    Point m_iconAt;
};

}  // namespace

int MessageBox(Hwnd owner, std::string_view text, std::string_view caption, uint32_t type) {
    MessageBoxDialog box(text, caption, type);
    int result = box.DoModal(owner);
    // Any result that is not above 0 is returned as 0.
    return result > 0 ? result : 0;
}

void SetMessageBoxShownHook(void (*hook)(Hwnd box)) { g_shownHook = hook; }

}  // namespace platform
