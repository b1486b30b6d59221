#pragma once
// The program's own settings, kept in section [Quilmo] of Quilmo.ini: TEL1's
// two numbers of the initial setup ("DialNo", "SubDialNo") and the
// balloon-help switch ("BalloonHelp"). The file is read once, into one
// document, and written back through it, so every other key and section
// ([Ports] among them) is kept.
#include <string>

#include "platform/profile/PrivateProfile.h"

class CProgramSettings {
public:
    // Reads the file. Missing keys give empty numbers and balloon help on;
    // any value of "BalloonHelp" but 0 means on.
    void Load(const std::string& path);
    const std::string& Path() const { return m_path; }

    bool BalloonHelp() const { return m_bBalloonHelp; }
    void SetBalloonHelp(bool on) { m_bBalloonHelp = on; }
    // TEL1's numbers as the file holds them.
    const std::string& DialNo() const { return m_dialNo; }
    const std::string& SubDialNo() const { return m_subDialNo; }
    void SetNumbers(const std::string& dialNo, const std::string& subDialNo);

    // Writes the three keys in one atomic rewrite that keeps everything
    // else, taking in what was written to the file since it was read. A
    // file that was not read whole (unreadable, too large, not a regular
    // file), at the start or now, is left alone rather than replaced by one
    // holding only these keys or values it never held. False, said on
    // standard error, when nothing was written.
    bool Save();

private:
    static bool ReadWhole(platform::ProfileLoad load) {
        return load == platform::ProfileLoad::Loaded || load == platform::ProfileLoad::Missing;
    }

    std::string m_path;
    platform::ProfileDocument m_doc;
    platform::ProfileLoad m_load = platform::ProfileLoad::Missing;
    bool m_bBalloonHelp = true;
    std::string m_dialNo;
    std::string m_subDialNo;
};
