#include "platform/controls/Controls.h"

#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Static.h"
#include "platform/controls/TabControl.h"
#include "platform/controls/Trackbar.h"
#include "platform/controls/UpDown.h"
#include "platform/ui/WindowApi.h"

namespace platform {

const char* ControlClassName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Button: return "Button";
    case ControlKind::Static: return "Static";
    case ControlKind::Edit: return "Edit";
    case ControlKind::ListBox: return "ListBox";
    case ControlKind::ComboBox: return "ComboBox";
    case ControlKind::TabControl: return "SysTabControl32";
    case ControlKind::Trackbar: return "msctls_trackbar32";
    case ControlKind::UpDown: return "msctls_updown32";
    }
    return "Static";
}

Control* NewControl(ControlKind kind) {
    switch (kind) {
    case ControlKind::Button: return new Button;
    case ControlKind::Static: return new Static;
    case ControlKind::Edit: return new Edit;
    case ControlKind::ListBox: return new ListBox;
    case ControlKind::ComboBox: return new ComboBox;
    case ControlKind::TabControl: return new TabControl;
    case ControlKind::Trackbar: return new Trackbar;
    case ControlKind::UpDown: return new UpDown;
    }
    return nullptr;
}

namespace {

// Group boxes and frames lie around other controls, created before or after
// them: they must let those show and take their clicks. So does a tab
// control around the pages in its display area.
bool DrawsOnlyOutline(const ControlSpec& spec) {
    if (spec.kind == ControlKind::TabControl) return true;
    if (spec.kind == ControlKind::Button) return (spec.style & BS_TYPEMASK) == BS_GROUPBOX;
    if (spec.kind != ControlKind::Static) return false;
    switch (spec.style & SS_TYPEMASK) {
    case SS_BLACKFRAME:
    case SS_GRAYFRAME:
    case SS_WHITEFRAME:
    case SS_ETCHEDFRAME: return true;
    default: return false;
    }
}

}  // namespace

Hwnd CreateControl(Hwnd parent, const ControlSpec& given) {
    if (!IsWindow(parent)) return kNoWindow;
    ControlSpec spec = given;
    if (DrawsOnlyOutline(spec)) spec.exStyle |= WS_EX_TRANSPARENT;
    Control* control = NewControl(spec.kind);
    if (!control) return kNoWindow;
    // A failed creation has already deleted the object.
    if (!control->CreateControl(parent, spec)) return kNoWindow;
    return control->Handle();
}

}  // namespace platform
