// The rows of the three screens' spots agree with the screens' pictures,
// help texts and setting pages.
#include <gtest/gtest.h>

#include <cstring>

#include "app/pages/SettingPages.h"
#include "app/shell/main/MainWnd.h"
#include "app/shell/main/Spots.h"

using platform::Rect;

namespace {

struct ScreenCase {
    const char* name;
    int screen;
    int pages;  // the setting pages its first spots open; none on the main screen
};

const ScreenCase kScreens[] = {
    {"main screen", SCREEN_TOP, 0},
    {"MOTTO", SCREEN_MOTTO, kMottoPageCount},
    {"SARANI", SCREEN_SARANI, kSaraniPageCount},
};

bool HasText(const CHelpText& text) {
    for (const char* line : text.line) {
        if (std::strlen(line) > 0) return true;
    }
    return false;
}

TEST(SpotTable, EverySpotLiesOnThePictureAndEveryEnabledOneHasItsHelp) {
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.name);
        const ScreenRow& screen = ScreenOf(c.screen);
        const CHelpTextTable* table = screen.spots[0].help.table;
        const bool subScreen = c.screen != SCREEN_TOP;
        const int back = screen.Count() - 1;
        for (int n = 0; n < screen.Count(); ++n) {
            SCOPED_TRACE(n);
            const Rect& rc = screen.spots[n].rect;
            // Each spot names an entry of its screen's one help table.
            EXPECT_EQ(screen.spots[n].help.table, table);
            EXPECT_GE(screen.spots[n].help.entry, 0);
            EXPECT_LT(screen.spots[n].help.entry, table->Count());
            EXPECT_FALSE(rc.IsEmpty());
            EXPECT_EQ(rc.Intersect({0, 0, kClientWidth, kClientHeight}), rc);
            // 戻る has no caption; every other spot that answers shows one.
            const bool isBack = subScreen && n == back;
            if (screen.spots[n].enabled && !isBack) {
                EXPECT_TRUE(HasText(screen.spots[n].help.Text()));
            }
            if (isBack) {
                EXPECT_TRUE(screen.spots[n].enabled);
            }
        }
        // A sub-screen's pages all have a button before 戻る.
        EXPECT_LE(c.pages, subScreen ? back : 0);
    }
}

// Two spots that answer may share at most an edge one pixel wide, so that a
// press never lands on a spot it was not aimed at.
TEST(SpotTable, EnabledSpotsOverlapAtMostAlongAnEdge) {
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.name);
        const ScreenRow& screen = ScreenOf(c.screen);
        for (int a = 0; a < screen.Count(); ++a) {
            for (int b = a + 1; b < screen.Count(); ++b) {
                if (!screen.spots[a].enabled || !screen.spots[b].enabled) continue;
                const Rect both = screen.spots[a].rect.Intersect(screen.spots[b].rect);
                EXPECT_TRUE(both.IsEmpty() || both.Width() <= 1 || both.Height() <= 1) << a << " and " << b;
            }
        }
    }
}

}  // namespace
