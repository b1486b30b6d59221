#pragma once
// Messages, styles and notifications of the standard controls and of dialog
// navigation, with the desktop's numeric values. Control notifications reach
// the parent as WM_COMMAND (wParam: id in the low word, code in the high
// word; lParam: the control's handle) or as WM_NOTIFY (lParam: a pointer to
// an NmHdr, or to a larger record that starts with one).
#include <cstdint>

#include "platform/ui/Messages.h"

namespace platform {

enum : uint32_t {
    WM_NEXTDLGCTL = 0x0028,
    WM_NOTIFY = 0x004E,
    WM_GETDLGCODE = 0x0087,
    WM_CUT = 0x0300,
    WM_COPY = 0x0301,
    WM_PASTE = 0x0302,
    WM_CLEAR = 0x0303,
};

// WM_GETDLGCODE answers: what a control wants of the keyboard, and what it is.
enum : uint32_t {
    DLGC_WANTARROWS = 0x0001,
    DLGC_WANTTAB = 0x0002,
    DLGC_WANTALLKEYS = 0x0004,
    DLGC_HASSETSEL = 0x0008,
    DLGC_DEFPUSHBUTTON = 0x0010,
    DLGC_UNDEFPUSHBUTTON = 0x0020,
    DLGC_RADIOBUTTON = 0x0040,
    DLGC_WANTCHARS = 0x0080,
    DLGC_STATIC = 0x0100,
    DLGC_BUTTON = 0x2000,
};

// Dialog messages.
enum : uint32_t { DM_GETDEFID = 0x0400, DM_SETDEFID = 0x0401 };
constexpr int DC_HASDEFID = 0x534B;

// Standard command ids.
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

struct NmHdr {
    Hwnd hwndFrom;
    uintptr_t idFrom = 0;
    uint32_t code = 0;
};

// ---- Buttons: push buttons, check boxes, radio buttons, group boxes.
enum : uint32_t {
    BS_PUSHBUTTON = 0x0,
    BS_DEFPUSHBUTTON = 0x1,
    BS_CHECKBOX = 0x2,
    BS_AUTOCHECKBOX = 0x3,
    BS_RADIOBUTTON = 0x4,
    BS_3STATE = 0x5,
    BS_AUTO3STATE = 0x6,
    BS_GROUPBOX = 0x7,
    BS_AUTORADIOBUTTON = 0x9,
    BS_TYPEMASK = 0xF,
    BS_LEFTTEXT = 0x20,
    BS_PUSHLIKE = 0x1000,
    BS_MULTILINE = 0x2000,
    BS_NOTIFY = 0x4000,
};
enum : uint32_t {
    BM_GETCHECK = 0x00F0,
    BM_SETCHECK = 0x00F1,
    BM_GETSTATE = 0x00F2,
    BM_SETSTATE = 0x00F3,
    BM_SETSTYLE = 0x00F4,  // wParam: new BS_ type and flags, lParam: redraw
    BM_CLICK = 0x00F5,
};
enum : int { BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2, BST_PUSHED = 4, BST_FOCUS = 8 };
enum : int { BN_CLICKED = 0, BN_DOUBLECLICKED = 5, BN_SETFOCUS = 6, BN_KILLFOCUS = 7 };

// ---- Static controls.
enum : uint32_t {
    SS_LEFT = 0x0,
    SS_CENTER = 0x1,
    SS_RIGHT = 0x2,
    SS_BLACKRECT = 0x4,
    SS_GRAYRECT = 0x5,
    SS_WHITERECT = 0x6,
    SS_BLACKFRAME = 0x7,
    SS_GRAYFRAME = 0x8,
    SS_WHITEFRAME = 0x9,
    SS_SIMPLE = 0xB,
    SS_LEFTNOWORDWRAP = 0xC,
    SS_BITMAP = 0xE,
    SS_ETCHEDFRAME = 0x12,
    SS_TYPEMASK = 0x1F,
    SS_NOPREFIX = 0x80,
    SS_NOTIFY = 0x100,
    SS_CENTERIMAGE = 0x200,
    SS_SUNKEN = 0x1000,
};
// lParam of STM_SETIMAGE: a const PackedDib* that must outlive the control
// (the program's bitmaps are resources); returns the previous one.
enum : uint32_t { STM_SETIMAGE = 0x0172, STM_GETIMAGE = 0x0173 };
enum : int { IMAGE_BITMAP = 0 };
enum : int { STN_CLICKED = 0 };

// ---- Single-line edits.
enum : uint32_t {
    ES_LEFT = 0x0,
    ES_CENTER = 0x1,
    ES_RIGHT = 0x2,
    ES_MULTILINE = 0x4,
    ES_UPPERCASE = 0x8,
    ES_LOWERCASE = 0x10,
    ES_PASSWORD = 0x20,
    ES_AUTOVSCROLL = 0x40,
    ES_AUTOHSCROLL = 0x80,
    ES_NOHIDESEL = 0x100,
    ES_READONLY = 0x800,
    ES_WANTRETURN = 0x1000,
    ES_NUMBER = 0x2000,
};
enum : uint32_t {
    EM_GETSEL = 0x00B0,      // wParam, lParam: int* start, int* end (either may be null)
    EM_SETSEL = 0x00B1,      // wParam start, lParam end; (0, -1) all, (-1, x) none
    EM_REPLACESEL = 0x00C2,  // lParam: const char* CP932, zero-terminated
    EM_LIMITTEXT = 0x00C5,   // wParam: bytes, 0 for the default maximum
    EM_SETREADONLY = 0x00CF,
    EM_GETLIMITTEXT = 0x00D5,
};
enum : int {
    EN_SETFOCUS = 0x0100,
    EN_KILLFOCUS = 0x0200,
    EN_CHANGE = 0x0300,
    EN_UPDATE = 0x0400,
    EN_MAXTEXT = 0x0501,
};

// ---- List boxes. Item texts are CP932. LB_GETTEXT's lParam points to a
// buffer of at least LB_GETTEXTLEN + 1 bytes; prefer ListBoxText().
enum : uint32_t {
    LBS_NOTIFY = 0x0001,
    LBS_SORT = 0x0002,
    LBS_NOREDRAW = 0x0004,
    LBS_MULTIPLESEL = 0x0008,
    LBS_USETABSTOPS = 0x0080,
    LBS_NOINTEGRALHEIGHT = 0x0100,
    LBS_WANTKEYBOARDINPUT = 0x0400,
    LBS_DISABLENOSCROLL = 0x1000,
};
enum : uint32_t {
    LB_ADDSTRING = 0x0180,
    LB_INSERTSTRING = 0x0181,
    LB_DELETESTRING = 0x0182,
    LB_RESETCONTENT = 0x0184,
    LB_SETSEL = 0x0185,
    LB_SETCURSEL = 0x0186,  // wParam index, -1 removes the selection
    LB_GETSEL = 0x0187,
    LB_GETCURSEL = 0x0188,
    LB_GETTEXT = 0x0189,
    LB_GETTEXTLEN = 0x018A,
    LB_GETCOUNT = 0x018B,
    LB_GETTOPINDEX = 0x018E,
    LB_SETTOPINDEX = 0x0197,
    LB_GETITEMHEIGHT = 0x01A1,
};
constexpr LResult LB_ERR = -1;
enum : int { LBN_SELCHANGE = 1, LBN_DBLCLK = 2, LBN_SELCANCEL = 3, LBN_SETFOCUS = 4, LBN_KILLFOCUS = 5 };

// ---- Combo boxes. A template's height includes the dropped-down list.
enum : uint32_t {
    CBS_SIMPLE = 0x1,
    CBS_DROPDOWN = 0x2,
    CBS_DROPDOWNLIST = 0x3,
    CBS_TYPEMASK = 0x3,
    CBS_AUTOHSCROLL = 0x40,
    CBS_SORT = 0x100,
    CBS_HASSTRINGS = 0x200,
    CBS_NOINTEGRALHEIGHT = 0x400,
};
enum : uint32_t {
    CB_GETEDITSEL = 0x0140,
    CB_LIMITTEXT = 0x0141,
    CB_SETEDITSEL = 0x0142,
    CB_ADDSTRING = 0x0143,
    CB_DELETESTRING = 0x0144,
    CB_GETCOUNT = 0x0146,
    CB_GETCURSEL = 0x0147,
    CB_GETLBTEXT = 0x0148,
    CB_GETLBTEXTLEN = 0x0149,
    CB_INSERTSTRING = 0x014A,
    CB_RESETCONTENT = 0x014B,
    CB_FINDSTRING = 0x014C,
    CB_SELECTSTRING = 0x014D,
    CB_SETCURSEL = 0x014E,
    CB_SHOWDROPDOWN = 0x014F,
    CB_GETDROPPEDSTATE = 0x0157,
    CB_FINDSTRINGEXACT = 0x0158,
};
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
enum : uint32_t {
    TCM_GETITEMCOUNT = 0x1304,
    TCM_GETITEM = 0x1305,     // wParam index, lParam TcItem*
    TCM_SETITEM = 0x1306,
    TCM_INSERTITEM = 0x1307,  // wParam index, lParam const TcItem*; returns the index or -1
    TCM_DELETEITEM = 0x1308,
    TCM_DELETEALLITEMS = 0x1309,
    TCM_GETITEMRECT = 0x130A,  // wParam index, lParam Rect*
    TCM_GETCURSEL = 0x130B,
    TCM_SETCURSEL = 0x130C,    // sends no notification
    TCM_ADJUSTRECT = 0x1328,   // wParam 0: window rect to display area; lParam Rect*
};
enum : uint32_t { TCIF_TEXT = 0x1, TCIF_PARAM = 0x8 };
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
enum : uint32_t {
    TBS_AUTOTICKS = 0x1,
    TBS_HORZ = 0x0,
    TBS_VERT = 0x2,
    TBS_TOP = 0x4,
    TBS_LEFT = 0x4,
    TBS_BOTTOM = 0x0,
    TBS_RIGHT = 0x0,
    TBS_BOTH = 0x8,
    TBS_NOTICKS = 0x10,
    TBS_ENABLESELRANGE = 0x20,
    TBS_FIXEDLENGTH = 0x40,
    TBS_NOTHUMB = 0x80,
};
enum : uint32_t {
    TBM_GETPOS = 0x0400,
    TBM_GETRANGEMIN = 0x0401,
    TBM_GETRANGEMAX = 0x0402,
    TBM_SETTIC = 0x0404,
    TBM_SETPOS = 0x0405,       // wParam redraw, lParam position (clamped to the range)
    TBM_SETRANGE = 0x0406,     // wParam redraw, lParam MakeLParam(min, max)
    TBM_SETRANGEMIN = 0x0407,
    TBM_SETRANGEMAX = 0x0408,
    TBM_CLEARTICS = 0x0409,
    TBM_GETNUMTICS = 0x0410,
    TBM_SETTICFREQ = 0x0414,
    TBM_SETPAGESIZE = 0x0415,
    TBM_GETPAGESIZE = 0x0416,
    TBM_SETLINESIZE = 0x0417,
    TBM_GETLINESIZE = 0x0418,
};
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
enum : uint32_t {
    UDS_WRAP = 0x1,
    UDS_SETBUDDYINT = 0x2,
    UDS_ALIGNRIGHT = 0x4,
    UDS_ALIGNLEFT = 0x8,
    UDS_AUTOBUDDY = 0x10,
    UDS_ARROWKEYS = 0x20,
    UDS_HORZ = 0x40,
    UDS_NOTHOUSANDS = 0x80,
};
enum : uint32_t {
    UDM_SETRANGE = 0x0465,  // lParam MakeLParam(max, min): note the order
    UDM_GETRANGE = 0x0466,  // returns MakeLParam(max, min)
    UDM_SETPOS = 0x0467,
    UDM_GETPOS = 0x0468,
    UDM_SETBUDDY = 0x0469,  // wParam: the buddy's handle
    UDM_GETBUDDY = 0x046A,
    UDM_SETRANGE32 = 0x046F,  // wParam min, lParam max
    UDM_GETRANGE32 = 0x0470,  // wParam int* min, lParam int* max
    UDM_SETPOS32 = 0x0471,
    UDM_GETPOS32 = 0x0472,
};
constexpr uint32_t UDN_DELTAPOS = static_cast<uint32_t>(-722);
struct NmUpDown {
    NmHdr hdr;
    int pos = 0;
    int delta = 0;
};
enum : int { SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3, SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5, SB_TOP = 6, SB_BOTTOM = 7, SB_ENDSCROLL = 8 };

}  // namespace platform
