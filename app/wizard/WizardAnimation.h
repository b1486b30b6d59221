#pragma once
// The animation of the catch pages: a grid of telephone situations (rows:
// both idle, TEL1 busy, TEL2 busy, both busy; columns: the ports) in which
// the cells that ring or get the call-waiting tone for the current choice
// blink. A frame is the base picture with the lit cells copied from the
// overlay of its phase.
#include <array>
#include <vector>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Geometry.h"

inline constexpr int kWizGridRows = 4;
// Phases 0 to 5; 1 to 3 show the overlays, 4 and 5 keep the last frame.
inline constexpr int kWizPhaseCount = 6;

// Cells in bitmap pixels: column k, row r spans x from x[k] to x[k] +
// width and y from y[r] to y[r + 1].
struct WizCellGrid {
    std::vector<int> x;
    int width;
    std::array<int, kWizGridRows + 1> y;

    int Columns() const { return static_cast<int>(x.size()); }
    platform::Rect Cell(int column, int row) const;
};

const WizCellGrid& CatchBothGrid();    // 175: TEL1, TEL2
const WizCellGrid& CatchDialInGrid();  // 181: TEL1, TEL2 of the subscriber number, then of the additional number

// Which cells light: one group of four digits per column, rows 0 to 3,
// groups separated by a space. Null lights nothing.
using WizCellFlags = const char*;
WizCellFlags CatchBothFlags(int choice, int mode);
WizCellFlags CatchDialInFlags(int choice, int globalCall, int ringStyle);
bool CellLit(WizCellFlags flags, int column, int row);

// The overlay shown in a phase: 0 none, 1 the first, 2 the second.
int OverlayOfPhase(int phase);

// Copies the lit cells of the overlay onto the base.
void ComposeFrame(platform::Bitmap& base, platform::Bitmap& overlay, const WizCellGrid& grid, WizCellFlags flags);
