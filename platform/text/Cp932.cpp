#include "platform/text/Cp932.h"

#include <iconv.h>

#include <cerrno>

namespace platform {
namespace {

// Converts with iconv, replacing each undecodable input unit by `replacement`
// (encoded in the target encoding) and moving on by `skip` bytes.
std::string Convert(const char* to, const char* from, std::string_view in,
                    std::string_view replacement, bool cp932Source) {
    std::string out;
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return out;
    out.reserve(in.size() * 2);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buf[1024];
    while (srcLeft > 0) {
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf, dst - buf);
        if (r != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) continue;
        // EILSEQ or EINVAL: skip one character of the source and mark it.
        size_t skip = 1;
        if (cp932Source) {
            if (IsCp932LeadByte(static_cast<unsigned char>(*src)) && srcLeft >= 2) skip = 2;
        } else {
            unsigned char c = static_cast<unsigned char>(*src);
            skip = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            if (skip > srcLeft) skip = srcLeft;
        }
        src += skip;
        srcLeft -= skip;
        out.append(replacement);
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    char* dst = buf;
    size_t dstLeft = sizeof buf;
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

std::u32string Cp932ToUtf32(std::string_view cp932) {
    std::string bytes = Convert("UTF-32LE", "CP932", cp932, std::string("\xFD\xFF\x00\x00", 4), true);
    std::u32string out(bytes.size() / 4, U'\0');
    for (size_t i = 0; i < out.size(); ++i) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data()) + i * 4;
        out[i] = static_cast<char32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
    }
    return out;
}

}  // namespace platform

#include <map>
#include <memory>

namespace platform {

const char* Cp932Literal(const char* utf8) {
    static std::map<std::string, std::unique_ptr<std::string>> cache;
    auto& slot = cache[utf8];
    if (!slot) slot = std::make_unique<std::string>(Utf8ToCp932(utf8));
    return slot->c_str();
}

}  // namespace platform
