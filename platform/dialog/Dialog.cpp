/*
 * Builds dialog windows from a DialogTemplate, runs them modal or modeless, and gives them dialog
 * keyboard behaviour. CreateFromTemplate makes the window and its controls, sends WM_INITDIALOG
 * and shows a visible modeless dialog. DoModal adds the modal loop that EndDialog leaves.
 * PreTranslateMessage and HandleDialogKey turn Tab, arrows, Enter and Escape into WM_NEXTDLGCTL
 * and WM_COMMAND messages, which WindowProc handles through GotoDlgCtrl, the tab and group
 * walkers, and DispatchCommand. Navigation runs over NavigationControls, which splices visible
 * child-dialog pages into the tab order; m_lastFocus and m_defaultId carry focus and the default
 * button between these paths.
 */
#include "platform/dialog/Dialog.h"

#include <algorithm>

#include "platform/controls/UpDown.h"
#include "platform/dialog/DataExchange.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowApi.h"

namespace platform {
namespace {

constexpr const char* kDialogClass = "#32770";

uint32_t DlgCode(Hwnd control, Message* message = nullptr) {
    // The key and the message travel with WM_GETDLGCODE, so a control can answer per key.
    WParam key = message ? message->wParam : 0;
    return static_cast<uint32_t>(SendMessage(control, WM_GETDLGCODE, key, reinterpret_cast<LParam>(message)));
}

bool IsClass(Hwnd control, const char* name) {
    const WindowClass* c = GetWindowClass(control);
    return c && c->name == name;
}

uint32_t ButtonType(Hwnd control) { return GetWindowStyle(control) & BS_TYPEMASK; }

bool IsPushButton(Hwnd control) {
    // A control whose dialog code claims a push button counts as one even if it is not of the
    // Button class.
    if (DlgCode(control) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) return true;
    uint32_t type = ButtonType(control);
    return IsClass(control, "Button") && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

bool IsAutoRadioButton(Hwnd control) { return IsClass(control, "Button") && ButtonType(control) == BS_AUTORADIOBUTTON; }

bool StartsGroup(Hwnd control) { return (GetWindowStyle(control) & WS_GROUP) != 0; }

bool IsDialogWindow(Hwnd window) { return IsClass(window, kDialogClass); }

// A child dialog inside another dialog (a page of a tab control or a
// wizard) is one with it for the keyboard.
bool IsPageOfDialog(Hwnd window) {
    return (GetWindowStyle(window) & WS_CHILD) && IsDialogWindow(window) && IsDialogWindow(GetParent(window));
}

// The control's own visibility and that of the pages it sits on: the
// dialog itself may not be shown yet, but a control on a hidden page is
// out of reach.
bool CanTakeFocus(Hwnd control) {
    if (!(GetWindowStyle(control) & WS_VISIBLE) || !IsWindowEnabled(control)) return false;
    for (Hwnd page = GetParent(control); IsPageOfDialog(page); page = GetParent(page)) {
        if (!(GetWindowStyle(page) & WS_VISIBLE)) return false;
    }
    // Static text never takes focus, nor does any control answering DLGC_STATIC.
    return !IsClass(control, "Static") && !(DlgCode(control) & DLGC_STATIC);
}

// The controls of a dialog and of its shown pages, in tab order: a page's
// controls stand where the page stands among its dialog's children.
void CollectControls(Hwnd parent, std::vector<Hwnd>& out) {
    for (Hwnd child : GetChildren(parent)) {
        if (IsPageOfDialog(child)) {
            // A hidden page adds nothing, so its controls leave the tab order; the page window
            // itself never appears in the list.
            if (GetWindowStyle(child) & WS_VISIBLE) CollectControls(child, out);
            continue;
        }
        out.push_back(child);
    }
}

// A group ends where the next one starts or where its page ends.
bool StartsGroupAt(const std::vector<Hwnd>& controls, size_t i) {
    // A change of parent between neighbours also starts a group, so no group spans two pages.
    return i == 0 || StartsGroup(controls[i]) || GetParent(controls[i]) != GetParent(controls[i - 1]);
}

// The group around position i of the controls: [first, end).
std::pair<size_t, size_t> GroupAround(const std::vector<Hwnd>& controls, size_t i) {
    size_t first = i;
    while (!StartsGroupAt(controls, first)) --first;
    size_t end = i + 1;
    while (end < controls.size() && !StartsGroupAt(controls, end)) ++end;
    return {first, end};
}

Hwnd CheckedRadioOfGroup(const std::vector<Hwnd>& controls, size_t i) {
    auto [first, end] = GroupAround(controls, i);
    for (size_t j = first; j < end; ++j) {
        // Only a checked radio that can take focus counts; a group without one gives kNoWindow.
        if (IsRadioButton(controls[j]) && CanTakeFocus(controls[j]) && SendMessage(controls[j], BM_GETCHECK) == BST_CHECKED) {
            return controls[j];
        }
    }
    return kNoWindow;
}

// A window opened by one the user cannot see (a dialog that closes from its
// own OnInitDialog, before it is shown) goes over the nearest owner that
// shows; with none showing, over the one it was given.
Hwnd VisibleOwner(Hwnd top) {
    for (Hwnd w = top; w; w = GetOwner(w)) {
        if (IsWindowVisible(w)) return w;
    }
    return top;
}

}  // namespace

bool IsRadioButton(Hwnd control) {
    uint32_t type = ButtonType(control);
    if (IsClass(control, "Button")) return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
    return (DlgCode(control) & DLGC_RADIOBUTTON) != 0;
}

std::vector<Hwnd> RadioGroup(Hwnd first) {
    // Scans the siblings from first up to, but not including, the next WS_GROUP control. Non-radio
    // controls in between are skipped, so indexes count radios only; if first is not among its
    // parent's children, the result is empty.
    std::vector<Hwnd> controls = GetChildren(GetParent(first));
    auto it = std::find(controls.begin(), controls.end(), first);
    std::vector<Hwnd> radios;
    for (auto c = it; c != controls.end(); ++c) {
        if (c != it && StartsGroup(*c)) break;
        if (IsRadioButton(*c)) radios.push_back(*c);
    }
    return radios;
}

Dialog::~Dialog() {
    // The window must go while this object is still a Dialog.
    if (Handle()) DestroyWindow();
}

// ---- Creation.

int Dialog::DoModal(Hwnd owner) {
    // Returns -1 without a template or when this object already has a window.
    if (!m_template || Handle()) return -1;
    // The owner is the top-level window of the one given, else the active window, else the main
    // window, then raised to one that shows.
    Hwnd top = owner ? GetTopLevel(owner) : GetActiveWindow();
    if (!top) top = GetMainWindow();
    top = VisibleOwner(top);
    m_modal = true;
    // m_ended lets an EndDialog during WM_INITDIALOG take effect: the loop is then skipped and
    // m_result returned.
    m_ended = false;
    m_result = -1;
    if (!CreateFromTemplate(*m_template, top, true)) {
        m_modal = false;
        return -1;
    }
    Hwnd self = Handle();
    int result = m_ended ? m_result : RunModalLoop(self);
    m_modal = false;
    if (IsWindow(self)) DestroyWindow();
    // A dialog destroyed inside the loop went while its owner was disabled,
    // so nothing took the activation over.
    if (IsWindow(top) && IsWindowVisible(top) && !GetActiveWindow()) SetActiveWindow(top);
    return result;
}

bool Dialog::CreateModeless(Hwnd parent) { return m_template && CreateFromTemplate(*m_template, parent, false); }

bool Dialog::CreateIndirect(const DialogTemplate& tmpl, Hwnd parent) { return CreateFromTemplate(tmpl, parent, false); }

bool Dialog::CreateFromTemplate(const DialogTemplate& tmpl, Hwnd parent, bool modal) {
    if (Handle()) return false;
    m_font = std::make_unique<Font>();
    // Without a font, the base units are the default-constructed ones and controls get a null
    // font.
    if (!m_font->Create(DialogLogFont(tmpl, GetDisplayDpi()))) m_font.reset();
    m_units = m_font ? BaseUnitsOf(*m_font) : DialogBaseUnits{};

    // Only a modeless template with WS_CHILD becomes a child; all other dialogs are popups, and
    // WS_VISIBLE is held back until initialisation ends.
    bool child = !modal && (tmpl.style & WS_CHILD);
    uint32_t style = tmpl.style & ~WS_VISIBLE;
    if (!child) style = (style & ~WS_CHILD) | WS_POPUP;
    uint32_t exStyle = tmpl.exStyle;
    // Template-only styles become their extended-style equivalents.
    if (tmpl.style & DS_MODALFRAME) exStyle |= WS_EX_DLGMODALFRAME;
    if (tmpl.style & DS_CONTROL) exStyle |= WS_EX_CONTROLPARENT;

    Rect r = PlaceWindow(tmpl, parent, style, exStyle);
    CreateParams p;
    p.windowClass = {kDialogClass, 0, GetSysColor(SysColor::Face)};
    p.style = style;
    p.exStyle = exStyle;
    p.title = tmpl.caption;
    p.x = r.left;
    p.y = r.top;
    p.width = r.Width();
    p.height = r.Height();
    p.parent = parent;
    // Only a child takes the template's control id.
    p.id = child ? tmpl.id : 0;
    if (!Create(p)) return false;
    Hwnd self = Handle();
    // If any control fails to create, the half-built dialog is destroyed and creation fails.
    if (!CreateItems(tmpl)) {
        DestroyWindow();
        return false;
    }
    // The first BS_DEFPUSHBUTTON item in template order is the default; otherwise IDOK is.
    m_defaultId = IDOK;
    for (const DialogItem& item : tmpl.items) {
        if (item.kind == ControlKind::Button && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
            m_defaultId = item.id;
            break;
        }
    }

    // WM_INITDIALOG gets the first tab stop; a nonzero answer asks for the focus to go there.
    bool focusFirst = SendMessage(self, WM_INITDIALOG, WParamOf(FirstTabStop()), 0) != 0;
    // The handler may have destroyed the dialog (and this object with it).
    if (!IsWindow(self)) return false;
    if (focusFirst) m_lastFocus = FirstTabStop();
    // Modal dialogs and templates without WS_VISIBLE return here, still hidden.
    if (modal || !(tmpl.style & WS_VISIBLE)) return true;
    Hwnd focus = m_lastFocus;
    ShowWindow(self, SW_SHOW);
    // A visible child page sends the focus to the recorded control after showing, when
    // WM_INITDIALOG asked for it.
    if (child && focusFirst && focus && IsWindow(self)) SendMessage(self, WM_NEXTDLGCTL, WParamOf(focus), 1);
    return IsWindow(self);
}

Rect Dialog::PlaceWindow(const DialogTemplate& tmpl, Hwnd parent, uint32_t style, uint32_t exStyle) const {
    Rect client = MapDialogRect(0, 0, tmpl.cx, tmpl.cy);
    Rect frame = AdjustWindowRect(client, style, exStyle);
    int w = frame.Width(), h = frame.Height();
    Rect at = MapDialogRect(tmpl.x, tmpl.y, 0, 0);
    // A child stands at the template position, in dialog units, relative to its parent.
    if (style & WS_CHILD) return Rect::FromSize(at.left, at.top, w, h);

    Size screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    Point pos;
    // DS_CENTER, or a 0,0 position, centres over a visible parent or else over the screen; other
    // positions are relative to the parent's client origin.
    if ((tmpl.style & DS_CENTER) || (tmpl.x == 0 && tmpl.y == 0)) {
        Rect over = parent && IsWindowVisible(parent) ? GetWindowRect(parent) : Rect{0, 0, screen.cx, screen.cy};
        pos = {over.left + (over.Width() - w) / 2, over.top + (over.Height() - h) / 2};
    } else {
        Point origin = parent ? ClientToScreen(parent, {0, 0}) : Point{0, 0};
        pos = {origin.x + at.left, origin.y + at.top};
    }
    // Clamped onto the screen, with left and top winning: a 400-pixel window at x 1700 on a
    // 1920-pixel screen moves to 1520, and a window wider than the screen goes to 0.
    pos.x = std::max(0, std::min(pos.x, screen.cx - w));
    pos.y = std::max(0, std::min(pos.y, screen.cy - h));
    return Rect::FromSize(pos.x, pos.y, w, h);
}

bool Dialog::CreateItems(const DialogTemplate& tmpl) {
    for (const DialogItem& item : tmpl.items) {
        ControlSpec spec;
        spec.kind = item.kind;
        spec.id = item.id;
        spec.style = item.hidden ? item.style & ~WS_VISIBLE : item.style | WS_VISIBLE;
        spec.exStyle = item.exStyle;
        // A WS_BORDER on an edit or list box becomes a client edge.
        if ((item.kind == ControlKind::Edit || item.kind == ControlKind::ListBox) && (spec.style & WS_BORDER)) {
            spec.style &= ~WS_BORDER;
            spec.exStyle |= WS_EX_CLIENTEDGE;
        }
        bool bitmap = item.kind == ControlKind::Static && (item.style & SS_TYPEMASK) == SS_BITMAP;
        // A bitmap static's text names its bitmap, which is looked up after creation; a name not
        // found leaves the static blank.
        if (!bitmap) spec.text = item.text;
        spec.rect = MapDialogRect(item.x, item.y, item.cx, item.cy);
        spec.font = m_font.get();
        Hwnd control = CreateControl(Handle(), spec);
        if (!control) return false;
        if (bitmap) {
            if (const PackedDib* dib = FindDialogBitmap(item.text)) {
                SendMessage(control, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LParam>(dib));
            }
        }
    }
    return true;
}

void Dialog::EndDialog(int result) {
    // A modeless dialog is destroyed at once. A modal one ends its loop, or, when the loop has not
    // started yet, sets m_ended for DoModal.
    if (!m_modal) {
        DestroyWindow();
        return;
    }
    m_result = result;
    if (IsInModalLoop(Handle())) EndModalLoop(Handle(), result);
    else m_ended = true;
}

bool Dialog::UpdateData(bool saveAndValidate) {
    DataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

bool Dialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void Dialog::OnOK() {
    // A failed validation keeps the dialog open, with the focus on the failing control.
    if (!UpdateData(true)) return;
    EndDialog(IDOK);
}

void Dialog::OnCancel() { EndDialog(IDCANCEL); }

// ---- Items.

Hwnd Dialog::GetDlgItem(int id) const { return platform::GetDlgItem(Handle(), id); }

void Dialog::SetDlgItemText(int id, std::string_view text) { SetWindowText(GetDlgItem(id), text); }

std::string Dialog::GetDlgItemText(int id) const { return GetWindowText(GetDlgItem(id)); }

void Dialog::SetDlgItemInt(int id, int value, bool isSigned) {
    // Unsigned display shows the bits as unsigned, so -1 appears as the largest unsigned value.
    SetDlgItemText(id, isSigned ? std::to_string(value) : std::to_string(static_cast<unsigned>(value)));
}

int Dialog::GetDlgItemInt(int id, bool* ok, bool isSigned) const {
    int value = 0;
    bool parsed = ParseDialogInt(GetDlgItemText(id), isSigned, &value);
    if (ok) *ok = parsed;
    // Returns 0 on failure; *ok tells a parsed zero from an error.
    return parsed ? value : 0;
}

void Dialog::CheckDlgButton(int id, int check) { SendMessage(GetDlgItem(id), BM_SETCHECK, static_cast<WParam>(check)); }

int Dialog::IsDlgButtonChecked(int id) const { return static_cast<int>(SendMessage(GetDlgItem(id), BM_GETCHECK)); }

void Dialog::CheckRadioButton(int first, int last, int check) {
    // Only the dialog's direct children are set; ids outside first..last are left as they are.
    for (Hwnd control : GetChildren(Handle())) {
        int id = GetDlgCtrlID(control);
        if (id >= first && id <= last) SendMessage(control, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED);
    }
}

void Dialog::EnableDlgItem(int id, bool enable) { EnableWindow(GetDlgItem(id), enable); }

void Dialog::ShowDlgItem(int id, bool show) { ShowWindow(GetDlgItem(id), show ? SW_SHOW : SW_HIDE); }

Rect Dialog::MapDialogRect(int x, int y, int cx, int cy) const { return DialogUnitsToPixels(m_units, x, y, cx, cy); }

// ---- Focus and navigation.

void Dialog::GotoDlgCtrl(Hwnd control) {
    if (!IsChild(Handle(), control)) return;
    // A page hands the move to its parent dialog and records the control only if the focus landed
    // there.
    if (IsPageOfDialog(Handle())) {
        // The dialog around the page keeps the default button's look.
        SendMessage(GetParent(Handle()), WM_NEXTDLGCTL, WParamOf(control), 1);
        if (GetFocus() == control) m_lastFocus = control;
        return;
    }
    SetFocus(control);
    // A kill-focus handler may have destroyed the dialog.
    if (!Handle() || GetFocus() != control) return;
    m_lastFocus = control;
    SetDefaultLook(control);
    // Controls answering DLGC_HASSETSEL get all their text selected.
    if (DlgCode(control) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, -1);
}

void Dialog::SetDefaultLook(Hwnd focus) {
    // When a push button has the focus, it alone looks default; otherwise the dialog's own child
    // with m_defaultId does.
    bool focusIsPush = IsChild(Handle(), focus) && IsPushButton(focus);
    int defaultId = m_defaultId;
    for (Hwnd control : NavigationControls()) {
        if (!IsPushButton(control)) continue;
        bool wantDefault = focusIsPush ? control == focus : GetParent(control) == Handle() && GetDlgCtrlID(control) == defaultId;
        uint32_t style = GetWindowStyle(control);
        bool isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
        if (wantDefault == isDefault) continue;
        uint32_t type = wantDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        // BM_SETSTYLE keeps the other low style bits, swaps the button type and asks for a redraw.
        SendMessage(control, BM_SETSTYLE, ((style & ~BS_TYPEMASK) & 0xFFFF) | type, 1);
    }
}

Hwnd Dialog::FirstTabStop() const { return GetNextDlgTabItem(kNoWindow); }

// Where the keyboard goes when the control that had it went out of reach
// (its page was hidden): the default button, which Enter pressed there.
Hwnd Dialog::FocusAfterLoss() const {
    Hwnd button = GetDlgItem(m_defaultId);
    return button && CanTakeFocus(button) ? button : FirstTabStop();
}

std::vector<Hwnd> Dialog::NavigationControls() const {
    std::vector<Hwnd> controls;
    CollectControls(Handle(), controls);
    return controls;
}

Hwnd Dialog::GetNextDlgTabItem(Hwnd control, bool previous) const {
    std::vector<Hwnd> controls = NavigationControls();
    size_t n = controls.size();
    if (n == 0) return kNoWindow;
    auto it = std::find(controls.begin(), controls.end(), control);
    // Positions as if the list went round: start just outside it without a control.
    long long at = it == controls.end() ? (previous ? static_cast<long long>(n) : -1) : it - controls.begin();
    // Backwards from inside a radio group: leave the whole group.
    if (it != controls.end() && previous && IsRadioButton(control)) at = static_cast<long long>(GroupAround(controls, at).first);
    for (size_t step = 1; step <= n; ++step) {
        long long k = previous ? at - static_cast<long long>(step) : at + static_cast<long long>(step);
        // Wraps both ways: with n = 5, forward from no control gives index 0 and backward gives 4;
        // the double modulo keeps negative positions in range.
        size_t i = static_cast<size_t>(((k % static_cast<long long>(n)) + n) % n);
        Hwnd candidate = controls[i];
        // A candidate needs WS_TABSTOP and must be reachable; each control is tried once.
        if (!(GetWindowStyle(candidate) & WS_TABSTOP) || !CanTakeFocus(candidate)) continue;
        if (IsRadioButton(candidate)) {
            // A radio stop gives its group's checked radio when there is one.
            if (Hwnd checked = CheckedRadioOfGroup(controls, i)) return checked;
        }
        return candidate;
    }
    return kNoWindow;
}

Hwnd Dialog::GetNextDlgGroupItem(Hwnd control, bool previous) const {
    std::vector<Hwnd> controls = NavigationControls();
    auto it = std::find(controls.begin(), controls.end(), control);
    // Returns kNoWindow when the control is not among the reachable ones.
    if (it == controls.end()) return kNoWindow;
    size_t at = static_cast<size_t>(it - controls.begin());
    auto [first, end] = GroupAround(controls, at);
    size_t size = end - first;
    for (size_t step = 1; step < size; ++step) {
        // Cycles within the group: with the group at [3, 6) and the control at 4, forward goes to
        // 5 and backward to 3.
        size_t offset = (at - first + (previous ? size - step : step)) % size;
        if (CanTakeFocus(controls[first + offset])) return controls[first + offset];
    }
    // When nothing else in the group can take focus, the control itself is returned.
    return control;
}

bool Dialog::PreTranslateMessage(Message& message) {
    Hwnd self = Handle();
    // Arrow keys aimed at an up-down's buddy on this dialog go to the up-down first.
    if (GetParent(message.hwnd) == self && ForwardBuddyArrowKey(message)) return true;
    // A page leaves the keys and the default button to its dialog, which
    // sees the message next.
    if (IsPageOfDialog(self)) return false;
    if (message.message == WM_LBUTTONDOWN && IsChild(self, message.hwnd) && !IsDialogWindow(message.hwnd) &&
        CanTakeFocus(message.hwnd)) {
        // A click on a reachable control sets the default look ahead of the focus change;
        // returning false lets the click through.
        SetDefaultLook(message.hwnd);
        return false;
    }
    if (message.message != WM_KEYDOWN) return false;
    return HandleDialogKey(message);
}

// Everything the keys do goes through messages to the dialog, so that a
// handler that ends or destroys it finds no code of this object running.
bool Dialog::HandleDialogKey(const Message& message) {
    Hwnd self = Handle();
    Hwnd focus = GetFocus();
    // A focus outside this dialog counts as none.
    if (focus != self && !IsChild(self, focus)) focus = kNoWindow;
    Message copy = message;
    // The focused control's dialog code for this key; DLGC_WANTALLKEYS leaves every key to the
    // control.
    uint32_t code = focus && focus != self ? DlgCode(focus, &copy) : 0;
    if (code & DLGC_WANTALLKEYS) return false;
    int vk = static_cast<int>(message.wParam);
    switch (vk) {
    case VK_TAB:
        if (code & DLGC_WANTTAB) return false;
        // With Shift held (high bit of GetKeyState), Tab moves backward.
        SendMessage(self, WM_NEXTDLGCTL, (GetKeyState(VK_SHIFT) & 0x8000) ? 1 : 0, 0);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        if ((code & DLGC_WANTARROWS) || !focus || focus == self) return false;
        // Left and Up move back through the group; Right and Down move forward.
        Hwnd next = GetNextDlgGroupItem(focus, vk == VK_LEFT || vk == VK_UP);
        // The key is taken even when there is nowhere to go.
        if (!next || next == focus) return true;
        SendMessage(self, WM_NEXTDLGCTL, WParamOf(next), 1);
        // Arriving at an unchecked auto radio clicks it, so the check follows the focus.
        if (GetFocus() == next && IsAutoRadioButton(next) && SendMessage(next, BM_GETCHECK) != BST_CHECKED) {
            SendMessage(next, BM_CLICK);
        }
        return true;
    }
    case VK_RETURN: {
        int id;
        if (focus && focus != self && IsPushButton(focus)) {
            // A page's own button tells the page.
            SendMessage(GetParent(focus), WM_COMMAND, MakeWParam(GetDlgCtrlID(focus), BN_CLICKED),
                        static_cast<LParam>(focus.value));
            return true;
        } else {
            // For any other focus, Enter uses the dialog's default id from DM_GETDEFID, or IDOK
            // when none is flagged.
            LResult def = SendMessage(self, DM_GETDEFID);
            id = HiWord(static_cast<uintptr_t>(def)) == DC_HASDEFID ? LoWord(static_cast<uintptr_t>(def)) : IDOK;
        }
        Hwnd button = GetDlgItem(id);
        // A disabled default button swallows Enter.
        if (button && !IsWindowEnabled(button)) return true;
        SendMessage(self, WM_COMMAND, MakeWParam(id, BN_CLICKED), static_cast<LParam>(button.value));
        return true;
    }
    case VK_ESCAPE:
        // Escape always sends a click on IDCANCEL, whether or not that button exists.
        SendMessage(self, WM_COMMAND, MakeWParam(IDCANCEL, BN_CLICKED), static_cast<LParam>(GetDlgItem(IDCANCEL).value));
        return true;
    default:
        return false;
    }
}

// ---- Messages.

void Dialog::OnMessage(uint32_t message, MessageHandler handler) { m_messageHandlers[message] = std::move(handler); }

// Ids are masked to 16 bits to match the LoWord taken in WindowProc.
void Dialog::OnCommand(int id, int code, CommandHandler handler) { m_commandHandlers[{id & 0xFFFF, code}] = std::move(handler); }

void Dialog::OnNotify(int id, uint32_t code, NotifyHandler handler) { m_notifyHandlers[{id, code}] = std::move(handler); }

// Handlers are copied before they run: one may rebind itself.
void Dialog::DispatchCommand(int id, int code) {
    if (auto it = m_commandHandlers.find({id, code}); it != m_commandHandlers.end()) {
        CommandHandler handler = it->second;
        handler();
        return;
    }
    // Without a handler, only a click on IDOK or IDCANCEL has a default action.
    if (code != BN_CLICKED) return;
    if (id == IDOK) OnOK();
    else if (id == IDCANCEL) OnCancel();
}

LResult Dialog::DispatchNotify(NmHdr& header) {
    auto it = m_notifyHandlers.find({static_cast<int>(header.idFrom), header.code});
    // Unhandled notifications answer 0.
    if (it == m_notifyHandlers.end()) return 0;
    NotifyHandler handler = it->second;
    return handler(header);
}

LResult Dialog::WindowProc(uint32_t message, WParam wParam, LParam lParam) {
    // A registered message handler replaces the built-in handling of its message.
    if (auto it = m_messageHandlers.find(message); it != m_messageHandlers.end()) {
        MessageHandler handler = it->second;
        return handler(wParam, lParam);
    }
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog() ? 1 : 0;
    case WM_COMMAND:
        DispatchCommand(LoWord(wParam), HiWord(wParam));
        return 0;
    case WM_NOTIFY:
        return lParam ? DispatchNotify(*reinterpret_cast<NmHdr*>(lParam)) : 0;
    case WM_CLOSE:
        // Closing acts as a click on IDCANCEL, so an IDCANCEL handler also sees the close.
        SendMessage(Handle(), WM_COMMAND, MakeWParam(IDCANCEL, BN_CLICKED), static_cast<LParam>(GetDlgItem(IDCANCEL).value));
        return 0;
    case DM_GETDEFID:
        // The default id is always reported with DC_HASDEFID.
        return MakeLParam(m_defaultId, DC_HASDEFID);
    case DM_SETDEFID:
        m_defaultId = static_cast<int>(wParam);
        // Changing the default re-applies the default look for the current focus.
        SetDefaultLook(GetFocus());
        return 1;
    case WM_NEXTDLGCTL:
        // With nonzero lParam, wParam is the target window; with zero lParam, a nonzero wParam
        // means the previous tab stop.
        if (lParam) GotoDlgCtrl(HwndOf(wParam));
        else GotoDlgCtrl(GetNextDlgTabItem(GetFocus(), wParam != 0));
        return 0;
    case WM_SETFOCUS: {
        Hwnd target = FirstTabStop();
        // Focus goes back to the last focused control if it can still take focus; if it cannot,
        // the default button or the first tab stop gets it.
        if (IsChild(Handle(), m_lastFocus) && CanTakeFocus(m_lastFocus)) target = m_lastFocus;
        else if (m_lastFocus) target = FocusAfterLoss();
        if (target) GotoDlgCtrl(target);
        return 0;
    }
    case WM_ACTIVATE:
        if (LoWord(wParam) == WA_INACTIVE) {
            // Deactivation remembers the focus so WM_SETFOCUS can restore it.
            if (Hwnd focus = GetFocus(); IsChild(Handle(), focus)) m_lastFocus = focus;
        }
        return Window::WindowProc(message, wParam, lParam);
    case WM_GETFONT:
        // The template font, or null when it could not be created.
        return reinterpret_cast<LResult>(m_font.get());
    default:
        return Window::WindowProc(message, wParam, lParam);
    }
}

}  // namespace platform
