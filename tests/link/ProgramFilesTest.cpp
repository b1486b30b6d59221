// Where default.apd and Quilmo.ini are found: beside the executable for a
// portable copy, in the install tree's data folder and the user's
// configuration folder for an installed one.
#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "link/ProgramFiles.h"
#include "platform/system/XdgPaths.h"
#include "tests/support/Files.h"

namespace fs = std::filesystem;
using testsupport::TempFolder;
using testsupport::WriteFile;

// The steps share one folder tree and build on each other. The default.apd written in the second
// step is still there when the later steps run.
TEST(ProgramFiles, PortableOrInstalledByWhatTheFoldersHold) {
    TempFolder root("quilmo-files");
    ASSERT_FALSE(root.Path().empty());
    const std::string bin = root.Path() + "/bin/";
    const std::string data = root.Path() + "/share/quilmo/";
    const std::string config = root.Path() + "/config";
    fs::create_directories(bin);
    fs::create_directories(data);

    // A bare executable: portable, both files beside it.
    ProgramFiles files = LocateProgramFiles(bin, "../share/quilmo/", config);
    EXPECT_FALSE(files.installed);
    EXPECT_EQ(files.dataDir, bin);
    EXPECT_EQ(files.iniPath, bin + "Quilmo.ini");
    EXPECT_EQ(files.stateDir, bin);

    // The install tree's data folder holds default.apd: installed.
    ASSERT_TRUE(WriteFile(data + "default.apd", "[TEL1]\r\n"));
    // The fourth argument is the state root, and quilmo/ is added beneath it to form stateDir.
    files = LocateProgramFiles(bin, "../share/quilmo/", config, root.Path() + "/state");
    EXPECT_TRUE(files.installed);
    EXPECT_EQ(files.dataDir, data);
    EXPECT_EQ(files.iniPath, config + "/quilmo/Quilmo.ini");
    EXPECT_EQ(files.stateDir, root.Path() + "/state/quilmo/");

    // Without a configuration folder the copy stays portable.
    EXPECT_FALSE(LocateProgramFiles(bin, "../share/quilmo/", "").installed);

    // A Quilmo.ini of its own makes the copy portable again.
    ASSERT_TRUE(WriteFile(bin + "Quilmo.ini", "[Quilmo]\r\n"));
    // default.apd is still in the data folder, yet the copy's own Quilmo.ini wins and it counts as
    // portable.
    files = LocateProgramFiles(bin, "../share/quilmo/", config);
    EXPECT_FALSE(files.installed);
    EXPECT_EQ(files.iniPath, bin + "Quilmo.ini");
}

TEST(ProgramFiles, IniFolderMadePrivateOnlyWhenInstalled) {
    TempFolder root("quilmo-files");
    ASSERT_FALSE(root.Path().empty());
    const std::string portableIni = root.Path() + "/portable/Quilmo.ini";
    // With the installed flag false, nothing is created, not even the folder that would hold the
    // ini.
    PrepareIniFolder({root.Path() + "/portable/", portableIni, false, root.Path() + "/portable/"});
    EXPECT_FALSE(fs::exists(root.Path() + "/portable"));

    const std::string folder = root.Path() + "/config/quilmo";
    PrepareIniFolder({root.Path() + "/data/", folder + "/Quilmo.ini", true, ""});
    ASSERT_TRUE(fs::is_directory(folder));
    struct stat info {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    // The mask keeps only the permission bits, and 0700 means the owner alone may enter the
    // folder.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// Each row gives XDG_CONFIG_HOME and HOME, where null stands for unset, and the expected folder. A
// trailing slash is dropped, a relative XDG value falls back to HOME/.config, and a relative or
// unset HOME gives "".
TEST(XdgPaths, ConfigHome) {
    const struct {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/x/conf", "/home/u", "/x/conf"},
        {"/x/conf/", "/home/u", "/x/conf"},
        {"relative/conf", "/home/u", "/home/u/.config"},  // ignored: not absolute
        {"", "/home/u/", "/home/u/.config"},
        {nullptr, "/home/u", "/home/u/.config"},
        {nullptr, "/", "/.config"},
        {nullptr, "relative", ""},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        // The message prints "(unset)" for null pointers so that a failing row can be identified.
        EXPECT_EQ(platform::XdgConfigHomeFrom(c.xdg, c.home), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " / " << (c.home ? c.home : "(unset)");
    }
}

// The path passes through a regular file, so MakeFolders must fail. The repeated call on a tree
// that already exists must still succeed.
TEST(XdgPaths, MakeFoldersFailsWhereAFileIsInTheWay) {
    TempFolder root("quilmo-files");
    ASSERT_FALSE(root.Path().empty());
    ASSERT_TRUE(WriteFile(root.Path() + "/file", "x"));
    EXPECT_FALSE(platform::MakeFolders(root.Path() + "/file/sub"));
    EXPECT_TRUE(platform::MakeFolders(root.Path() + "/a/b/c"));
    EXPECT_TRUE(platform::MakeFolders(root.Path() + "/a/b/c"));
}
