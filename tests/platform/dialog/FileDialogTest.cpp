#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dialog/FileDialog.h"
#include "platform/dialog/FileDialogModel.h"
#include "platform/dialog/FileFilter.h"
#include "platform/dialog/FilePath.h"
#include "platform/dialog/FolderListing.h"
#include "platform/text/Cp932.h"

using namespace platform;

namespace {

std::string Sj(const char* utf8) { return Utf8ToCp932(utf8); }

// A fresh folder under the temporary directory, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quilmo-fd-XXXXXX").string();
        m_path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name, const std::string& content = "x") const {
        std::string p = m_path + "/" + name;
        std::ofstream(p) << content;
        return p;
    }
    std::string Folder(const std::string& name) const {
        std::string p = m_path + "/" + name;
        mkdir(p.c_str(), 0755);
        return p;
    }

private:
    std::string m_path;
};

std::vector<std::string> Names(const FolderListing& listing) {
    std::vector<std::string> names;
    for (const FolderEntry& e : listing.entries) names.push_back(e.isFolder ? "[" + e.name + "]" : e.name);
    return names;
}

}  // namespace

// ---- Filters and wildcards.

TEST(FileFilter, ParsesNamePatternPairs) {
    const std::string po = Sj("ポート(*.TXT)");  // "ポ" has '|' as its trail byte
    auto entries = ParseFileFilter(po + "|*.TXT|" + Sj("設定ファイル(*.APD)") + "|*.APD; *.APN ;;|broken|");
    ASSERT_EQ(entries.size(), 2u);  // "broken" has no pattern
    EXPECT_EQ(entries[0].name, po);
    EXPECT_EQ(entries[0].patterns, std::vector<std::string>{"*.TXT"});
    EXPECT_EQ(entries[1].patterns, (std::vector<std::string>{"*.APD", "*.APN"}));

    EXPECT_TRUE(ParseFileFilter("").empty());
    EXPECT_TRUE(ParseFileFilter("name only").empty());
    EXPECT_TRUE(ParseFileFilter("empty||").empty());
    EXPECT_EQ(ParseFileFilter("no end|*.x").size(), 1u);
}

TEST(FileFilter, MatchesLikeTheDesktop) {
    const struct {
        std::string name;
        std::string pattern;
        bool match;
    } cases[] = {
        {"x.apd", "*.APD", true},
        {"X.APD", "*.apd", true},
        {"x.apd.bak", "*.APD", false},
        {"x.apdx", "*.APD", false},
        {"apd", "*.APD", false},
        {".apd", "*.APD", true},
        {"readme", "*.*", true},
        {"a.b", "*.*", true},
        {"abc", "a?c", true},
        {"ac", "a?c", false},
        {"abbbc", "a*c", true},
        {"abcabd", "*ab?", true},
        {"anything", "*", true},
        {"", "*", true},
        {"", "?", false},
        {Sj("表.apd"), "?.APD", true},             // a double-byte character is one
        {Sj("ア.apd"), Sj("ヂ") + ".apd", false},  // trail bytes 0x41 / 0x61 are not letters
        {Sj("ソフト.APN"), "*.apn", true},
        {"report.txt", "*.APD", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
    }
    EXPECT_TRUE(MatchesAnyWildcard("a.apn", {"*.APD", "*.APN"}));
    EXPECT_FALSE(MatchesAnyWildcard("a.txt", {"*.APD", "*.APN"}));
}

// ---- Paths.

TEST(FilePath, ComposesAndNormalises) {
    const struct {
        std::string folder, typed, expected;
    } cases[] = {
        {"/home/u", "x.apd", "/home/u/x.apd"},
        {"/home/u/", "x.apd", "/home/u/x.apd"},
        {"/home/u", "/tmp/y.apd", "/tmp/y.apd"},
        {"/home/u", "../v/z", "/home/v/z"},
        {"/home/u", "./a//b/./c", "/home/u/a/b/c"},
        {"/", "../../x", "/x"},
        {"/home/u", "sub/", "/home/u/sub"},
        {"/home/u", Sj("表\\ソ"), "/home/u/" + Sj("表\\ソ")},  // '\' is no separator
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NormalizePath(JoinPath(c.folder, c.typed)), c.expected) << c.folder << " + " << c.typed;
    }
    EXPECT_EQ(ParentFolder("/a/b"), "/a");
    EXPECT_EQ(ParentFolder("/a"), "/");
    EXPECT_EQ(ParentFolder("/"), "/");
    EXPECT_EQ(FileNamePart("/a/b.apd"), "b.apd");
}

TEST(FilePath, DefaultExtensionOnlyWhenTheNameHasNone) {
    const struct {
        std::string name, ext, expected;
    } cases[] = {
        {"data", "apd", "data.apd"},
        {"data.", "apd", "data.apd"},
        {"data.apn", "apd", "data.apn"},
        {"data.APD", "apd", "data.APD"},
        {".profile", "apd", ".profile.apd"},
        {"v1.2.x", "apd", "v1.2.x"},
        {"data", "", "data"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithDefaultExtension(c.name, c.ext), c.expected) << c.name;
}

// ---- Folder listing.

TEST(FolderListing, FoldersFirstThenMatchingFilesSortedWithoutCase) {
    TempFolder t;
    t.Folder("beta");
    t.Folder("Alpha");
    t.Folder(".hidden");
    t.File("b.APD");
    t.File("a.apd");
    t.File("C.Apd");
    t.File("note.txt");
    t.File(".secret.apd");
    t.File("d.apn");

    FolderListing listing = ListFolder(t.Path(), {"*.APD"});
    ASSERT_TRUE(listing.ok);
    EXPECT_EQ(Names(listing), (std::vector<std::string>{"[Alpha]", "[beta]", "a.apd", "b.APD", "C.Apd"}));
    EXPECT_EQ(Names(ListFolder(t.Path(), {"*.apd", "*.APN"})).size(), 6u);
}

TEST(FolderListing, UnreadableFolderGivesTheError) {
    TempFolder t;
    FolderListing missing = ListFolder(t.Path() + "/none", {"*"});
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, ENOENT);

    EXPECT_EQ(ListFolder(t.File("plain"), {"*"}).error, ENOTDIR);

    if (geteuid() != 0) {  // root reads every folder
        std::string locked = t.Folder("locked");
        chmod(locked.c_str(), 0);
        FolderListing refused = ListFolder(locked, {"*"});
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.error, EACCES);
    }
}

// ---- What OK does with a typed name.

namespace {

OpenFileName Ofn(uint32_t flags, const std::string& folder) {
    OpenFileName ofn;
    ofn.filter = Sj("設定ファイル(*.APD)") + "|*.APD|" + Sj("短縮番号ファイル(*.APN)") + "|*.APN|";
    ofn.flags = flags;
    ofn.defExt = "apd";
    ofn.initialDir = folder;
    return ofn;
}

}  // namespace

TEST(FileDialogModel, DecidesWhatTheTypedNameDoes) {
    TempFolder t;
    t.Folder("sub");
    t.File("have.apd");
    t.File("sub/deep.apd");
    t.File("plain");
    using A = FileDialogDecision::Action;
    const auto open = FileDialogKind::Open;
    const auto save = FileDialogKind::Save;
    const struct {
        FileDialogKind kind;
        uint32_t flags;
        std::string typed;
        A action;
        std::string where;  // path, or folder for ShowFolder; message part for Refuse
    } cases[] = {
        {open, OFN_FILEMUSTEXIST, "", A::None, ""},
        {open, OFN_FILEMUSTEXIST, "  ", A::None, ""},
        {open, OFN_FILEMUSTEXIST, "have", A::Accept, t.Path() + "/have.apd"},
        {open, OFN_FILEMUSTEXIST, " have.apd ", A::Accept, t.Path() + "/have.apd"},
        {open, OFN_FILEMUSTEXIST, "plain", A::Accept, t.Path() + "/plain"},
        {open, OFN_FILEMUSTEXIST, "sub/deep", A::Accept, t.Path() + "/sub/deep.apd"},
        {open, OFN_FILEMUSTEXIST, t.Path() + "/sub/deep.apd", A::Accept, t.Path() + "/sub/deep.apd"},
        {open, OFN_FILEMUSTEXIST, "none", A::Refuse, Sj("none.apd\nファイルが見つかりません。")},
        {open, OFN_FILEMUSTEXIST, "nodir/x.apd", A::Refuse, Sj("ファイルが見つかりません。")},
        {open, 0, "none", A::Accept, t.Path() + "/none.apd"},
        {open, OFN_FILEMUSTEXIST, "sub", A::ShowFolder, t.Path() + "/sub"},
        {open, OFN_FILEMUSTEXIST, "sub/..", A::ShowFolder, t.Path()},
        {open, OFN_FILEMUSTEXIST, "*.txt", A::ShowFolder, t.Path()},
        {save, OFN_OVERWRITEPROMPT, "new", A::Accept, t.Path() + "/new.apd"},
        {save, OFN_OVERWRITEPROMPT, "have", A::AskOverwrite, t.Path() + "/have.apd"},
        {save, 0, "have", A::Accept, t.Path() + "/have.apd"},
        {save, OFN_OVERWRITEPROMPT, "sub/", A::ShowFolder, t.Path() + "/sub"},
        {save, OFN_OVERWRITEPROMPT, "nodir/x", A::Refuse, Sj("パスが存在しません。")},
        {save, OFN_OVERWRITEPROMPT, "have.apd/", A::Refuse, Sj("パスが存在しません。")},
        {save, OFN_OVERWRITEPROMPT, std::string(300, 'n'), A::Refuse, Sj("ファイル名が長すぎます。")},
    };
    for (const auto& c : cases) {
        FileDialogModel model(c.kind, Ofn(c.flags, t.Path()));
        FileDialogDecision d = model.Decide(c.typed);
        EXPECT_EQ(d.action, c.action) << c.typed;
        if (c.action == A::Accept || c.action == A::AskOverwrite) {
            EXPECT_EQ(d.path, c.where) << c.typed;
        } else if (c.action == A::ShowFolder) {
            EXPECT_EQ(d.folder, c.where) << c.typed;
        } else if (c.action == A::Refuse) {
            EXPECT_NE(d.message.find(c.where), std::string::npos) << c.typed;
        }
    }
    EXPECT_FALSE(PathExists(t.Path() + "/new.apd"));  // the creation test leaves nothing behind
}

TEST(FileDialogModel, StartsInTheGivenFolderWithTheGivenFilter) {
    TempFolder t;
    t.Folder("sub");
    OpenFileName ofn = Ofn(0, t.Path());
    char file[256] = "sub/start.apn";
    ofn.file = file;
    ofn.fileSize = sizeof file;
    ofn.filterIndex = 2;
    FileDialogModel model(FileDialogKind::Open, ofn);
    EXPECT_EQ(model.Folder(), t.Path() + "/sub");
    EXPECT_EQ(model.InitialName(), "start.apn");
    EXPECT_EQ(model.FilterChoice(), 1);
    EXPECT_EQ(model.Patterns(), std::vector<std::string>{"*.APN"});

    ofn.filterIndex = 9;  // out of range: the first
    ofn.initialDir = t.Path() + "/missing";
    ofn.file = nullptr;
    FileDialogModel fallback(FileDialogKind::Open, ofn);
    EXPECT_EQ(fallback.FilterChoice(), 0);
    EXPECT_EQ(fallback.Folder(), NormalizePath(std::filesystem::current_path().string()));

    ofn.filter.clear();
    EXPECT_EQ(FileDialogModel(FileDialogKind::Open, ofn).Patterns(), std::vector<std::string>{"*"});
}

TEST(FileDialogModel, StoresOnlyWhatFitsWhole) {
    OpenFileName ofn = Ofn(0, "/");
    char file[16] = "untouched";
    char title[8] = "same";
    ofn.file = file;
    ofn.fileSize = sizeof file;
    ofn.fileTitle = title;
    ofn.fileTitleSize = sizeof title;
    FileDialogModel model(FileDialogKind::Save, ofn);

    EXPECT_FALSE(model.StoreResult(ofn, "/a/b/c/d/e/f/x.apd"));  // 18 bytes + NUL
    EXPECT_STREQ(file, "untouched");
    EXPECT_FALSE(model.StoreResult(ofn, "/a/longname.apd"));  // title does not fit
    EXPECT_STREQ(file, "untouched");
    EXPECT_STREQ(title, "same");

    EXPECT_TRUE(model.StoreResult(ofn, "/a/bc/xy.apd"));
    EXPECT_STREQ(file, "/a/bc/xy.apd");
    EXPECT_STREQ(title, "xy.apd");
    EXPECT_TRUE(model.StoreResult(ofn, "/a/bcdefg/x.apd"));  // exactly 16 with the NUL
    EXPECT_STREQ(file, "/a/bcdefg/x.apd");
}
