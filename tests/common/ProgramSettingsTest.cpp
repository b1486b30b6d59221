// The program's settings in Quilmo.ini, written back through the document
// they were read from: only the program's three keys change.
#include <gtest/gtest.h>

#include <string>

#include "common/ProgramSettings.h"
#include "tests/support/Files.h"

namespace {

using testsupport::ReadFile;
using testsupport::WriteFile;

// Other keys of [Quilmo], comments and [Ports] stay where they are, and so
// does what was written to the file between the read and the write.
TEST(ProgramSettings, TheWriteChangesOnlyTheProgramsKeys) {
    const std::string ours = "DialNo=0399\r\nSubDialNo=0322\r\nBalloonHelp=0\r\n";
    const struct {
        const char* name;
        std::string atStart;    // empty: no file
        std::string meanwhile;  // empty: unchanged
        std::string written;
    } cases[] = {
        {"other keys and sections", "; ports\r\n[Ports]\r\nCOM1=/dev/ttyUSB0\r\n\r\n[Quilmo]\r\nOther=x\r\nDialNo=0311\r\n\r\n", "",
         "; ports\r\n[Ports]\r\nCOM1=/dev/ttyUSB0\r\n\r\n[Quilmo]\r\nOther=x\r\n" + ours + "\r\n"},
        {"a port added while it ran", "[Quilmo]\r\nDialNo=0311\r\n",
         "[Quilmo]\r\nDialNo=0311\r\n[Ports]\r\nCOM2=/dev/ttyACM0\r\n",
         "[Quilmo]\r\n" + ours + "[Ports]\r\nCOM2=/dev/ttyACM0\r\n"},
        {"made while it ran", "", "[Ports]\r\nCOM3=/dev/ttyS0\r\n", "[Ports]\r\nCOM3=/dev/ttyS0\r\n[Quilmo]\r\n" + ours},
        {"no file", "", "", "[Quilmo]\r\n" + ours},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempFolder folder("quilmo-settings");
        const std::string path = folder.Path() + "/Quilmo.ini";
        if (!c.atStart.empty()) {
            ASSERT_TRUE(WriteFile(path, c.atStart));
        }
        CProgramSettings settings;
        settings.Load(path);
        if (!c.meanwhile.empty()) {
            ASSERT_TRUE(WriteFile(path, c.meanwhile));
        }
        settings.SetNumbers("0399", "0322");
        settings.SetBalloonHelp(false);
        EXPECT_TRUE(settings.Save());
        EXPECT_EQ(ReadFile(path), c.written);
    }
}

}  // namespace
