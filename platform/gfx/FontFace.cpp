/*
 * Finds a font file through fontconfig, opens it with FreeType at a pixel size derived from the
 * request, computes desktop-style metrics and renders glyphs on demand into per-face coverage
 * caches. Get keeps every face it creates in a static map keyed by family, height, weight rounded
 * to 400 or 700, italic and emIsCell, so equal requests share one face and faces are never
 * unloaded. GlyphFor caches each character, including ones that failed to load or render.
 */
#include "platform/gfx/FontFace.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

namespace platform {

// Owns the FT_Face, which the destructor releases; embolden and oblique are synthetic styles that
// GlyphFor applies to outlines.
struct FontFace::Impl {
    FT_Face face = nullptr;
    bool embolden = false;
    bool oblique = false;
    std::unordered_map<char32_t, Glyph> cache;
};

namespace {

FT_Library Library() {
    // A failed FreeType initialisation is kept as null, so every later Get reports the family as
    // not found.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
        return lib;
    }();
    return library;
}

struct FontFile {
    std::string path;
    int index = 0;
    bool needsEmbolden = false;  // asked for bold, the file is not
};

// Asks fontconfig for the family by its exact name: fontconfig would answer
// any name with some font, so a match of another family counts as missing.
bool FindFontFile(const std::string& family, bool bold, FontFile* out) {
    // FcInit runs once; if it fails, every lookup fails.
    static bool ready = FcInit();
    if (!ready) return false;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    bool found = false;
    FcChar8* name = nullptr;
    // A match can list several family names, and any of them may equal the request.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (family == reinterpret_cast<const char*>(name)) found = true;
    }
    FcChar8* file = nullptr;
    if (found && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        out->path = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &out->index);
        // fontconfig marks a regular face matched for bold as to be emboldened.
        FcBool embolden = FcFalse;
        FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
        int weight = FC_WEIGHT_REGULAR;
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        // Bold is synthesised when fontconfig asks for it or when the matched face is lighter than
        // demibold.
        out->needsEmbolden = bold && (embolden || weight < FC_WEIGHT_DEMIBOLD);
    } else {
        found = false;
    }
    FcPatternDestroy(match);
    return found;
}

// Rounds half up for non-negative a and positive b, e.g. RoundDiv(7, 2) = 4.
int RoundDiv(long long a, long long b) { return static_cast<int>((a + b / 2) / b); }

}  // namespace

std::shared_ptr<FontFace> FontFace::Get(const FontRequest& request, std::string* error) {
    using Key = std::tuple<std::string, int, int, bool, bool>;
    // Faces stay loaded with their glyphs: the program creates and deletes
    // the same few fonts around every paint.
    static std::map<Key, std::shared_ptr<FontFace>> faces;
    // Weights of 600 and above share the 700 key, so 600 and 800 get the same face.
    Key key{request.family, request.height, request.weight >= 600 ? 700 : 400, request.italic, request.emIsCell};
    if (auto existing = faces.find(key); existing != faces.end()) return existing->second;

    FT_Library library = Library();
    FontFile file;
    bool bold = request.weight >= 600;
    if (!library || !FindFontFile(request.family, bold, &file)) {
        if (error) *error = "font family \"" + request.family + "\" not found";
        return nullptr;
    }
    FT_Face ftFace = nullptr;
    if (FT_New_Face(library, file.path.c_str(), file.index, &ftFace) != 0) {
        if (error) *error = "cannot open font file " + file.path;
        return nullptr;
    }
    // Unicode charmap lets GlyphFor look glyphs up by char32_t; its result is not checked.
    FT_Select_Charmap(ftFace, FT_ENCODING_UNICODE);

    // Heights follow the desktop convention: a positive height is the cell
    // (ascent + descent from the OS/2 table), a negative one the em size.
    int upem = ftFace->units_per_EM ? ftFace->units_per_EM : 1000;
    // FreeType's ascender and descender are the fallback when there is no OS/2 table; the
    // descender is negative, hence the negation.
    int winAscent = ftFace->ascender;
    int winDescent = -ftFace->descender;
    int avgWidth = 0;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(ftFace, FT_SFNT_OS2))) {
        winAscent = os2->usWinAscent;
        winDescent = os2->usWinDescent;
        avgWidth = os2->xAvgCharWidth;
    }
    // At least 1 so the divisions below never divide by zero.
    int cellUnits = std::max(winAscent + winDescent, 1);
    int height = request.height == 0 ? 12 : request.height;
    // A positive cell height is scaled to an em: height 16, upem 1000, cell 1100 gives (16000 +
    // 550) / 1100 = 15. A negative height, or an emIsCell request, uses the absolute height; 0
    // became 12 above.
    int em = height > 0 && !request.emIsCell ? RoundDiv(static_cast<long long>(height) * upem, cellUnits) : std::abs(height);
    em = std::clamp(em, 1, 1000);
    FT_Set_Pixel_Sizes(ftFace, 0, em);

    std::shared_ptr<FontFace> face(new FontFace);
    face->m_impl = std::make_unique<Impl>();
    face->m_impl->face = ftFace;
    face->m_impl->embolden = file.needsEmbolden;
    // Slant is synthesised only when the face is not itself italic.
    face->m_impl->oblique = request.italic && !(ftFace->style_flags & FT_STYLE_FLAG_ITALIC);
    face->m_family = request.family;

    FontMetrics& m = face->m_metrics;
    if (request.emIsCell) {
        // With emIsCell, ascent and descent split the em by the cell's proportions: em 12,
        // winAscent 880, cell 1100 gives ascent (10560 + 550) / 1100 = 10 and descent 2.
        m.ascent = RoundDiv(static_cast<long long>(winAscent) * em, cellUnits);
        m.descent = em - m.ascent;
    } else {
        m.ascent = RoundDiv(static_cast<long long>(winAscent) * em, upem);
        m.descent = RoundDiv(static_cast<long long>(winDescent) * em, upem);
    }
    // A positive height is always the exact cell height; rounding error is absorbed by the
    // descent.
    if (height > 0 && m.ascent + m.descent != height) m.descent = height - m.ascent;
    m.height = m.ascent + m.descent;
    m.internalLeading = std::max(m.height - em, 0);
    m.fixedPitch = FT_IS_FIXED_WIDTH(ftFace) || request.family == "IPAGothic";
    // GlyphFor needs m_impl, which is set above; the average width is the advance of 'x', or
    // xAvgCharWidth scaled when that is zero.
    const Glyph& x = face->GlyphFor(U'x');
    m.aveCharWidth = x.advance > 0 ? x.advance : RoundDiv(static_cast<long long>(avgWidth) * em, upem);
    // The extra pixel matches the one GlyphFor adds to each emboldened advance.
    m.maxCharWidth = RoundDiv(static_cast<long long>(ftFace->max_advance_width) * em, upem) + (face->m_impl->embolden ? 1 : 0);
    faces[key] = face;
    return face;
}

FontFace::~FontFace() {
    if (m_impl && m_impl->face) FT_Done_Face(m_impl->face);
}

// The cache entry is created before loading, so on a load or render failure an empty glyph with
// zero advance stays cached and is not retried.
const Glyph& FontFace::GlyphFor(char32_t ch) {
    auto found = m_impl->cache.find(ch);
    if (found != m_impl->cache.end()) return found->second;
    Glyph& glyph = m_impl->cache[ch];
    FT_Face face = m_impl->face;
    // A missing character gives index 0, the face's .notdef glyph.
    FT_UInt index = FT_Get_Char_Index(face, ch);
    // Full hinting (the monochrome target snaps stems in both directions),
    // rendered with grey anti-aliasing: crisp at the small sizes of dialogs.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO) != 0) return glyph;
    FT_GlyphSlot slot = face->glyph;
    int extra = 0;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (m_impl->oblique) {
            // 16.16 matrix: the diagonal is 1.0 and the x-by-y term slants the outline.
            FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000};
            FT_Outline_Transform(&slot->outline, &shear);
        }
        if (m_impl->embolden) {
            // 64 in 26.6 units widens strokes by one pixel horizontally only; the advance grows by
            // the same pixel.
            FT_Outline_EmboldenXY(&slot->outline, 64, 0);
            extra = 1;
        }
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
    const FT_Bitmap& bm = slot->bitmap;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bm.width);
    glyph.height = static_cast<int>(bm.rows);
    // Advance is 26.6 fixed point rounded to the nearest pixel: 480 (7.5 px) gives (480 + 32) >> 6
    // = 8.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6) + extra;
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
        // The bitmap pitch can exceed its width, so rows are copied one by one into a tightly
        // packed buffer.
        const unsigned char* src = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        std::copy(src, src + glyph.width, glyph.coverage.begin() + static_cast<ptrdiff_t>(y) * glyph.width);
    }
    return glyph;
}

}  // namespace platform
