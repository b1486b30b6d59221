#pragma once
// One rendered face at one size and weight, shared by every Font object that
// asks for the same thing, with its glyph cache. FreeType and fontconfig stay
// inside FontFace.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Glyph {
    int left = 0;     // bitmap offset from the pen position
    int top = 0;      // bitmap top above the baseline
    int width = 0;
    int height = 0;
    int advance = 0;  // whole pixels
    std::vector<uint8_t> coverage;  // width * height, 0..255
};

struct FontMetrics {
    int height = 0;   // ascent + descent
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int externalLeading = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    bool fixedPitch = false;
};

struct FontRequest {
    std::string family;  // exact fontconfig family name, UTF-8
    int height = 0;      // > 0: cell height; < 0: character (em) height
    int weight = 400;
    bool italic = false;
    // The face stands in for one whose em fills the cell (the desktop
    // Gothic faces): a positive height is then the em size.
    bool emIsCell = false;
};

class FontFace {
public:
    // Returns the shared face for the request, or null with *error set when
    // no font file of that family exists.
    static std::shared_ptr<FontFace> Get(const FontRequest& request, std::string* error);
    ~FontFace();

    const FontMetrics& Metrics() const { return m_metrics; }
    const std::string& Family() const { return m_family; }
    const Glyph& GlyphFor(char32_t ch);

private:
    struct Impl;
    FontFace() = default;

    std::unique_ptr<Impl> m_impl;
    FontMetrics m_metrics;
    std::string m_family;
};

}  // namespace platform
