/*
 * Lays out and draws CP932 text in a rectangle under DT_ format flags. LayOut strips '&' prefixes
 * and expands tabs into one string with an optional underline offset. It then splits that string
 * into lines: one line with DT_SINGLELINE, otherwise one per CR, LF or CRLF break. With
 * DT_WORDBREAK each line is wrapped using per-character widths from the context and line-breaking
 * rules for Japanese. DrawText either reports the height needed or draws each line aligned and
 * clipped to the rectangle, restoring the caller's clip afterwards.
 */
#include "platform/gfx/DrawText.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text/Cp932.h"

namespace platform {

namespace {

// One displayed line; underline is a byte offset into text, or -1.
struct Line {
    std::string text;
    int underline = -1;
};

bool IsJapanese(std::string_view text, size_t i) {
    auto b = static_cast<unsigned char>(text[i]);
    // Double-byte characters and single-byte half-width katakana count as Japanese for line
    // breaking.
    return Cp932CharLength(text, i) == 2 || (b >= 0xA1 && b <= 0xDF);  // half-width katakana
}

// Whether the character at i is one of the characters of list (both CP932).
bool IsOneOf(std::string_view text, size_t i, std::string_view list) {
    // Compares whole characters, so a single byte never matches half of a double-byte character in
    // list.
    std::string_view ch = text.substr(i, Cp932CharLength(text, i));
    for (size_t j = 0; j < list.size(); j += Cp932CharLength(list, j)) {
        if (list.substr(j, Cp932CharLength(list, j)) == ch) return true;
    }
    return false;
}

// Closing punctuation and small kana do not begin a line; opening brackets
// do not end one.
bool MayNotStartLine(std::string_view text, size_t i) {
    // Converted once to CP932 so the comparison is in the text's own encoding.
    static const std::string closing =
        Utf8ToCp932("、。，．・：；？！ー）」』】〕｝〉》ぁぃぅぇぉっゃゅょァィゥェォッャュョ’”｡｣､･ｰ");
    return IsOneOf(text, i, closing);
}

bool MayNotEndLine(std::string_view text, size_t i) {
    static const std::string opening = Utf8ToCp932("（「『【〔｛〈《‘“｢");
    return IsOneOf(text, i, opening);
}

// A line may break before the character at i (after the one at prev).
bool BreakBefore(std::string_view text, size_t prev, size_t i) {
    // No break before a space, which stays at the line end to be trimmed; any character after a
    // space may start a line.
    if (text[i] == ' ') return false;
    if (text[prev] == ' ') return true;
    // Two non-Japanese neighbours never break, keeping words whole; otherwise a break is allowed
    // unless the punctuation rules forbid it.
    if (!IsJapanese(text, prev) && !IsJapanese(text, i)) return false;
    return !MayNotStartLine(text, i) && !MayNotEndLine(text, prev);
}

int Width(const Dc& dc, std::string_view text) { return dc.GetTextExtentPoint(text).cx; }

// Removes the '&' prefixes ("&&" stays one '&') and expands tabs; notes the
// byte offset of the underlined character.
Line StripPrefixes(std::string_view text, unsigned format) {
    Line out;
    size_t column = 0;
    for (size_t i = 0; i < text.size();) {
        size_t n = Cp932CharLength(text, i);
        char c = text[i];
        // A trailing '&' is kept as is; only the first single '&' sets the underline, as an offset
        // into the output text.
        if (c == '&' && !(format & DT_NOPREFIX) && i + 1 < text.size()) {
            ++i;
            if (text[i] != '&' && out.underline < 0) out.underline = static_cast<int>(out.text.size());
            n = Cp932CharLength(text, i);
            c = text[i];
        }
        if (c == '\t' && (format & DT_EXPANDTABS)) {
            // Tabs advance to the next multiple of 8 columns counted in bytes: from column 3, five
            // spaces; line breaks reset the column.
            size_t spaces = 8 - column % 8;
            out.text.append(spaces, ' ');
            column += spaces;
        } else {
            out.text.append(text.substr(i, n));
            column = (c == '\n' || c == '\r') ? 0 : column + n;
        }
        i += n;
    }
    return out;
}

Line Slice(const Line& whole, size_t start, size_t end) {
    Line line{whole.text.substr(start, end - start), -1};
    // The underline offset is rebased to the slice, or dropped when its character lies outside it.
    if (whole.underline >= static_cast<int>(start) && whole.underline < static_cast<int>(end)) {
        line.underline = whole.underline - static_cast<int>(start);
    }
    return line;
}

size_t TrimTrailingSpaces(std::string_view text, size_t start, size_t end) {
    while (end > start && text[end - 1] == ' ') --end;
    return end;
}

// Breaks one paragraph [start, end) of whole into lines no wider than width.
void WrapParagraph(const Dc& dc, const Line& whole, size_t start, size_t end, int width, std::vector<Line>* lines) {
    std::string_view text = whole.text;
    size_t pos = start;
    for (;;) {
        int x = 0;
        size_t lastBreak = std::string_view::npos;
        size_t prev = pos;
        size_t lineEnd = end;
        for (size_t i = pos; i < end; prev = i, i += Cp932CharLength(text, i)) {
            if (i > pos && BreakBefore(text, prev, i)) lastBreak = i;
            int w = Width(dc, text.substr(i, Cp932CharLength(text, i)));
            // The first character of a line is always taken even if wider than width, so each pass
            // advances and the loop ends.
            if (i > pos && x + w > width) {
                // On overflow the line ends at an overflowing space, else at the last allowed
                // break, else just before the character that did not fit.
                lineEnd = text[i] == ' ' ? i : (lastBreak != std::string_view::npos ? lastBreak : i);
                break;
            }
            x += w;
        }
        lines->push_back(Slice(whole, pos, TrimTrailingSpaces(text, pos, lineEnd)));
        if (lineEnd >= end) return;
        // Spaces at the break are skipped so the next line does not begin with them.
        pos = lineEnd;
        while (pos < end && text[pos] == ' ') ++pos;
        if (pos >= end) return;
    }
}

// Cuts a line that is too wide and ends it with "...".
void AddEllipsis(const Dc& dc, Line* line, int width) {
    if (Width(dc, line->text) <= width) return;
    // room is the width left for text after the ellipsis; a negative room keeps no characters.
    int room = width - Width(dc, "...");
    size_t keep = 0;
    int x = 0;
    for (size_t i = 0; i < line->text.size(); i += Cp932CharLength(line->text, i)) {
        x += Width(dc, std::string_view(line->text).substr(i, Cp932CharLength(line->text, i)));
        if (x > room) break;
        // keep ends after the last whole character that fits; an underline on a cut character is
        // then dropped.
        keep = i + Cp932CharLength(line->text, i);
    }
    line->text.resize(keep);
    line->text += "...";
    if (line->underline >= static_cast<int>(keep)) line->underline = -1;
}

std::vector<Line> LayOut(const Dc& dc, std::string_view text, int width, unsigned format) {
    Line whole = StripPrefixes(text, format);
    std::vector<Line> lines;
    if (format & DT_SINGLELINE) {
        Line line;
        // Line-break bytes are removed, and the underline offset is remapped as bytes drop out.
        for (size_t i = 0; i < whole.text.size(); ++i) {
            if (whole.text[i] == '\r' || whole.text[i] == '\n') continue;
            if (static_cast<int>(i) == whole.underline) line.underline = static_cast<int>(line.text.size());
            line.text += whole.text[i];
        }
        lines.push_back(std::move(line));
    } else {
        std::string_view all = whole.text;
        size_t start = 0;
        for (;;) {
            size_t end = start;
            while (end < all.size() && all[end] != '\r' && all[end] != '\n') end += Cp932CharLength(all, end);
            if (format & DT_WORDBREAK) WrapParagraph(dc, whole, start, end, width, &lines);
            else lines.push_back(Slice(whole, start, end));
            if (end >= all.size()) break;
            // CRLF counts as one break, a lone CR or LF as one; empty text or text ending in a
            // break yields a final empty line.
            start = end + (all.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        }
    }
    // No ellipsis is added when wrapping.
    if ((format & DT_END_ELLIPSIS) && !(format & DT_WORDBREAK)) {
        for (Line& line : lines) AddEllipsis(dc, &line, width);
    }
    return lines;
}

void DrawLine(Dc& dc, const Line& line, int x, int y, int ascent) {
    dc.TextOut(x, y, line.text);
    if (line.underline < 0) return;
    std::string_view text = line.text;
    auto at = static_cast<size_t>(line.underline);
    // Underlines only the marked character, from its x offset, one pixel below the baseline like
    // TextOut's underline.
    int left = x + Width(dc, text.substr(0, at));
    int right = left + Width(dc, text.substr(at, Cp932CharLength(text, at)));
    dc.FillRect({left, y + ascent + 1, right, y + ascent + 2}, dc.TextColor());
}

}  // namespace

int DrawText(Dc& dc, std::string_view text, Rect* rect, unsigned format) {
    // A null rectangle draws nothing and returns 0.
    if (!rect) return 0;
    TextMetrics tm = dc.GetTextMetrics();
    std::vector<Line> lines = LayOut(dc, text, rect->Width(), format);
    int lineHeight = tm.height;
    // One font height per line, with no extra leading.
    int total = lineHeight * static_cast<int>(lines.size());

    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& line : lines) widest = std::max(widest, Width(dc, line.text));
        // Wrapped text keeps the given width; otherwise the right edge moves to fit the widest
        // line.
        if (!(format & DT_WORDBREAK)) rect->right = rect->left + widest;
        rect->bottom = rect->top + total;
        return total;
    }

    int y = rect->top;
    if (format & DT_SINGLELINE) {
        // Vertical alignment applies only to single-line text; other text starts at the top.
        if (format & DT_VCENTER) y = rect->top + (rect->Height() - lineHeight) / 2;
        else if (format & DT_BOTTOM) y = rect->bottom - lineHeight;
    }
    // The caller's clip is saved in surface coordinates and restored after drawing, even with
    // DT_NOCLIP.
    std::vector<Rect> savedClip = dc.ClipRegion();
    if (!(format & DT_NOCLIP)) dc.IntersectClipRect(*rect);
    for (const Line& line : lines) {
        int width = Width(dc, line.text);
        int x = rect->left;
        // Centering splits the spare width: a rectangle 100 wide and a 40-pixel line put x at left
        // + 30; a wider line starts left of the rectangle.
        if (format & DT_CENTER) x = rect->left + (rect->Width() - width) / 2;
        else if (format & DT_RIGHT) x = rect->right - width;
        DrawLine(dc, line, x, y, tm.ascent);
        y += lineHeight;
    }
    dc.SetClipRegion(std::move(savedClip));
    return total;
}

}  // namespace platform
