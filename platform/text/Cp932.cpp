/*
 * Converts between CP932 bytes and Unicode through iconv, and works on CP932 text one whole
 * character at a time. Every conversion goes through Convert; callers differ only in the
 * encodings, the replacement bytes and whether bad characters are counted. IsUtf8 and Cp932OfChar
 * judge their input by that count alone. The character helpers all step with Cp932CharLength, so
 * cutting, comparing and folding never split a two-byte character.
 */
#include "platform/text/Cp932.h"

#include <iconv.h>

#include <cerrno>

#include "platform/text/Utf8.h"

namespace platform {
namespace {

// Converts with iconv, replacing each undecodable input unit by `replacement`
// (encoded in the target encoding) and moving on by `skip` bytes.
std::string Convert(const char* to, const char* from, std::string_view in,
                    std::string_view replacement, bool cp932Source, size_t* replaced = nullptr) {
    std::string out;
    iconv_t cd = iconv_open(to, from);
    // A converter that iconv cannot open gives an empty string, the same result as empty input.
    if (cd == reinterpret_cast<iconv_t>(-1)) return out;
    out.reserve(in.size() * 2);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buf[1024];
    while (srcLeft > 0) {
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        // Output goes into a 1024-byte buffer. E2BIG only means the buffer filled, so that part is
        // kept and the loop goes on from where iconv stopped.
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf, dst - buf);
        // Any result other than -1 means all the input was read.
        if (r != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL: skip one character of the source and mark it.
        size_t skip = 1;
        if (cp932Source) {
            // A lead byte with a byte after it is skipped as one two-byte character. A stray lead
            // byte at the very end is skipped alone.
            if (IsCp932LeadByte(static_cast<unsigned char>(*src)) && srcLeft >= 2) skip = 2;
        } else {
            // DecodeUtf8 cannot give 0 here because srcLeft is above zero. A valid character the
            // target cannot hold is skipped whole, while a broken sequence is skipped only as far
            // as it fits, so the bytes after it are converted again.
            skip = DecodeUtf8(std::string_view(src, srcLeft)).length;
        }
        src += skip;
        srcLeft -= skip;
        out.append(replacement);
        if (replaced) ++*replaced;
        // Resets the conversion state so that the skipped bytes leave nothing half-read behind.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    // Flushes any output that iconv kept back for the end of the input.
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    out.append(buf, dst - buf);
    iconv_close(cd);
    return out;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
    return Convert("UTF-8", "CP932", cp932, "\xEF\xBF\xBD", true);
}

std::string Utf8ToCp932(std::string_view utf8) {
    return Convert("CP932", "UTF-8", utf8, "?", false);
}

std::string Utf8ToCp932Dropping(std::string_view utf8, size_t* dropped) {
    size_t count = 0;
    // An empty replacement leaves the character out, and only the count records it.
    std::string out = Convert("CP932", "UTF-8", utf8, "", false, &count);
    if (dropped) *dropped = count;
    return out;
}

std::string Utf8ToCp932Marked(std::string_view utf8) {
    return Convert("CP932", "UTF-8", utf8, kCp932ReplacementMark, false);
}

bool IsUtf8(std::string_view text) {
    size_t bad = 0;
    // The output is thrown away. Only input that iconv cannot read as UTF-8 raises the count.
    Convert("UTF-32LE", "UTF-8", text, "", false, &bad);
    return bad == 0;
}

std::string Cp932OfChar(char32_t c) {
    // Lays c out little-endian, as UTF-32LE expects: 0x41 becomes 41 00 00 00, which converts to
    // the single byte 'A'.
    const char bytes[4] = {static_cast<char>(c & 0xFF), static_cast<char>((c >> 8) & 0xFF),
                           static_cast<char>((c >> 16) & 0xFF), static_cast<char>((c >> 24) & 0xFF)};
    size_t bad = 0;
    std::string out = Convert("CP932", "UTF-32LE", std::string_view(bytes, 4), "", false, &bad);
    // Zero is refused outright, as is any character that was counted as bad.
    return bad || c == 0 ? std::string() : out;
}

std::u32string Cp932ToUtf32(std::string_view cp932) {
    // The replacement is four bytes, so every input character, bad ones included, adds a whole
    // 32-bit unit and the size stays a multiple of four.
    std::string bytes = Convert("UTF-32LE", "CP932", cp932, std::string("\xFD\xFF\x00\x00", 4), true);
    std::u32string out(bytes.size() / 4, U'\0');
    for (size_t i = 0; i < out.size(); ++i) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data()) + i * 4;
        // Rebuilds each unit little-endian: the bytes 42 30 00 00 give 0x3042.
        out[i] = static_cast<char32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
    }
    return out;
}

}  // namespace platform

#include <map>
#include <memory>

namespace platform {

namespace {

// The ASCII character a full-width form, a wide space or a dash stands for,
// or 0.
char AsciiOf(char32_t c) {
    // Full-width forms lie 0xFEE0 above ASCII: 0xFF21 minus 0xFEE0 is 0x41, which is 'A'.
    if (c >= 0xFF01 && c <= 0xFF5E) return static_cast<char>(c - 0xFEE0);
    if (c == 0x3000) return ' ';
    if ((c >= 0x2010 && c <= 0x2015) || c == 0x2212 || c == 0x30FC || c == 0xFF70) return '-';
    return 0;
}

}  // namespace

std::string AsciiFolded(std::string_view cp932) {
    std::string out;
    out.reserve(cp932.size());
    for (size_t at = 0; at < cp932.size(); at += Cp932CharLength(cp932, at)) {
        const std::string_view one = cp932.substr(at, Cp932CharLength(cp932, at));
        const auto first = static_cast<unsigned char>(one[0]);
        // Plain ASCII bytes are kept without converting them. Two-byte characters and single high
        // bytes are folded only when they convert to exactly one code point.
        const std::u32string wide = one.size() == 2 || first >= 0x80 ? Cp932ToUtf32(one) : std::u32string();
        const char ascii = wide.size() == 1 ? AsciiOf(wide[0]) : 0;
        if (ascii) out.push_back(ascii);
        else out.append(one);
    }
    return out;
}

const char* Cp932Literal(const char* utf8) {
    // Entries are never erased and each string lives apart from the map, so a returned pointer
    // stays valid. A text is converted only the first time it is asked for.
    static std::map<std::string, std::unique_ptr<std::string>> cache;
    auto& slot = cache[utf8];
    if (!slot) slot = std::make_unique<std::string>(Utf8ToCp932(utf8));
    return slot->c_str();
}

size_t Cp932CharLength(std::string_view text, size_t at) {
    // A lead byte that is the last byte counts as one byte, so stepping never runs past the end.
    return IsCp932LeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

size_t Cp932CharLengthChecked(std::string_view text, size_t at) {
    if (Cp932CharLength(text, at) == 1) return 1;
    const auto trail = static_cast<unsigned char>(text[at + 1]);
    // For example, 0x81 followed by '/' is two characters, because 0x2F cannot end one.
    return (trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC) ? 2 : 1;
}

size_t Cp932WholePrefix(std::string_view text, size_t maxBytes) {
    size_t end = 0;
    while (end < text.size()) {
        const size_t length = Cp932CharLength(text, end);
        // Stops before a character that would cross the limit. For 'a' followed by a two-byte
        // character with maxBytes 2, the result is 1.
        if (end + length > maxBytes) break;
        end += length;
    }
    return end;
}

int Cp932CompareNoCase(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const size_t la = Cp932CharLength(a, i), lb = Cp932CharLength(b, j);
        auto ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[j]);
        // Only single-byte letters are folded. A byte of a two-byte character that falls in that
        // range stays as it is.
        if (la == 1 && ca >= 'A' && ca <= 'Z') ca = static_cast<unsigned char>(ca - 'A' + 'a');
        if (lb == 1 && cb >= 'A' && cb <= 'Z') cb = static_cast<unsigned char>(cb - 'A' + 'a');
        if (ca != cb) return ca < cb ? -1 : 1;
        if (la == 2 && lb == 2 && a[i + 1] != b[j + 1]) {
            return static_cast<unsigned char>(a[i + 1]) < static_cast<unsigned char>(b[j + 1]) ? -1 : 1;
        }
        // Equal first bytes with different lengths occur when one side ends in a lone lead byte;
        // the one-byte character orders first.
        if (la != lb) return la < lb ? -1 : 1;
        i += la;
        j += lb;
    }
    // When one text runs out first, the shorter text orders first.
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

bool Cp932StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The cut must fall between characters of text. If text is one two-byte character and prefix
    // is its first byte, WholePrefix gives 0, not 1, and the answer is false.
    if (prefix.size() > text.size() || Cp932WholePrefix(text, prefix.size()) != prefix.size()) return false;
    return Cp932CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace platform
