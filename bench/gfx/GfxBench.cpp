// Drawing costs that the screens depend on: a whole 630 x 440 RLE8 picture
// against a plain copy of as many 32-bit pixels, and a line of Japanese text.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/gfx/Dc.h"
#include "platform/gfx/DibEncoder.h"
#include "platform/text/Cp932.h"

using namespace platform;

namespace {

// Every benchmark here uses this picture size. The decoding benchmarks and the plain copy count
// 630 * 440 = 277200 pixels as items per iteration, so their rates can be compared directly.
constexpr int kWidth = 630;
constexpr int kHeight = 440;

// A screen-like picture: a grained wooden background (many short runs and
// literal stretches) with a flat framed panel and shaded buttons.
std::vector<uint8_t> ScreenPicture(bool grained) {
    // The palette has 64 + 64 + 128 = 256 entries. Every index the picture uses has a colour:
    // 0..63 for the background, 64..127 for the panel and 128..255 for the buttons.
    std::vector<Color> palette;
    for (int i = 0; i < 64; ++i) palette.push_back(Rgb(120 + i, 70 + i / 2, 30 + i / 4));  // wood
    for (int i = 0; i < 64; ++i) palette.push_back(Rgb(150 + i, 150 + i, 160 + i));      // panel shading
    for (int i = 0; i < 128; ++i) palette.push_back(Rgb(i * 2, 255 - i, 128));
    std::vector<uint8_t> px(static_cast<size_t>(kWidth) * kHeight);
    uint32_t seed = 12345;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The background value follows a wavy pattern of about 12..52. The grain adds -3..+2
            // to it, so the clamp below keeps it inside the 64 wood entries.
            int v = static_cast<int>(32 + 20 * std::sin(y / 7.0 + std::sin(x / 50.0) * 2));
            if (grained) {
                // This is a fixed-seed linear congruential step that wraps modulo 2^32. Each call
                // draws the same grain, so rle_bytes and the timings stay comparable between runs.
                seed = seed * 1103515245 + 12345;
                // Roughly one pixel in five is nudged by (seed >> 20) % 6 - 3, that is -3..+2.
                // This breaks the long runs into short runs and literal stretches.
                if ((seed >> 16) % 5 == 0) v += static_cast<int>((seed >> 20) % 6) - 3;
            } else {
                // The flat picture rounds down to a multiple of 8, for example 45 becomes 40, so
                // neighbouring pixels share a value and form long runs.
                v = v / 8 * 8;
            }
            uint8_t index = static_cast<uint8_t>(std::clamp(v, 0, 63));
            // The panel is columns 30..599 and rows 40..319. Its index depends only on the row,
            // from 64 at y = 40 to 64 + 279 * 63 / 280 = 126 at y = 319, so each panel row is one
            // run.
            if (x >= 30 && x < 600 && y >= 40 && y < 320) index = static_cast<uint8_t>(64 + (y - 40) * 63 / 280);
            // The button is drawn over the panel. Its index changes every second column, from 128
            // at x = 41 to 231 at x = 247, which gives runs of two pixels.
            if (x >= 41 && x < 248 && y >= 54 && y < 139) index = static_cast<uint8_t>(128 + (x - 41) / 2);
            px[static_cast<size_t>(y) * kWidth + x] = index;
        }
    }
    return EncodePackedDib(px, kWidth, kHeight, 8, BI_RLE8, palette);
}

void DecodeAndDraw(benchmark::State& state, bool grained) {
    // The picture is built and encoded before the loop, so only decoding and drawing are timed.
    std::vector<uint8_t> data = ScreenPicture(grained);
    PackedDib dib(data);
    Bitmap back(kWidth, kHeight);
    MemoryDc dc;
    dc.SelectBitmap(&back);
    for (auto _ : state) {
        // Source and destination have the same size, so the draw decodes the whole RLE8 stream
        // with no scaling.
        dc.StretchDIBits(0, 0, kWidth, kHeight, 0, 0, kWidth, kHeight, dib);
        // The back buffer's writes must count as observable, so the draw cannot be optimised away.
        benchmark::ClobberMemory();
    }
    // The encoded size shows how much the grain enlarges the stream compared with the flat
    // picture.
    state.counters["rle_bytes"] = static_cast<double>(data.size());
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_Rle8WholeScreen_Grained(benchmark::State& state) { DecodeAndDraw(state, true); }
void BM_Rle8WholeScreen_Flat(benchmark::State& state) { DecodeAndDraw(state, false); }

void BM_PlainCopySamePixelCount(benchmark::State& state) {
    // This is the same pixel count at 4 bytes each, 1108800 bytes, copied as a bandwidth baseline
    // for the decode.
    std::vector<uint32_t> from(static_cast<size_t>(kWidth) * kHeight, 0x123456), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_BitBltBackBuffer(benchmark::State& state) {
    Bitmap back(kWidth, kHeight), screen(kWidth, kHeight);
    MemoryDc from, to;
    from.SelectBitmap(&back);
    to.SelectBitmap(&screen);
    for (auto _ : state) {
        to.BitBlt(0, 0, kWidth, kHeight, from, 0, 0);
        benchmark::ClobberMemory();
    }
}

void BM_TextLine30JapaneseWarmCache(benchmark::State& state) {
    // state.range(0) is the Arg given at registration, FW_NORMAL or FW_BOLD, and it fills the
    // third LogFont field.
    Font font(LogFont{12, 0, static_cast<int>(state.range(0)), false, false, false, Utf8ToCp932("ＭＳ ゴシック")});
    std::string line = Utf8ToCp932("設定の一覧表示着信転送フリー転送短縮番号登録中継コールバック");  // 30 characters
    Bitmap target(400, 20, Rgb(255, 255, 192));
    MemoryDc dc;
    dc.SelectBitmap(&target);
    dc.SelectFont(&font);
    dc.SetBkMode(TRANSPARENT);
    // This untimed first draw fills the glyph cache, so the loop measures only cached drawing.
    dc.TextOut(0, 0, line);  // warms the glyph cache
    for (auto _ : state) {
        dc.TextOut(0, 4, line);
        benchmark::ClobberMemory();
    }
    // Items are the line's 30 characters, so the rate reads as characters per second.
    state.SetItemsProcessed(state.iterations() * 30);
}

}  // namespace

BENCHMARK(BM_Rle8WholeScreen_Grained)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rle8WholeScreen_Flat)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainCopySamePixelCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BitBltBackBuffer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextLine30JapaneseWarmCache)->Arg(FW_NORMAL)->Arg(FW_BOLD)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
