/*
 * Decides which cells of a catch page's grid light, and copies them from an overlay bitmap onto
 * the base picture. A choice and the wizard's answers select a flag string, and CellLit reads that
 * string cell by cell. ComposeFrame then blits each lit cell's rectangle from the overlay to the
 * same place in the base, and leaves the rest of the base untouched.
 */
#include "app/wizard/WizardAnimation.h"

#include <cstring>

#include "platform/gfx/Dc.h"

namespace {

// Each column's group takes five characters, so column c, row r sits at index c * 5 + r.
constexpr int kGroupLength = kWizGridRows + 1;  // four digits and a space

// By catch choice: mode not "TEL1 only", mode "TEL1 only".
constexpr const char* kCatchBothFlags[6][2] = {
    {"1010 1100", "1010 0100"}, {"1111 1100", "1111 0100"}, {"1010 1111", "0000 0000"},
    {"1110 1111", "0000 0000"}, {"1011 1100", "1011 0100"}, {"1010 1101", "1010 0101"},
};

// By catch choice: global 1 style 0, global 1 style 1, global 0 style 0,
// global 0 style 1.
constexpr const char* kCatchDialInFlags[4][4] = {
    {"1010 0100 0000 1100", "1010 1100 0000 1100", "1010 0000 0000 1100", "1010 1100 0000 1100"},
    {"1111 0100 0000 1100", "1111 1100 0000 1100", "1111 0000 0000 1100", "1111 1100 0000 1100"},
    {"1010 0101 0000 1111", "1010 1101 0000 1111", "1010 0000 0000 1111", "1010 1111 0000 1111"},
    {"1111 0100 0000 1111", "1111 1100 0000 1111", "1111 0000 0000 1111", "1111 1110 0000 1111"},
};

}  // namespace

platform::Rect WizCellGrid::Cell(int column, int row) const {
    // Example: in CatchBothGrid, Cell(1, 2) has left 73, top 89, right 73 + 50 = 123 and bottom
    // 132.
    return {x[column], y[row], x[column] + width, y[row + 1]};
}

const WizCellGrid& CatchBothGrid() {
    static const WizCellGrid grid{{22, 73}, 50, {13, 47, 89, 132, 173}};
    return grid;
}

const WizCellGrid& CatchDialInGrid() {
    static const WizCellGrid grid{{22, 75, 132, 186}, 52, {29, 62, 104, 146, 189}};
    return grid;
}

WizCellFlags CatchBothFlags(int choice, int mode) {
    // A choice outside 0 to 5 yields null, which CellLit treats as nothing lit. Mode 1 picks the
    // second variant, and every other mode picks the first.
    if (choice < 0 || choice > 5) return nullptr;
    return kCatchBothFlags[choice][mode == 1 ? 1 : 0];
}

WizCellFlags CatchDialInFlags(int choice, int globalCall, int ringStyle) {
    if (choice < 0 || choice > 3) return nullptr;
    // Example: globalCall 0 and ringStyle 1 give 2 + 1 = 3, the fourth string of the row.
    const int variant = (globalCall == 1 ? 0 : 2) + (ringStyle == 0 ? 0 : 1);
    return kCatchDialInFlags[choice][variant];
}

bool CellLit(WizCellFlags flags, int column, int row) {
    if (!flags || row < 0 || row >= kWizGridRows || column < 0) return false;
    const size_t at = static_cast<size_t>(column) * kGroupLength + row;
    // A cell past the end of the string stays unlit. Example: in "1010 1100", column 1, row 1 is
    // index 6, a '1', and row 2 is index 7, a '0'.
    return at < std::strlen(flags) && flags[at] == '1';
}

int OverlayOfPhase(int phase) {
    if (phase <= 0) return 0;
    // Phase 1 shows the first overlay, and every phase from 2 on shows the second.
    return phase == 1 ? 1 : 2;
}

void ComposeFrame(platform::Bitmap& base, platform::Bitmap& overlay, const WizCellGrid& grid, WizCellFlags flags) {
    platform::MemoryDc baseDc;
    platform::MemoryDc overlayDc;
    platform::Bitmap* oldBase = baseDc.SelectBitmap(&base);
    platform::Bitmap* oldOverlay = overlayDc.SelectBitmap(&overlay);
    for (int column = 0; column < grid.Columns(); ++column) {
        for (int row = 0; row < kWizGridRows; ++row) {
            if (!CellLit(flags, column, row)) continue;
            const platform::Rect cell = grid.Cell(column, row);
            baseDc.BitBlt(cell.left, cell.top, cell.Width(), cell.Height(), overlayDc, cell.left, cell.top);
        }
    }
    // Puts back each DC's previous bitmap, so neither bitmap stays selected when the memory DCs
    // are destroyed.
    overlayDc.SelectBitmap(oldOverlay);
    baseDc.SelectBitmap(oldBase);
}
