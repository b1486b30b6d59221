// The catch pages' animation on the virtual clock: at every phase the frame
// shows the base picture with exactly the cells of the flag table copied
// from the overlay of that phase; a hidden page neither moves nor draws.
#include "platform/ui/WindowApi.h"
#include "platform/ui/headless/Headless.h"
#include "res/dialogs/WizardControlIds.h"
#include "tests/app/wizard/WizardFixture.h"
#include "app/wizard/WizardAnimation.h"

namespace {

namespace ids = res::wizard_ids;
using platform::Hwnd;
using platform::Rect;
using platform::Surface;

struct AnimatedPictures {
    const char* base;
    const char* overlays[2];
};
const AnimatedPictures kCatchBothPictures{"#175", {"#177", "#176"}};
const AnimatedPictures kCatchDialInPictures{"#172", {"#174", "#229"}};

// The overlay a phase shows: none at 0, the first at 1, the second at 2
// and 3.
int OverlayShownIn(int phase) { return phase == 0 ? 0 : phase == 1 ? 1 : 2; }

// Lit cells as the tables write them: four digits per column, rows 0 to 3,
// columns separated by spaces.
bool Lit(const std::string& flags, int column, int row) {
    const size_t at = static_cast<size_t>(column) * 5 + row;
    return at < flags.size() && flags[at] == '1';
}

// Whether the frame shows the expected picture of a phase: inside its
// border, each pixel of a lit cell from the phase's overlay, every other
// pixel from the base.
bool FrameShowsPhase(const Surface& frame, const AnimatedPictures& pictures, const WizCellGrid& grid,
                     const std::string& flags, int phase, std::string* where) {
    const int overlay = OverlayShownIn(phase);
    for (int y = 1; y < frame.Height() - 1; ++y) {
        for (int x = 1; x < frame.Width() - 1; ++x) {
            const char* source = pictures.base;
            for (int column = 0; column < grid.Columns() && overlay != 0; ++column) {
                for (int row = 0; row < kWizGridRows; ++row) {
                    if (Lit(flags, column, row) && grid.Cell(column, row).Contains({x, y})) {
                        source = pictures.overlays[overlay - 1];
                    }
                }
            }
            if (frame.PixelAt(x, y) != Picture(source).Pixels().PixelAt(x, y)) {
                *where = "pixel " + std::to_string(x) + "," + std::to_string(y) + " is not from " + source;
                return false;
            }
        }
    }
    return true;
}

// Every cell of the grid looks different in each overlay than in the base,
// so a cell lit or not is seen in the picture.
void ExpectOverlaysMarkEveryVisibleCell(const AnimatedPictures& pictures, const WizCellGrid& grid, const Surface& frame) {
    for (const char* overlay : pictures.overlays) {
        for (int column = 0; column < grid.Columns(); ++column) {
            for (int row = 0; row < kWizGridRows; ++row) {
                const Rect cell = grid.Cell(column, row).Intersect({1, 1, frame.Width() - 1, frame.Height() - 1});
                bool differs = false;
                for (int y = cell.top; y < cell.bottom && !differs; ++y) {
                    for (int x = cell.left; x < cell.right && !differs; ++x) {
                        differs = Picture(overlay).Pixels().PixelAt(x, y) != Picture(pictures.base).Pixels().PixelAt(x, y);
                    }
                }
                EXPECT_TRUE(differs) << overlay << " column " << column << " row " << row;
            }
        }
    }
}

// Lets virtual time pass and the timers' work be done.
void Wait(uint64_t ms) {
    platform::headless::AdvanceClock(ms);
    platform::headless::RunUntilIdle();
}

class WizardAnimation : public WizardTest {
protected:
    // Runs the animation for a full cycle and a half and checks each
    // frame; returns the phases seen.
    std::vector<int> CheckCycle(CWizAnimatedPage& page, const AnimatedPictures& pictures, const std::string& flags) {
        std::vector<int> phases;
        const Hwnd frame = platform::GetDlgItem(page.Handle(), ids::kAnimationFrame);
        int lastDrawn = page.m_nPhase;
        for (int tick = 0; tick <= 9; ++tick) {
            if (tick > 0) Wait(100);
            phases.push_back(page.m_nPhase);
            if (page.m_nPhase <= 3) lastDrawn = page.m_nPhase;
            std::string where;
            EXPECT_TRUE(FrameShowsPhase(platform::headless::ClientImage(frame), pictures, page.Grid(), flags, lastDrawn,
                                        &where))
                << "phase " << page.m_nPhase << ": " << where;
        }
        return phases;
    }
};

TEST_F(WizardAnimation, CatchBothLightsTheCellsOfItsTable) {
    Start();
    const struct {
        int mode, choice;
        const char* lit;
    } cases[] = {{WIZ_RING_BOTH, 0, "1010 1100"},
                 {WIZ_RING_TEL1, 1, "1111 0100"},
                 {WIZ_RING_TEL2_LATER, 3, "1110 1111"},
                 {WIZ_RING_BOTH, 4, "1011 1100"},
                 {WIZ_RING_TEL1, 5, "1010 0101"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " choice " + std::to_string(c.choice));
        ASSERT_TRUE(RunWizard([&](CSetupWizard& w) {
            ClickDialogItem(w.m_pageDialIn.Handle(), ids::dial_in::kRows[0]);
            Next(w);
            ClickDialogItem(w.m_pagePorts.Handle(), ids::ports::kRows[2]);
            Next(w);
            ClickDialogItem(w.m_pageBothIdle.Handle(), ids::both_idle::kRows[c.mode]);
            Next(w);
            ClickDialogItem(w.m_pageCatchBoth.Handle(), ids::catch_both::kRows[c.choice]);
            const Surface frame =
                platform::headless::ClientImage(platform::GetDlgItem(w.m_pageCatchBoth.Handle(), ids::kAnimationFrame));
            ExpectOverlaysMarkEveryVisibleCell(kCatchBothPictures, CatchBothGrid(), frame);
            const std::vector<int> phases = CheckCycle(w.m_pageCatchBoth, kCatchBothPictures, c.lit);
            EXPECT_EQ(phases.size(), 10u);
            for (size_t i = 1; i < phases.size(); ++i) EXPECT_EQ(phases[i], (phases[i - 1] + 1) % 6);
            Cancel(w);
        }));
    }
}

// Choice "いれない" while both ring at once: phases 1 to 3 light TEL1 in rows
// 0 and 2 and TEL2 in rows 0 and 1, as the flag table says.
TEST_F(WizardAnimation, TheTableOfNoCatchLightsTheIdlePorts) {
    EXPECT_TRUE(CellLit(CatchBothFlags(0, WIZ_RING_BOTH), 0, 0));
    EXPECT_FALSE(CellLit(CatchBothFlags(0, WIZ_RING_BOTH), 0, 1));
    EXPECT_TRUE(CellLit(CatchBothFlags(0, WIZ_RING_BOTH), 0, 2));
    EXPECT_FALSE(CellLit(CatchBothFlags(0, WIZ_RING_BOTH), 0, 3));
    EXPECT_TRUE(CellLit(CatchBothFlags(0, WIZ_RING_BOTH), 1, 0));
    EXPECT_TRUE(CellLit(CatchBothFlags(0, WIZ_RING_BOTH), 1, 1));
    EXPECT_FALSE(CellLit(CatchBothFlags(0, WIZ_RING_BOTH), 1, 2));
    for (int column = 0; column < 2; ++column) {
        for (int row = 0; row < kWizGridRows; ++row) {
            EXPECT_FALSE(CellLit(CatchBothFlags(2, WIZ_RING_TEL1), column, row));
            EXPECT_FALSE(CellLit(CatchBothFlags(3, WIZ_RING_TEL1), column, row));
            EXPECT_FALSE(CellLit(CatchBothFlags(6, WIZ_RING_BOTH), column, row));
        }
    }
    // Global call, ring style 0, catch to TEL2: the additional number's
    // TEL1 column never lights.
    for (int row = 0; row < kWizGridRows; ++row) EXPECT_FALSE(CellLit(CatchDialInFlags(2, 1, 0), 2, row));
}

TEST_F(WizardAnimation, CatchDialInLightsTheCellsOfItsTable) {
    Start();
    const struct {
        int global, style, choice;
        const char* lit;
    } cases[] = {{1, 0, 2, "1010 0101 0000 1111"},
                 {1, 1, 0, "1010 1100 0000 1100"},
                 {0, 0, 3, "1111 0000 0000 1111"},
                 {0, 1, 1, "1111 1100 0000 1100"},
                 {0, 1, 3, "1111 1110 0000 1111"}};
    for (const auto& c : cases) {
        SCOPED_TRACE("global " + std::to_string(c.global) + " style " + std::to_string(c.style) + " choice " +
                     std::to_string(c.choice));
        ASSERT_TRUE(RunWizard([&](CSetupWizard& w) {
            const Hwnd dialIn = w.m_pageDialIn.Handle();
            ClickDialogItem(dialIn, ids::dial_in::kRows[1]);
            if (Checked(dialIn, ids::dial_in::kGlobalCheck) != (c.global == 1)) {
                ClickDialogItem(dialIn, ids::dial_in::kGlobalCheck);
            }
            Next(w);
            ClickDialogItem(w.m_pageRingStyle.Handle(), ids::ring_style::kRows[c.style]);
            Next(w);
            ClickDialogItem(w.m_pageCatchDialIn.Handle(), ids::catch_dial_in::kRows[c.choice]);
            const Surface frame = platform::headless::ClientImage(
                platform::GetDlgItem(w.m_pageCatchDialIn.Handle(), ids::kAnimationFrame));
            ExpectOverlaysMarkEveryVisibleCell(kCatchDialInPictures, CatchDialInGrid(), frame);
            CheckCycle(w.m_pageCatchDialIn, kCatchDialInPictures, c.lit);
            Cancel(w);
        }));
    }
}

TEST_F(WizardAnimation, AHiddenPageStopsAndResumesWhereItStopped) {
    Start();
    std::vector<int> phases;
    ASSERT_TRUE(RunWizard([&](CSetupWizard& w) {
        ClickDialogItem(w.m_pageDialIn.Handle(), ids::dial_in::kRows[0]);
        Next(w);
        ClickDialogItem(w.m_pagePorts.Handle(), ids::ports::kRows[2]);
        Next(w);
        Wait(1000);
        phases.push_back(w.m_pageCatchBoth.m_nPhase);
        Next(w);
        Wait(200);
        phases.push_back(w.m_pageCatchBoth.m_nPhase);
        Back(w);
        const Hwnd frame = platform::GetDlgItem(w.m_pageCatchBoth.Handle(), ids::kAnimationFrame);
        const Surface before = platform::headless::ClientImage(frame);
        Wait(1000);
        phases.push_back(w.m_pageCatchBoth.m_nPhase);
        EXPECT_TRUE(SamePixels(before, platform::headless::ClientImage(frame)));
        Next(w);
        Wait(100);
        phases.push_back(w.m_pageCatchBoth.m_nPhase);
        Cancel(w);
    }));
    EXPECT_EQ(phases, (std::vector<int>{0, 2, 2, 3}));
}

}  // namespace
