#pragma once
// Messages, styles and notifications of the standard controls and of dialog
// navigation, with the desktop's numeric values. Control notifications reach
// the parent as WM_COMMAND (wParam: id in the low word, code in the high
// word; lParam: the control's handle) or as WM_NOTIFY (lParam: a pointer to
// an NmHdr, or to a larger record that starts with one).
#include <cstdint>

#include "platform/ui/Messages.h"

namespace platform {

inline constexpr uint32_t WM_NEXTDLGCTL = 0x0028;
inline constexpr uint32_t WM_NOTIFY = 0x004E;
inline constexpr uint32_t WM_GETDLGCODE = 0x0087;
inline constexpr uint32_t WM_CUT = 0x0300;
inline constexpr uint32_t WM_COPY = 0x0301;
inline constexpr uint32_t WM_PASTE = 0x0302;
inline constexpr uint32_t WM_CLEAR = 0x0303;

// WM_GETDLGCODE answers: what a control wants of the keyboard, and what it is.
inline constexpr uint32_t DLGC_WANTARROWS = 0x0001;
inline constexpr uint32_t DLGC_WANTTAB = 0x0002;
inline constexpr uint32_t DLGC_WANTALLKEYS = 0x0004;
inline constexpr uint32_t DLGC_HASSETSEL = 0x0008;
inline constexpr uint32_t DLGC_DEFPUSHBUTTON = 0x0010;
inline constexpr uint32_t DLGC_UNDEFPUSHBUTTON = 0x0020;
inline constexpr uint32_t DLGC_RADIOBUTTON = 0x0040;
inline constexpr uint32_t DLGC_WANTCHARS = 0x0080;
inline constexpr uint32_t DLGC_STATIC = 0x0100;
inline constexpr uint32_t DLGC_BUTTON = 0x2000;

// Dialog messages.
inline constexpr uint32_t DM_GETDEFID = 0x0400;
inline constexpr uint32_t DM_SETDEFID = 0x0401;
constexpr int DC_HASDEFID = 0x534B;

// Standard command ids.
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

struct NmHdr {
    Hwnd hwndFrom;
    uintptr_t idFrom = 0;
    uint32_t code = 0;
};

// ---- Buttons: push buttons, check boxes, radio buttons, group boxes.
inline constexpr uint32_t BS_PUSHBUTTON = 0x0;
inline constexpr uint32_t BS_DEFPUSHBUTTON = 0x1;
inline constexpr uint32_t BS_CHECKBOX = 0x2;
inline constexpr uint32_t BS_AUTOCHECKBOX = 0x3;
inline constexpr uint32_t BS_RADIOBUTTON = 0x4;
inline constexpr uint32_t BS_3STATE = 0x5;
inline constexpr uint32_t BS_AUTO3STATE = 0x6;
inline constexpr uint32_t BS_GROUPBOX = 0x7;
inline constexpr uint32_t BS_AUTORADIOBUTTON = 0x9;
inline constexpr uint32_t BS_TYPEMASK = 0xF;
inline constexpr uint32_t BS_LEFTTEXT = 0x20;
inline constexpr uint32_t BS_PUSHLIKE = 0x1000;
inline constexpr uint32_t BS_MULTILINE = 0x2000;
inline constexpr uint32_t BS_NOTIFY = 0x4000;
inline constexpr uint32_t BM_GETCHECK = 0x00F0;
inline constexpr uint32_t BM_SETCHECK = 0x00F1;
inline constexpr uint32_t BM_GETSTATE = 0x00F2;
inline constexpr uint32_t BM_SETSTATE = 0x00F3;
inline constexpr uint32_t BM_SETSTYLE = 0x00F4;  // wParam: new BS_ type and flags, lParam: redraw
inline constexpr uint32_t BM_CLICK = 0x00F5;
enum : int { BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2, BST_PUSHED = 4, BST_FOCUS = 8 };
enum : int { BN_CLICKED = 0, BN_DOUBLECLICKED = 5, BN_SETFOCUS = 6, BN_KILLFOCUS = 7 };

// ---- Static controls.
inline constexpr uint32_t SS_LEFT = 0x0;
inline constexpr uint32_t SS_CENTER = 0x1;
inline constexpr uint32_t SS_RIGHT = 0x2;
inline constexpr uint32_t SS_BLACKRECT = 0x4;
inline constexpr uint32_t SS_GRAYRECT = 0x5;
inline constexpr uint32_t SS_WHITERECT = 0x6;
inline constexpr uint32_t SS_BLACKFRAME = 0x7;
inline constexpr uint32_t SS_GRAYFRAME = 0x8;
inline constexpr uint32_t SS_WHITEFRAME = 0x9;
inline constexpr uint32_t SS_SIMPLE = 0xB;
inline constexpr uint32_t SS_LEFTNOWORDWRAP = 0xC;
inline constexpr uint32_t SS_BITMAP = 0xE;
inline constexpr uint32_t SS_ETCHEDFRAME = 0x12;
inline constexpr uint32_t SS_TYPEMASK = 0x1F;
inline constexpr uint32_t SS_NOPREFIX = 0x80;
inline constexpr uint32_t SS_NOTIFY = 0x100;
inline constexpr uint32_t SS_CENTERIMAGE = 0x200;
inline constexpr uint32_t SS_SUNKEN = 0x1000;
// lParam of STM_SETIMAGE: a const PackedDib* that must outlive the control
// (the program's bitmaps are resources); returns the previous one.
inline constexpr uint32_t STM_SETIMAGE = 0x0172;
inline constexpr uint32_t STM_GETIMAGE = 0x0173;
enum : int { IMAGE_BITMAP = 0 };
enum : int { STN_CLICKED = 0 };

// ---- Single-line edits.
inline constexpr uint32_t ES_LEFT = 0x0;
inline constexpr uint32_t ES_CENTER = 0x1;
inline constexpr uint32_t ES_RIGHT = 0x2;
inline constexpr uint32_t ES_MULTILINE = 0x4;
inline constexpr uint32_t ES_UPPERCASE = 0x8;
inline constexpr uint32_t ES_LOWERCASE = 0x10;
inline constexpr uint32_t ES_PASSWORD = 0x20;
inline constexpr uint32_t ES_AUTOVSCROLL = 0x40;
inline constexpr uint32_t ES_AUTOHSCROLL = 0x80;
inline constexpr uint32_t ES_NOHIDESEL = 0x100;
inline constexpr uint32_t ES_READONLY = 0x800;
inline constexpr uint32_t ES_WANTRETURN = 0x1000;
inline constexpr uint32_t ES_NUMBER = 0x2000;
inline constexpr uint32_t EM_GETSEL = 0x00B0;  // wParam, lParam: int* start, int* end (either may be null)
inline constexpr uint32_t EM_SETSEL = 0x00B1;  // wParam start, lParam end; (0, -1) all, (-1, x) none
inline constexpr uint32_t EM_REPLACESEL = 0x00C2;  // lParam: const char* CP932, zero-terminated
inline constexpr uint32_t EM_LIMITTEXT = 0x00C5;  // wParam: bytes, 0 for the default maximum
inline constexpr uint32_t EM_SETREADONLY = 0x00CF;
inline constexpr uint32_t EM_GETLIMITTEXT = 0x00D5;
// This platform's own: lParam, a const char* of the single-byte characters
// the user may enter (copied); 0 lets every character in again. Refused
// characters are not entered and the warning sound is given.
inline constexpr uint32_t EM_SETALLOWEDCHARS = WM_USER + 0xF0;
// This platform's own: lParam, a const char* of the single-byte characters
// left out of what the user types or pastes without a sound (copied), such
// as the separators people write in a number; 0 leaves none out. In an edit
// with allowed characters, the full-width forms of ASCII characters, the
// ideographic space and the dashes count as their ASCII characters.
inline constexpr uint32_t EM_SETSKIPPEDCHARS = WM_USER + 0xF1;
// This platform's own: the caret's byte offset (the moving end of the
// selection, which EM_GETSEL does not tell).
inline constexpr uint32_t EM_GETCARETPOS = WM_USER + 0xF2;
enum : int {
    EN_SETFOCUS = 0x0100,
    EN_KILLFOCUS = 0x0200,
    EN_CHANGE = 0x0300,
    EN_UPDATE = 0x0400,
    EN_MAXTEXT = 0x0501,
};

// ---- List boxes. Item texts are CP932. LB_GETTEXT's lParam points to a
// buffer of at least LB_GETTEXTLEN + 1 bytes; prefer ListBoxText().
inline constexpr uint32_t LBS_NOTIFY = 0x0001;
inline constexpr uint32_t LBS_SORT = 0x0002;
inline constexpr uint32_t LBS_NOREDRAW = 0x0004;
inline constexpr uint32_t LBS_MULTIPLESEL = 0x0008;
inline constexpr uint32_t LBS_USETABSTOPS = 0x0080;
inline constexpr uint32_t LBS_NOINTEGRALHEIGHT = 0x0100;
inline constexpr uint32_t LBS_WANTKEYBOARDINPUT = 0x0400;
inline constexpr uint32_t LBS_DISABLENOSCROLL = 0x1000;
inline constexpr uint32_t LB_ADDSTRING = 0x0180;
inline constexpr uint32_t LB_INSERTSTRING = 0x0181;
inline constexpr uint32_t LB_DELETESTRING = 0x0182;
inline constexpr uint32_t LB_RESETCONTENT = 0x0184;
inline constexpr uint32_t LB_SETSEL = 0x0185;
inline constexpr uint32_t LB_SETCURSEL = 0x0186;  // wParam index, -1 removes the selection
inline constexpr uint32_t LB_GETSEL = 0x0187;
inline constexpr uint32_t LB_GETCURSEL = 0x0188;
inline constexpr uint32_t LB_GETTEXT = 0x0189;
inline constexpr uint32_t LB_GETTEXTLEN = 0x018A;
inline constexpr uint32_t LB_GETCOUNT = 0x018B;
inline constexpr uint32_t LB_GETTOPINDEX = 0x018E;
inline constexpr uint32_t LB_SETTOPINDEX = 0x0197;
inline constexpr uint32_t LB_GETITEMHEIGHT = 0x01A1;
constexpr LResult LB_ERR = -1;
enum : int { LBN_SELCHANGE = 1, LBN_DBLCLK = 2, LBN_SELCANCEL = 3, LBN_SETFOCUS = 4, LBN_KILLFOCUS = 5 };

// ---- Combo boxes. A template's height includes the dropped-down list.
inline constexpr uint32_t CBS_SIMPLE = 0x1;
inline constexpr uint32_t CBS_DROPDOWN = 0x2;
inline constexpr uint32_t CBS_DROPDOWNLIST = 0x3;
inline constexpr uint32_t CBS_TYPEMASK = 0x3;
inline constexpr uint32_t CBS_AUTOHSCROLL = 0x40;
inline constexpr uint32_t CBS_SORT = 0x100;
inline constexpr uint32_t CBS_HASSTRINGS = 0x200;
inline constexpr uint32_t CBS_NOINTEGRALHEIGHT = 0x400;
inline constexpr uint32_t CB_GETEDITSEL = 0x0140;
inline constexpr uint32_t CB_LIMITTEXT = 0x0141;
inline constexpr uint32_t CB_SETEDITSEL = 0x0142;
inline constexpr uint32_t CB_ADDSTRING = 0x0143;
inline constexpr uint32_t CB_DELETESTRING = 0x0144;
inline constexpr uint32_t CB_GETCOUNT = 0x0146;
inline constexpr uint32_t CB_GETCURSEL = 0x0147;
inline constexpr uint32_t CB_GETLBTEXT = 0x0148;
inline constexpr uint32_t CB_GETLBTEXTLEN = 0x0149;
inline constexpr uint32_t CB_INSERTSTRING = 0x014A;
inline constexpr uint32_t CB_RESETCONTENT = 0x014B;
inline constexpr uint32_t CB_FINDSTRING = 0x014C;
inline constexpr uint32_t CB_SELECTSTRING = 0x014D;
inline constexpr uint32_t CB_SETCURSEL = 0x014E;
inline constexpr uint32_t CB_SHOWDROPDOWN = 0x014F;
inline constexpr uint32_t CB_GETDROPPEDSTATE = 0x0157;
inline constexpr uint32_t CB_FINDSTRINGEXACT = 0x0158;
constexpr LResult CB_ERR = -1;
enum : int {
    CBN_SELCHANGE = 1,
    CBN_DBLCLK = 2,
    CBN_SETFOCUS = 3,
    CBN_KILLFOCUS = 4,
    CBN_EDITCHANGE = 5,
    CBN_EDITUPDATE = 6,
    CBN_DROPDOWN = 7,
    CBN_CLOSEUP = 8,
    CBN_SELENDOK = 9,
    CBN_SELENDCANCEL = 10,
};

// ---- Tab controls.
inline constexpr uint32_t TCM_GETITEMCOUNT = 0x1304;
inline constexpr uint32_t TCM_GETITEM = 0x1305;  // wParam index, lParam TcItem*
inline constexpr uint32_t TCM_SETITEM = 0x1306;
inline constexpr uint32_t TCM_INSERTITEM = 0x1307;  // wParam index, lParam const TcItem*; returns the index or -1
inline constexpr uint32_t TCM_DELETEITEM = 0x1308;
inline constexpr uint32_t TCM_DELETEALLITEMS = 0x1309;
inline constexpr uint32_t TCM_GETITEMRECT = 0x130A;  // wParam index, lParam Rect*
inline constexpr uint32_t TCM_GETCURSEL = 0x130B;
inline constexpr uint32_t TCM_SETCURSEL = 0x130C;  // sends no notification
inline constexpr uint32_t TCM_ADJUSTRECT = 0x1328;  // wParam 0: window rect to display area; lParam Rect*
inline constexpr uint32_t TCIF_TEXT = 0x1;
inline constexpr uint32_t TCIF_PARAM = 0x8;
struct TcItem {
    uint32_t mask = 0;
    const char* text = nullptr;  // CP932; TCM_GETITEM copies into textBuffer
    char* textBuffer = nullptr;
    int textMax = 0;
    LParam param = 0;
};
constexpr uint32_t TCN_SELCHANGE = static_cast<uint32_t>(-551);
constexpr uint32_t TCN_SELCHANGING = static_cast<uint32_t>(-552);  // nonzero answer refuses

// ---- Trackbars. They report to the parent with WM_HSCROLL (horizontal) or
// WM_VSCROLL (vertical): wParam's low word a TB_ code, high word the
// position for TB_THUMBTRACK and TB_THUMBPOSITION; lParam the handle.
inline constexpr uint32_t TBS_AUTOTICKS = 0x1;
inline constexpr uint32_t TBS_HORZ = 0x0;
inline constexpr uint32_t TBS_VERT = 0x2;
inline constexpr uint32_t TBS_TOP = 0x4;
inline constexpr uint32_t TBS_LEFT = 0x4;
inline constexpr uint32_t TBS_BOTTOM = 0x0;
inline constexpr uint32_t TBS_RIGHT = 0x0;
inline constexpr uint32_t TBS_BOTH = 0x8;
inline constexpr uint32_t TBS_NOTICKS = 0x10;
inline constexpr uint32_t TBS_ENABLESELRANGE = 0x20;
inline constexpr uint32_t TBS_FIXEDLENGTH = 0x40;
inline constexpr uint32_t TBS_NOTHUMB = 0x80;
inline constexpr uint32_t TBM_GETPOS = 0x0400;
inline constexpr uint32_t TBM_GETRANGEMIN = 0x0401;
inline constexpr uint32_t TBM_GETRANGEMAX = 0x0402;
inline constexpr uint32_t TBM_SETTIC = 0x0404;
inline constexpr uint32_t TBM_SETPOS = 0x0405;  // wParam redraw, lParam position (clamped to the range)
inline constexpr uint32_t TBM_SETRANGE = 0x0406;  // wParam redraw, lParam MakeLParam(min, max)
inline constexpr uint32_t TBM_SETRANGEMIN = 0x0407;
inline constexpr uint32_t TBM_SETRANGEMAX = 0x0408;
inline constexpr uint32_t TBM_CLEARTICS = 0x0409;
inline constexpr uint32_t TBM_GETNUMTICS = 0x0410;
inline constexpr uint32_t TBM_SETTICFREQ = 0x0414;
inline constexpr uint32_t TBM_SETPAGESIZE = 0x0415;
inline constexpr uint32_t TBM_GETPAGESIZE = 0x0416;
inline constexpr uint32_t TBM_SETLINESIZE = 0x0417;
inline constexpr uint32_t TBM_GETLINESIZE = 0x0418;
enum : int {
    TB_LINEUP = 0,
    TB_LINEDOWN = 1,
    TB_PAGEUP = 2,
    TB_PAGEDOWN = 3,
    TB_THUMBPOSITION = 4,
    TB_THUMBTRACK = 5,
    TB_TOP = 6,
    TB_BOTTOM = 7,
    TB_ENDTRACK = 8,
};

// ---- Up-down controls. Before each change the parent gets WM_NOTIFY with
// an NmUpDown; a nonzero answer refuses the change. After it, the parent
// gets WM_VSCROLL (WM_HSCROLL with UDS_HORZ) with SB_THUMBPOSITION and the
// new position in the high word.
inline constexpr uint32_t UDS_WRAP = 0x1;
inline constexpr uint32_t UDS_SETBUDDYINT = 0x2;
inline constexpr uint32_t UDS_ALIGNRIGHT = 0x4;
inline constexpr uint32_t UDS_ALIGNLEFT = 0x8;
inline constexpr uint32_t UDS_AUTOBUDDY = 0x10;
inline constexpr uint32_t UDS_ARROWKEYS = 0x20;
inline constexpr uint32_t UDS_HORZ = 0x40;
inline constexpr uint32_t UDS_NOTHOUSANDS = 0x80;
inline constexpr uint32_t UDM_SETRANGE = 0x0465;  // lParam MakeLParam(max, min): note the order
inline constexpr uint32_t UDM_GETRANGE = 0x0466;  // returns MakeLParam(max, min)
inline constexpr uint32_t UDM_SETPOS = 0x0467;
inline constexpr uint32_t UDM_GETPOS = 0x0468;
inline constexpr uint32_t UDM_SETBUDDY = 0x0469;  // wParam: the buddy's handle
inline constexpr uint32_t UDM_GETBUDDY = 0x046A;
inline constexpr uint32_t UDM_SETRANGE32 = 0x046F;  // wParam min, lParam max
inline constexpr uint32_t UDM_GETRANGE32 = 0x0470;  // wParam int* min, lParam int* max
inline constexpr uint32_t UDM_SETPOS32 = 0x0471;
inline constexpr uint32_t UDM_GETPOS32 = 0x0472;
constexpr uint32_t UDN_DELTAPOS = static_cast<uint32_t>(-722);
struct NmUpDown {
    NmHdr hdr;
    int pos = 0;
    int delta = 0;
};
enum : int { SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3, SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5, SB_TOP = 6, SB_BOTTOM = 7, SB_ENDSCROLL = 8 };

}  // namespace platform
