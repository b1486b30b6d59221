// Quilmo.ini beside the executable: the telephone numbers of the initial
// setup and the balloon-help switch.
#include <cstdio>
#include <cstring>
#include <string>

#include "common/UiGlobals.h"
#include "platform/profile/PrivateProfile.h"
#include "app/shell/main/MainWnd.h"

using namespace platform;

namespace {

const char kSection[] = "Quilmo";

template <size_t N>
std::string FieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

}  // namespace

// Missing keys give empty numbers and balloon help on; any value of
// "BalloonHelp" but 0 means on.
void CMainWnd::ReadIniFile() {
    CAnaSetting& tel1 = m_session.Record(0);
    const char* path = m_szIniPath.c_str();
    GetPrivateProfileString(kSection, "DialNo", "", tel1.m_anaDialNo, sizeof tel1.m_anaDialNo, path);
    GetPrivateProfileString(kSection, "SubDialNo", "", tel1.m_anaSubDialNo, sizeof tel1.m_anaSubDialNo, path);
    g_bBalloonHelp = GetPrivateProfileInt(kSection, "BalloonHelp", 1, path) != 0;
}

// The three keys go in one atomic rewrite that keeps everything else in the
// file. A file that is there but was not read whole (unreadable, too large,
// not a regular file) is left alone rather than replaced by one holding
// only these keys.
void CMainWnd::WriteIniFile() {
    ProfileDocument ini;
    const ProfileLoad loaded = ini.Load(m_szIniPath);
    if (loaded != ProfileLoad::Loaded && loaded != ProfileLoad::Missing) {
        std::fprintf(stderr, "quilmo: %s cannot be read; the settings are not saved\n", m_szIniPath.c_str());
        return;
    }
    const CAnaSetting& tel1 = m_session.Record(0);
    ini.Set(kSection, "DialNo", FieldText(tel1.m_anaDialNo));
    ini.Set(kSection, "SubDialNo", FieldText(tel1.m_anaSubDialNo));
    ini.Set(kSection, "BalloonHelp", g_bBalloonHelp ? "1" : "0");
    if (!ini.Save(m_szIniPath)) std::fprintf(stderr, "quilmo: cannot write %s\n", m_szIniPath.c_str());
}
