/*
 * Gives number edits the ＭＳ ゴシック face at the height of their current font. The font is made once,
 * on the first Apply, and then shared by every edit it is applied to.
 */
#include "app/speeddial/NumberEditFont.h"

#include "platform/text/Cp932.h"
#include "platform/ui/WindowApi.h"

void CNumberEditFont::Apply(platform::Hwnd edit) {
    if (!m_font.IsValid()) {
        // Used only when the first font is made; later edits get the existing font even if theirs
        // differs.
        const auto* current = reinterpret_cast<const platform::Font*>(platform::SendMessage(edit, platform::WM_GETFONT));
        platform::LogFont log = current ? current->Log() : platform::LogFont{};
        log.faceName = platform::Cp932Literal("ＭＳ ゴシック");
        // If creation fails, the edit keeps its own font and the next Apply tries again.
        if (!m_font.Create(log)) return;
    }
    platform::SendMessage(edit, platform::WM_SETFONT, reinterpret_cast<platform::WParam>(&m_font), 1);
}
