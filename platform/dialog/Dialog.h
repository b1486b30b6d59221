#pragma once
// Dialogs built from templates: modal (DoModal runs a nested loop with the
// owner disabled and returns what EndDialog was given) and modeless (a child
// dialog placed in its parent, such as a page, or a popup). The dialog
// creates its controls in template order (the tab order), gives them the
// template font, and provides the keyboard navigation: Tab and Shift+Tab
// over tab stops (into a radio group at its checked button), arrow keys
// inside a group (checking the automatic radio button moved to), Enter for
// the default button, Esc for cancel. Controls that want these keys
// (WM_GETDLGCODE) keep them. The close box is cancel too.
//
// A child dialog inside another dialog (a page) is one with it for the
// keyboard: Tab goes round the dialog's and its shown pages' controls in
// one ring, Enter presses the dialog's default button unless the focus is on
// another push button, and Esc cancels the dialog.
//
// A popup dialog whose template has DS_CENTER or gives the position 0,0 is
// centred over its owner (over the screen without one), kept on the screen;
// other positions are dialog units from the owner's client area.
//
// Handlers are bound per message, per command (control id and notification
// code) and per WM_NOTIFY (control id and code). A handler may end or
// destroy the dialog; nothing of the dialog is touched after it returns.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/controls/ControlMessages.h"
#include "platform/dialog/DialogTemplate.h"
#include "platform/ui/Window.h"

namespace platform {

class DataExchange;

class Dialog : public Window {
public:
    Dialog() = default;
    explicit Dialog(const DialogTemplate* tmpl) : m_template(tmpl) {}
    ~Dialog() override;

    void SetTemplate(const DialogTemplate* tmpl) { m_template = tmpl; }
    const DialogTemplate* Template() const { return m_template; }

    // Modal: creates the dialog owned by owner's top-level window (without
    // one: the active window, else the main window), or by the nearest of
    // that window's owners that is visible when it is not, runs it until EndDialog
    // and destroys it. Returns the EndDialog value, or -1 when the dialog
    // could not be created or was destroyed without EndDialog.
    int DoModal(Hwnd owner = kNoWindow);
    // Modeless: creates the dialog (a child one when the template has
    // WS_CHILD) in parent and returns whether it exists. Template position
    // is in parent client coordinates. Shown when the template has
    // WS_VISIBLE.
    bool CreateModeless(Hwnd parent);
    // Modeless from a template given here (for example a copy with another
    // font size); the template need not outlive the call.
    bool CreateIndirect(const DialogTemplate& tmpl, Hwnd parent);
    // Ends a modal dialog with result; a modeless one is destroyed.
    void EndDialog(int result);

    // Runs DoDataExchange: true takes the members from the controls (and
    // validates, with a message box on failure), false loads the controls.
    // False when a validation failed.
    bool UpdateData(bool saveAndValidate = true);

    // Items.
    Hwnd GetDlgItem(int id) const;
    void SetDlgItemText(int id, std::string_view text);
    std::string GetDlgItemText(int id) const;
    void SetDlgItemInt(int id, int value, bool isSigned = true);
    // *ok says whether the text was a number (leading spaces, optional sign).
    int GetDlgItemInt(int id, bool* ok = nullptr, bool isSigned = true) const;
    void CheckDlgButton(int id, int check);
    int IsDlgButtonChecked(int id) const;
    // Checks check and unchecks the other buttons with ids first..last.
    void CheckRadioButton(int first, int last, int check);
    void EnableDlgItem(int id, bool enable);
    void ShowDlgItem(int id, bool show);
    // Moves the focus to a control (handles the default button's look and
    // selects the text of an edit).
    void GotoDlgCtrl(Hwnd control);
    // The controls the keyboard goes over: the dialog's, and those of its
    // shown pages where the page stands.
    std::vector<Hwnd> NavigationControls() const;
    // The next (or previous) visible, enabled WS_TABSTOP control after
    // control, wrapping around; a radio button stands for its group's
    // checked button.
    Hwnd GetNextDlgTabItem(Hwnd control, bool previous = false) const;
    // The next (or previous) control of control's group that can take the
    // focus, wrapping around inside the group.
    Hwnd GetNextDlgGroupItem(Hwnd control, bool previous = false) const;
    // The font the template asked for.
    const Font* DialogFont() const { return m_font.get(); }
    DialogBaseUnits BaseUnits() const { return m_units; }
    Rect MapDialogRect(int x, int y, int cx, int cy) const;

    // Handler binding. Binding again replaces the handler.
    using MessageHandler = std::function<LResult(WParam, LParam)>;
    using CommandHandler = std::function<void()>;
    using NotifyHandler = std::function<LResult(NmHdr&)>;
    void OnMessage(uint32_t message, MessageHandler handler);
    void OnCommand(int id, int code, CommandHandler handler);
    void OnClicked(int id, CommandHandler handler) { OnCommand(id, BN_CLICKED, std::move(handler)); }
    void OnNotify(int id, uint32_t code, NotifyHandler handler);

    LResult WindowProc(uint32_t message, WParam wParam, LParam lParam) override;
    bool PreTranslateMessage(Message& message) override;

protected:
    // After the controls exist. True lets the dialog put the focus on the
    // first tab stop; false means the handler placed it. The default loads
    // the controls with UpdateData(false).
    virtual bool OnInitDialog();
    // Enter, the IDOK button: the default takes the data and ends with IDOK.
    virtual void OnOK();
    // Esc, the close box, the IDCANCEL button: the default ends with IDCANCEL.
    virtual void OnCancel();
    virtual void DoDataExchange(DataExchange& dx) { (void)dx; }

private:
    bool CreateFromTemplate(const DialogTemplate& tmpl, Hwnd parent, bool modal);
    Rect PlaceWindow(const DialogTemplate& tmpl, Hwnd parent, uint32_t style, uint32_t exStyle) const;
    bool CreateItems(const DialogTemplate& tmpl);
    bool HandleDialogKey(const Message& message);
    void SetDefaultLook(Hwnd focus);
    Hwnd FirstTabStop() const;
    Hwnd FocusAfterLoss() const;
    void DispatchCommand(int id, int code);
    LResult DispatchNotify(NmHdr& header);

    const DialogTemplate* m_template = nullptr;
    std::unique_ptr<Font> m_font;
    DialogBaseUnits m_units;
    bool m_modal = false;
    bool m_ended = false;  // EndDialog before the modal loop ran
    int m_result = -1;
    int m_defaultId = IDOK;
    Hwnd m_lastFocus;  // restored when the dialog gets the focus back
    std::map<uint32_t, MessageHandler> m_messageHandlers;
    std::map<std::pair<int, int>, CommandHandler> m_commandHandlers;
    std::map<std::pair<int, uint32_t>, NotifyHandler> m_notifyHandlers;
};

// A radio button: a "Button" of the radio kinds, or a control that answers
// WM_GETDLGCODE with DLGC_RADIOBUTTON.
bool IsRadioButton(Hwnd control);
// The radio buttons of the group that starts at first, in template order.
std::vector<Hwnd> RadioGroup(Hwnd first);

}  // namespace platform
