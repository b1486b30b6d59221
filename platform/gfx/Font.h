#pragma once
// Font objects as the program creates them: face name (CP932 bytes), pixel
// height and weight. The desktop Gothic faces map to the IPA fonts:
// "ＭＳ ゴシック" (fixed pitch) to IPAGothic, "ＭＳ Ｐゴシック" (proportional) to
// IPAPGothic. A face that is not installed falls back to IPAPGothic.
#include <memory>
#include <string>
#include <string_view>

#include "platform/gfx/FontFace.h"

namespace platform {

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

struct LogFont {
    int height = 0;  // > 0 cell height, < 0 character height, 0 default (12)
    int width = 0;   // ignored: widths come from the face
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::string faceName;  // CP932
};

class Font {
public:
    Font() = default;
    explicit Font(const LogFont& log) { Create(log); }

    // False when no usable font was found (see FontError()).
    bool Create(const LogFont& log);
    bool Create(int height, int weight, std::string_view faceNameCp932);
    void Delete();

    bool IsValid() const { return m_face != nullptr; }
    const LogFont& Log() const { return m_log; }
    FontFace* Face() const { return m_face.get(); }

private:
    LogFont m_log;
    std::shared_ptr<FontFace> m_face;
};

// The family a face name maps to (UTF-8), before any fallback.
std::string FontFamilyFor(std::string_view faceNameCp932);

// The reason the last Font::Create failed.
const std::string& FontError();

// True when both Japanese Gothic fonts are installed; otherwise *message
// says what is missing and how to install it.
bool CheckJapaneseFonts(std::string* message);

// The font a device context uses before one is selected: 12 pixels, normal,
// proportional Gothic. Invalid if no Japanese font is installed.
const Font& DefaultGuiFont();

}  // namespace platform
