// Quilmo.ini: the telephone numbers of the initial setup, which TEL1's
// record holds while the program runs, and the balloon-help switch.
#include <cstring>
#include <string>

#include "platform/profile/PrivateProfile.h"
#include "app/shell/main/MainWnd.h"

namespace {

template <size_t N>
std::string FieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

}  // namespace

void CMainWnd::ReadIniFile(const std::string& path) {
    m_settings.Load(path);
    CAnaSetting& tel1 = m_session.Record(0);
    platform::CopyProfileValue(m_settings.DialNo(), tel1.m_anaDialNo, sizeof tel1.m_anaDialNo);
    platform::CopyProfileValue(m_settings.SubDialNo(), tel1.m_anaSubDialNo, sizeof tel1.m_anaSubDialNo);
}

void CMainWnd::WriteIniFile() {
    const CAnaSetting& tel1 = m_session.Record(0);
    m_settings.SetNumbers(FieldText(tel1.m_anaDialNo), FieldText(tel1.m_anaSubDialNo));
    m_settings.Save();
}
