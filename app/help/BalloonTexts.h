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
