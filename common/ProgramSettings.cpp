#include "common/ProgramSettings.h"

#include <cstdio>

namespace {

const char kSection[] = "Quilmo";

}  // namespace

void CProgramSettings::Load(const std::string& path) {
    m_path = path;
    m_doc = platform::ProfileDocument();
    m_load = m_doc.Load(path);
    m_dialNo = m_doc.Get(kSection, "DialNo", "");
    m_subDialNo = m_doc.Get(kSection, "SubDialNo", "");
    m_bBalloonHelp = m_doc.GetInt(kSection, "BalloonHelp", 1) != 0;
}

void CProgramSettings::SetNumbers(const std::string& dialNo, const std::string& subDialNo) {
    m_dialNo = dialNo;
    m_subDialNo = subDialNo;
}

bool CProgramSettings::Save() {
    // The file may have been edited while the program ran (a port added to
    // [Ports]); what is there now is what the rewrite keeps.
    if (ReadWhole(m_load)) m_load = m_doc.Load(m_path);
    if (!ReadWhole(m_load)) {
        std::fprintf(stderr, "quilmo: %s cannot be read; the settings are not saved\n", m_path.c_str());
        return false;
    }
    m_doc.Set(kSection, "DialNo", m_dialNo);
    m_doc.Set(kSection, "SubDialNo", m_subDialNo);
    m_doc.Set(kSection, "BalloonHelp", m_bBalloonHelp ? "1" : "0");
    if (m_doc.Save(m_path)) return true;
    std::fprintf(stderr, "quilmo: cannot write %s\n", m_path.c_str());
    return false;
}
