#pragma once
// The hover-help texts of the main screen's spots and the caption texts of
// the pages of the two sub-screens: four CP932 lines per entry, each at most
// 99 bytes; an empty line is "".
constexpr int kHelpLineCount = 4;
constexpr int kHelpLineSize = 100;

struct CHelpText {
    const char* line[kHelpLineCount];
};

class CHelpTextTable {
public:
    constexpr CHelpTextTable(int nTable, int nCount) : m_nTable(nTable), m_nCount(nCount) {}
    int Count() const { return m_nCount; }
    // Entry n; an entry of four empty lines when n is out of range.
    const CHelpText& operator[](int n) const;

private:
    int m_nTable;
    int m_nCount;
};

// By main-screen spot, 17 entries.
extern const CHelpTextTable BalloonTextTable;
// By MOTTO spot, 13 entries; 12 (the back button) is empty.
extern const CHelpTextTable MottoCaptionTable;
// By SARANI spot, 10 entries; 6 to 9 are empty.
extern const CHelpTextTable SaraniCaptionTable;

// A help text by name: its table and its entry there.
struct HelpRef {
    const CHelpTextTable* table;
    int entry;

    const CHelpText& Text() const { return (*table)[entry]; }
};

// The balloons of the main screen's spots.
namespace balloon_text {
constexpr HelpRef kInitialSetup{&BalloonTextTable, 0};
constexpr HelpRef kMotto{&BalloonTextTable, 1};
constexpr HelpRef kSarani{&BalloonTextTable, 2};
constexpr HelpRef kForwarding{&BalloonTextTable, 3};
constexpr HelpRef kRelay{&BalloonTextTable, 4};
constexpr HelpRef kCallBack{&BalloonTextTable, 5};
constexpr HelpRef kToggleForwarding{&BalloonTextTable, 6};
constexpr HelpRef kToggleRelay{&BalloonTextTable, 7};
constexpr HelpRef kToggleCallBack{&BalloonTextTable, 8};
constexpr HelpRef kSpeedDial{&BalloonTextTable, 9};
constexpr HelpRef kHistoryViewer{&BalloonTextTable, 10};
constexpr HelpRef kDateTime{&BalloonTextTable, 11};
constexpr HelpRef kAlarm{&BalloonTextTable, 12};
constexpr HelpRef kBalloonHelp{&BalloonTextTable, 13};
constexpr HelpRef kSettingsList{&BalloonTextTable, 14};
constexpr HelpRef kExit{&BalloonTextTable, 15};
constexpr HelpRef kNone{&BalloonTextTable, 16};
}  // namespace balloon_text

// The captions of the もっと設定 pages.
namespace motto_caption {
constexpr HelpRef kSubAddress{&MottoCaptionTable, 0};
constexpr HelpRef kInlineBell{&MottoCaptionTable, 1};
constexpr HelpRef kFaxMukodou{&MottoCaptionTable, 2};
constexpr HelpRef kHassinnsyaNo{&MottoCaptionTable, 3};
constexpr HelpRef kHistory{&MottoCaptionTable, 4};
constexpr HelpRef kDialFinishTimer{&MottoCaptionTable, 5};
constexpr HelpRef kTonePalse{&MottoCaptionTable, 6};
constexpr HelpRef kPrivateCall{&MottoCaptionTable, 7};
constexpr HelpRef kSikibetuTyakusinn{&MottoCaptionTable, 8};
constexpr HelpRef kGijiNariwake{&MottoCaptionTable, 9};
constexpr HelpRef kAlfaLcr{&MottoCaptionTable, 10};
constexpr HelpRef kLcdLight{&MottoCaptionTable, 11};
constexpr HelpRef kNone{&MottoCaptionTable, 12};
}  // namespace motto_caption

// The captions of the さらに設定 pages; the buttons with no page have none.
namespace sarani_caption {
constexpr HelpRef kKisyu{&SaraniCaptionTable, 0};
constexpr HelpRef kHook{&SaraniCaptionTable, 1};
constexpr HelpRef kTalkVolume{&SaraniCaptionTable, 2};
constexpr HelpRef kLocalDisConnect{&SaraniCaptionTable, 3};
constexpr HelpRef kBellFrequence{&SaraniCaptionTable, 4};
constexpr HelpRef kHookTime{&SaraniCaptionTable, 5};
constexpr HelpRef kNone6{&SaraniCaptionTable, 6};
constexpr HelpRef kNone7{&SaraniCaptionTable, 7};
constexpr HelpRef kNone8{&SaraniCaptionTable, 8};
constexpr HelpRef kNone9{&SaraniCaptionTable, 9};
}  // namespace sarani_caption
