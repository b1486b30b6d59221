/*
 * Turns each drawn picture into a packed DIB with a small colour table. A Quantizer collects a
 * picture's colours and builds a table, a ColorMapper maps pixels to table indices while keeping
 * chosen colours exact, Indices dithers with Floyd-Steinberg error diffusion, and Encode hands the
 * indices and table to EncodePackedDib. The screens share one 256-entry table, and their pressed
 * versions reuse the base indices wherever the drawing is unchanged; every other picture gets a
 * table of its own through EncodeAlone. BuildArtSet gathers all resources in a fixed order, and
 * BmpFile wraps any DIB as a BMP file.
 */
#include "tools/artgen/ArtSet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "platform/gfx/DibEncoder.h"
#include "tools/artgen/ForwardingArt.h"
#include "tools/artgen/CallBackArt.h"
#include "tools/artgen/Quantizer.h"
#include "tools/artgen/SmallPictures.h"
#include "tools/artgen/SubScreen.h"
#include "tools/artgen/TopScreen.h"
#include "tools/artgen/WizardArt.h"

namespace artgen {

using platform::Color;
using platform::Rgb;
using platform::Surface;

namespace {

// Colours that must survive the reduction exactly.
const std::array<Color, 6> kExactColours = {Rgb(0, 0, 0),       Rgb(255, 255, 255), Rgb(192, 192, 192),
                                            Rgb(128, 128, 128), Rgb(64, 64, 64),    Rgb(223, 223, 223)};

// Floyd-Steinberg error diffusion: the small palette would band the soft
// gradients of the buttons otherwise. Exact colours stop the error.
std::vector<uint8_t> Indices(const Surface& picture, ColorMapper& mapper) {
    int width = picture.Width(), height = picture.Height();
    std::vector<uint8_t> indices(size_t(width) * height);
    // Two rows of error, each with a spare column on both sides, so that x - 1 at the left edge
    // and x + 1 at the right edge stay inside the buffer.
    std::vector<std::array<float, 3>> error(size_t(width + 2) * 2);
    // Rows alternate between the two halves by parity, and x = -1 maps to slot 0, x = width to
    // slot width + 1.
    auto carried = [&](int row, int x) -> std::array<float, 3>& { return error[size_t(row & 1) * (width + 2) + x + 1]; };
    for (int y = 0; y < height; ++y) {
        // The next row's half still holds the row before this one, so it is cleared before errors
        // are pushed into it.
        for (int x = -1; x <= width; ++x) carried(y + 1, x) = {0, 0, 0};
        for (int x = 0; x < width; ++x) {
            size_t i = size_t(y) * width + x;
            uint32_t pixel = picture.Data()[i] & 0xFFFFFF;
            // Exact colours are mapped directly: the error carried into them is dropped and none
            // is passed on.
            if (mapper.IsExact(pixel)) {
                indices[i] = mapper.IndexOf(pixel);
                continue;
            }
            int want[3] = {int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF), int(pixel & 0xFF)};
            std::array<float, 3>& e = carried(y, x);
            uint32_t adjusted = 0;
            for (int k = 0; k < 3; ++k) {
                // The carried error is limited to 24 per channel before it is added, then the
                // result is held to 0..255: 250 with error +30 becomes 250 + 24, then 255.
                want[k] = std::clamp(int(std::lround(want[k] + std::clamp(e[k], -24.0f, 24.0f))), 0, 255);
                adjusted = adjusted << 8 | uint32_t(want[k]);
            }
            uint8_t index = mapper.IndexOf(adjusted);
            indices[i] = index;
            Color got = mapper.Table()[index];
            // The error is measured from the adjusted colour, so it includes what was carried in.
            float diff[3] = {float(want[0] - platform::RedOf(got)), float(want[1] - platform::GreenOf(got)),
                             float(want[2] - platform::BlueOf(got))};
            for (int k = 0; k < 3; ++k) {
                // Weights 7, 3, 5 and 1 sixteenths, summing to the whole error; at the right edge
                // the share for x + 1 lands in the spare column and is discarded.
                carried(y, x + 1)[k] += diff[k] * 7 / 16;
                carried(y + 1, x - 1)[k] += diff[k] * 3 / 16;
                carried(y + 1, x)[k] += diff[k] * 5 / 16;
                carried(y + 1, x + 1)[k] += diff[k] * 1 / 16;
            }
        }
    }
    return indices;
}

std::vector<uint8_t> Encode(const std::vector<uint8_t>& indices, const Surface& picture, int bits, uint32_t compression,
                            const std::vector<Color>& table) {
    return platform::EncodePackedDib(indices, picture.Width(), picture.Height(), bits, compression, table);
}

// A pressed picture keeps the base picture's index wherever the two
// drawings agree, so that whatever is copied from it lines up exactly; the
// table entries those pixels do not need are given to the pressed looks,
// unless the pressed picture must keep the base table.
std::vector<uint8_t> EncodePressed(const Surface& base, const std::vector<uint8_t>& baseIndices,
                                   const std::vector<Color>& baseTable, const Surface& pressed, bool ownTable) {
    // Base, pressed and baseIndices must all cover the same pixels, since one index i is used for
    // all three.
    size_t count = baseIndices.size();
    std::vector<bool> changed(count);
    std::set<uint8_t> kept;
    for (size_t i = 0; i < count; ++i) {
        changed[i] = (base.Data()[i] & 0xFFFFFF) != (pressed.Data()[i] & 0xFFFFFF);
        // Every table entry an unchanged pixel uses must keep its colour.
        if (!changed[i]) kept.insert(baseIndices[i]);
    }
    // Entries 0 to 5 are kept too, whether or not any unchanged pixel uses them.
    for (size_t i = 0; i < kExactColours.size(); ++i) kept.insert(uint8_t(i));
    std::vector<uint8_t> freeEntries;
    // Without ownTable no entry is freed, so no extra colours are built and the base table is used
    // as it is.
    for (int i = 0; i < 256 && ownTable; ++i) {
        if (!kept.count(uint8_t(i))) freeEntries.push_back(uint8_t(i));
    }
    Quantizer quantizer;
    // Only the changed pixels feed the quantizer.
    quantizer.Add(pressed, changed);
    std::vector<Color> extra = quantizer.BuildTable(int(freeEntries.size()), {});
    std::vector<Color> table = baseTable;
    for (size_t i = 0; i < freeEntries.size(); ++i) table[freeEntries[i]] = extra[i];
    ColorMapper mapper(table, kExactColours);
    // Every pixel is dithered, then the unchanged ones are overwritten with the base indices, so
    // they match the base picture exactly.
    std::vector<uint8_t> indices = Indices(pressed, mapper);
    for (size_t i = 0; i < count; ++i) {
        if (!changed[i]) indices[i] = baseIndices[i];
    }
    return Encode(indices, pressed, 8, platform::BI_RLE8, table);
}

void AddScreens(std::vector<ArtResource>& out) {
    Surface top = DrawTopView(false), top2 = DrawTopView(true);
    Surface motto = DrawSubScreen(SubScreenKind::Motto, false), motto2 = DrawSubScreen(SubScreenKind::Motto, true);
    Surface sarani = DrawSubScreen(SubScreenKind::Sarani, false), sarani2 = DrawSubScreen(SubScreenKind::Sarani, true);

    // "TOPVIEW", "MOTTO", "SARANI" and "SARANI2" share one table.
    Quantizer shared;
    // SARANI2 is encoded with ownTable false and gets no new entries, so its colours are gathered
    // here into the shared table.
    for (const Surface* s : {&top, &motto, &sarani, &sarani2}) shared.Add(*s);
    std::vector<Color> table = shared.BuildTable(256, kExactColours);
    ColorMapper mapper(table, kExactColours);
    std::vector<uint8_t> topIndices = Indices(top, mapper);
    std::vector<uint8_t> mottoIndices = Indices(motto, mapper);
    // Named resources carry id 0.
    out.push_back({"TOPVIEW", 0, Encode(topIndices, top, 8, platform::BI_RLE8, table)});
    out.push_back({"TOPVIEW2", 0, EncodePressed(top, topIndices, table, top2, true)});
    out.push_back({"MOTTO", 0, Encode(mottoIndices, motto, 8, platform::BI_RLE8, table)});
    out.push_back({"MOTTO2", 0, EncodePressed(motto, mottoIndices, table, motto2, true)});
    std::vector<uint8_t> saraniIndices = Indices(sarani, mapper);
    out.push_back({"SARANI", 0, Encode(saraniIndices, sarani, 8, platform::BI_RLE8, table)});
    out.push_back({"SARANI2", 0, EncodePressed(sarani, saraniIndices, table, sarani2, false)});
}

}  // namespace

std::vector<uint8_t> EncodeAlone(const Surface& picture, int bits, uint32_t compression, Color exact) {
    Quantizer quantizer;
    quantizer.Add(picture);
    std::array<Color, 1> fixed{exact};
    // One exact colour, usually the background; 4 bits give 16 entries and 8 bits give 256.
    ColorMapper mapper(quantizer.BuildTable(1 << bits, fixed), fixed);
    return Encode(Indices(picture, mapper), picture, bits, compression, mapper.Table());
}

// The forwarding dialog's pictures, on the dialog face colour.
static void AddForwardingArt(std::vector<ArtResource>& out) {
    // The face colour is kept exact, so the pictures' background matches the dialog.
    const Color face = platform::GetSysColor(platform::SysColor::Face);
    out.push_back({"", 135, EncodeAlone(DrawDestinationArt(), 8, platform::BI_RLE8, face)});
    out.push_back({"", 136, EncodeAlone(DrawTalkieArt(false), 8, platform::BI_RLE8, face)});
    out.push_back({"", 137, EncodeAlone(DrawTalkieArt(true), 8, platform::BI_RLE8, face)});
    // Nine pictures, ids 206 to 214, each drawing the scene ConfirmSceneOf gives for its id.
    for (int id = 206; id <= 214; ++id) {
        out.push_back({"", id, EncodeAlone(DrawConfirmArt(ConfirmSceneOf(id)), 8, platform::BI_RLE8, face)});
    }
}

std::vector<ArtResource> BuildArtSet() {
    std::vector<ArtResource> out;
    AddScreens(out);
    out.push_back({"", 219, EncodeAlone(DrawAtLogPicture(), 8, platform::BI_RLE8,
                                        platform::GetSysColor(platform::SysColor::Face))});
    const std::pair<int, FigurePose> figures[] = {
        {221, FigurePose::Standing}, {222, FigurePose::Crouching}, {225, FigurePose::Jumping}};
    for (auto [id, pose] : figures) {
        // Uncompressed 16-colour pictures, with the pale background kept exact.
        out.push_back({"", id, EncodeAlone(DrawCreditsFigure(pose), 4, platform::BI_RGB, Rgb(255, 255, 192))});
    }
    // Already encoded; the DIBs are moved into the list.
    for (auto& [id, dib] : BuildWizardArt()) out.push_back({"", id, std::move(dib)});
    AddForwardingArt(out);
    AddCallBackFrames(out);
    return out;
}

std::vector<uint8_t> BmpFile(const std::vector<uint8_t>& dib) {
    platform::PackedDib view(dib);
    // The file header, the DIB header's own size read from its first two bytes (or 40 if the DIB
    // is too short), and four bytes per table entry: a 40-byte header with 256 colours gives 14 +
    // 40 + 1024 = 1078.
    uint32_t offset = 14 + (dib.size() >= 4 ? dib[0] | dib[1] << 8 : 40) + 4 * view.ColorCount();
    uint32_t size = uint32_t(14 + dib.size());
    std::vector<uint8_t> file = {'B', 'M'};
    // File size, two zero reserved 16-bit fields as one word, and the bits offset, each
    // little-endian.
    for (uint32_t v : {size, 0u, offset}) {
        for (int k = 0; k < 4; ++k) file.push_back(uint8_t(v >> (8 * k)));
    }
    file.insert(file.end(), dib.begin(), dib.end());
    return file;
}

}  // namespace artgen
