#pragma once
// Message boxes: a modal dialog with an icon, the text (CP932, wrapped and
// sized to fit) and the buttons asked for, centred over its owner (the
// screen without one). Enter presses the default button, Esc and the close
// box answer IDCANCEL where there is a Cancel button (IDNO for Yes/No, IDOK
// for a lone OK).
#include <string_view>

#include "platform/controls/ControlMessages.h"
#include "platform/ui/Hwnd.h"

namespace platform {

inline constexpr uint32_t MB_OK = 0x0;
inline constexpr uint32_t MB_OKCANCEL = 0x1;
inline constexpr uint32_t MB_YESNO = 0x4;
inline constexpr uint32_t MB_TYPEMASK = 0xF;
inline constexpr uint32_t MB_ICONERROR = 0x10;  // also MB_ICONHAND, MB_ICONSTOP
inline constexpr uint32_t MB_ICONQUESTION = 0x20;
inline constexpr uint32_t MB_ICONWARNING = 0x30;  // also MB_ICONEXCLAMATION
inline constexpr uint32_t MB_ICONINFORMATION = 0x40;  // also MB_ICONASTERISK
inline constexpr uint32_t MB_ICONMASK = 0xF0;
inline constexpr uint32_t MB_DEFBUTTON2 = 0x100;
inline constexpr uint32_t MB_ICONHAND = MB_ICONERROR;
inline constexpr uint32_t MB_ICONSTOP = MB_ICONERROR;
inline constexpr uint32_t MB_ICONEXCLAMATION = MB_ICONWARNING;
inline constexpr uint32_t MB_ICONASTERISK = MB_ICONINFORMATION;

// The static control that holds the text.
constexpr int kMessageBoxTextId = 0xFFFF;

// Returns IDOK, IDCANCEL, IDYES or IDNO; 0 when the box could not be shown.
int MessageBox(Hwnd owner, std::string_view text, std::string_view caption, uint32_t type = MB_OK);

// Tests and the headless gallery answer boxes through this hook: when set,
// it is called with the box's window once the box is on screen.
void SetMessageBoxShownHook(void (*hook)(Hwnd box));

}  // namespace platform
