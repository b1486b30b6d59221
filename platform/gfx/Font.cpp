/*
 * Maps the program's CP932 face names to fontconfig families and gives each Font a shared
 * FontFace. FontFamilyFor converts the name to UTF-8, trims it, sends the desktop Gothic and UI
 * names to the two Gothic families and passes any other name through. Font::Create tries that
 * family, then the proportional Gothic family, and on failure leaves a reason for FontError.
 * DefaultGuiFont is built once, on its first call.
 */
#include "platform/gfx/Font.h"

#include "platform/text/Cp932.h"

namespace platform {
namespace {

constexpr const char* kFixedGothic = "IPAGothic";
constexpr const char* kProportionalGothic = "IPAPGothic";

// Written only when a Create fails and never cleared by a later success.
std::string g_fontError;

// Strips ASCII spaces only; an all-space name becomes empty, which FontFamilyFor maps to the
// proportional family.
std::string Trim(std::string s) {
    size_t b = s.find_first_not_of(' ');
    size_t e = s.find_last_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

}  // namespace

std::string FontFamilyFor(std::string_view faceNameCp932) {
    std::string face = Trim(Cp932ToUtf8(faceNameCp932));
    if (face == "ＭＳ ゴシック" || face == "MS Gothic") return kFixedGothic;
    if (face.empty() || face == "ＭＳ Ｐゴシック" || face == "MS PGothic" || face == "MS UI Gothic" ||
        face == "MS Shell Dlg" || face == "MS Sans Serif" || face == "System") {
        return kProportionalGothic;
    }
    // Passed through unchanged, so fontconfig must know this exact family name or the fallback
    // below is used.
    return face;
}

bool Font::Create(const LogFont& log) {
    m_log = log;
    FontRequest request{FontFamilyFor(log.faceName), log.height, log.weight, log.italic, false};
    // Only the two Gothic families take a positive height as the em size.
    request.emIsCell = request.family == kFixedGothic || request.family == kProportionalGothic;
    std::string error;
    m_face = FontFace::Get(request, &error);
    // Retrying is skipped when the proportional family already failed, since the same lookup would
    // fail again.
    if (!m_face && request.family != kProportionalGothic) {
        request.family = kProportionalGothic;
        request.emIsCell = true;
        m_face = FontFace::Get(request, &error);
    }
    if (!m_face) {
        std::string message;
        // When both Japanese fonts are installed, the lookup error explains the failure; otherwise
        // the install hint does.
        g_fontError = CheckJapaneseFonts(&message) ? error : message;
    }
    return m_face != nullptr;
}

bool Font::Create(int height, int weight, std::string_view faceNameCp932) {
    LogFont log;
    log.height = height;
    log.weight = weight;
    log.faceName = std::string(faceNameCp932);
    return Create(log);
}

void Font::Delete() {
    m_face.reset();
    m_log = LogFont{};
}

const std::string& FontError() { return g_fontError; }

bool CheckJapaneseFonts(std::string* message) {
    std::string missing;
    for (const char* family : {kFixedGothic, kProportionalGothic}) {
        std::string error;
        // Each probe also loads that face into FontFace::Get's cache.
        if (!FontFace::Get(FontRequest{family, 12, FW_NORMAL, false, true}, &error)) {
            missing += missing.empty() ? family : std::string(" and ") + family;
        }
    }
    if (missing.empty()) return true;
    if (message) {
        *message = "no Japanese font: " + missing +
                   " not found by fontconfig; install the Debian package fonts-ipafont-gothic (scripts/setup.sh does)";
    }
    return false;
}

const Font& DefaultGuiFont() {
    // Built once, so if no Japanese font exists at the first call it stays invalid.
    static Font font(LogFont{12, 0, FW_NORMAL, false, false, false, "MS PGothic"});
    return font;
}

}  // namespace platform
