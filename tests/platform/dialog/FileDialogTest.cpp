/*
 * Tests the pieces behind the open and save file dialogs from the bottom up. It first covers
 * filter-string parsing and wildcard matching, path joining and normalising, and conversion
 * between displayed CP932 names and on-disk names. It then covers folder listing and
 * FileDialogModel's decision about a typed name and its storing of the result into the caller's
 * buffers. The last group runs the real dialogs on the headless backend. Steps queued with
 * WhenIdle act on whatever window is in front, and GetOpenFileName or GetSaveFileName returns once
 * a step accepts or cancels. Japanese text in expectations goes through Sj, because the dialog
 * compares and shows names in CP932.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/DialogTestSupport.h"
#include "platform/controls/ListBox.h"
#include "platform/dialog/FileDialog.h"
#include "platform/dialog/HeadlessDriver.h"
#include "platform/dialog/FileDialogModel.h"
#include "platform/dialog/FileFilter.h"
#include "platform/dialog/FilePath.h"
#include "platform/dialog/FolderListing.h"
#include "platform/text/Cp932.h"

using namespace platform;

namespace {

// Converts UTF-8 source literals into the CP932 bytes that the dialog's text and messages are
// compared against.
std::string Sj(const char* utf8) { return Utf8ToCp932(utf8); }

// A fresh folder under the temporary directory, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the X's inside the buffer itself, so pattern holds the created folder's
        // name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "quilmo-fd-XXXXXX").string();
        m_path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        std::error_code ec;
        // Restores owner permissions first, so a folder a test made unreadable (mode 0) can still
        // be emptied. The error_code overloads keep cleanup from throwing in a destructor.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    const std::string& Path() const { return m_path; }
    // The file is written with one byte by default, so it exists with content. The full path is
    // returned for direct use.
    std::string File(const std::string& name, const std::string& content = "x") const {
        std::string p = m_path + "/" + name;
        std::ofstream(p) << content;
        return p;
    }
    std::string Folder(const std::string& name) const {
        std::string p = m_path + "/" + name;
        // Created with mode 0755. A failure is ignored and the path is returned anyway.
        mkdir(p.c_str(), 0755);
        return p;
    }

private:
    std::string m_path;
};

std::vector<std::string> Names(const FolderListing& listing) {
    std::vector<std::string> names;
    // Folders are bracketed so one vector can check both order and kind.
    for (const FolderEntry& e : listing.entries) names.push_back(e.isFolder ? "[" + e.name + "]" : e.name);
    return names;
}

}  // namespace

// ---- Filters and wildcards.

TEST(FileFilter, ParsesNamePatternPairs) {
    const std::string po = Sj("ポート(*.TXT)");  // "ポ" has '|' as its trail byte
    // Pairs are split on '|'. Patterns are split on ';' and trimmed of spaces, and empty patterns
    // are dropped. A name with no pattern after it yields no entry.
    auto entries = ParseFileFilter(po + "|*.TXT|" + Sj("設定ファイル(*.APD)") + "|*.APD; *.APN ;;|broken|");
    ASSERT_EQ(entries.size(), 2u);  // "broken" has no pattern
    EXPECT_EQ(entries[0].name, po);
    EXPECT_EQ(entries[0].patterns, std::vector<std::string>{"*.TXT"});
    EXPECT_EQ(entries[1].patterns, (std::vector<std::string>{"*.APD", "*.APN"}));

    EXPECT_TRUE(ParseFileFilter("").empty());
    EXPECT_TRUE(ParseFileFilter("name only").empty());
    EXPECT_TRUE(ParseFileFilter("empty||").empty());
    // A missing final '|' after the last pattern still gives a complete entry.
    EXPECT_EQ(ParseFileFilter("no end|*.x").size(), 1u);
}

// Matching ignores ASCII case, and an extension pattern must match the whole extension. "*.*" also
// matches names with no dot, and a leading dot counts as an empty stem plus extension.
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
    // The root is its own parent.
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

TEST(FilePath, NamesShownInCp932AndLookedForInUtf8) {
    // utf8 is the on-disk spelling and cp932 the displayed one. The two functions must map them
    // onto each other.
    const std::string utf8 = "設定.apd";
    const std::string cp932 = Sj("設定.apd");
    EXPECT_EQ(DisplayName(utf8), cp932);
    EXPECT_EQ(DisplayName(cp932), cp932);  // a name the desktop program wrote
    EXPECT_EQ(DisplayName("plain.apd"), "plain.apd");
    // UTF-8 with characters CP932 has not: one mark for each of them.
    EXPECT_EQ(DisplayName("🙂emoji.apd"), Sj("〓emoji.apd"));
    EXPECT_EQ(DisplayName("한글設定.apd"), Sj("〓〓設定.apd"));
    EXPECT_EQ(DisplayName("\xF0\x9F\x98"), "\xF0\x9F\x98");  // not UTF-8 either: bytes
    EXPECT_EQ(FileSystemName(cp932), utf8);
    EXPECT_EQ(FileSystemName("plain"), "plain");
    // A lone lead byte is not valid CP932, so it passes through unchanged.
    EXPECT_EQ(FileSystemName("\x81"), "\x81");  // not CP932: bytes
}

// ---- Folder listing.

TEST(FolderListing, FoldersFirstThenMatchingFilesSortedWithoutCase) {
    TempFolder t;
    // The listing hides dot-entries, lists every non-hidden folder whatever the patterns, and
    // sorts folders and files apart without regard to case.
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
    // Two patterns let in the three .apd files and d.apn. Together with the two folders that makes
    // 6.
    EXPECT_EQ(Names(ListFolder(t.Path(), {"*.apd", "*.APN"})).size(), 6u);
}

TEST(FolderListing, UnreadableFolderGivesTheError) {
    TempFolder t;
    // A failed listing reports ok false and the errno-style cause in error.
    FolderListing missing = ListFolder(t.Path() + "/none", {"*"});
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, ENOENT);

    EXPECT_EQ(ListFolder(t.File("plain"), {"*"}).error, ENOTDIR);

    if (geteuid() != 0) {  // root reads every folder
        std::string locked = t.Folder("locked");
        // Mode 0 removes even the owner's read permission. TempFolder's destructor puts it back
        // before removing the folder.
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
    // Two filters, each followed by '|'. The default extension is given without its dot.
    ofn.filter = Sj("設定ファイル(*.APD)") + "|*.APD|" + Sj("短縮番号ファイル(*.APN)") + "|*.APN|";
    ofn.flags = flags;
    ofn.defExt = "apd";
    ofn.initialDir = folder;
    return ofn;
}

}  // namespace

// Each case builds a fresh model on the temporary folder and checks only the field that belongs to
// the expected action.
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
            // Refusals are checked by substring, so only the part given in where must appear in
            // the message.
            EXPECT_NE(d.message.find(c.where), std::string::npos) << c.typed;
        }
    }
    EXPECT_FALSE(PathExists(t.Path() + "/new.apd"));  // the creation test leaves nothing behind
}

TEST(FileDialogModel, TypedJapaneseNamesFindTheirFiles) {
    TempFolder t;
    t.File("新規.apd");           // UTF-8, as Linux programs write
    t.File(Sj("旧設定.apd"));     // CP932, as the desktop program wrote
    FileDialogModel open(FileDialogKind::Open, Ofn(OFN_FILEMUSTEXIST, t.Path()));
    // A name typed in CP932 finds a UTF-8 file and a CP932 file alike. The returned path keeps the
    // spelling found on disk.
    EXPECT_EQ(open.Decide(Sj("新規")).path, t.Path() + "/新規.apd");
    EXPECT_EQ(open.Decide(Sj("旧設定")).path, t.Path() + "/" + Sj("旧設定.apd"));
    FileDialogModel save(FileDialogKind::Save, Ofn(OFN_OVERWRITEPROMPT, t.Path()));
    FileDialogDecision d = save.Decide(Sj("新規"));
    EXPECT_EQ(d.action, FileDialogDecision::Action::AskOverwrite);
    EXPECT_EQ(d.message, Sj("新規.apd は既に存在します。\n上書きしますか?"));
    EXPECT_EQ(save.Decide(Sj("別名")).path, t.Path() + "/別名.apd");

    // A name shown with a replacement mark opens the file it was shown for.
    t.File("🙂emoji.apd");
    // The replacement mark stands for the unconvertible character, so the typed display name is
    // matched back to the file it was shown for.
    EXPECT_EQ(open.Decide(Sj("〓emoji.apd")).path, t.Path() + "/🙂emoji.apd");
}

TEST(FileDialogModel, StartsInTheGivenFolderWithTheGivenFilter) {
    TempFolder t;
    t.Folder("sub");
    OpenFileName ofn = Ofn(0, t.Path());
    // A folder part in the starting name moves the start folder into sub and leaves only the bare
    // name to show.
    char file[256] = "sub/start.apn";
    ofn.file = file;
    ofn.fileSize = sizeof file;
    ofn.filterIndex = 2;
    FileDialogModel model(FileDialogKind::Open, ofn);
    EXPECT_EQ(model.Folder(), t.Path() + "/sub");
    EXPECT_EQ(model.InitialName(), "start.apn");
    // filterIndex counts from 1 and FilterChoice from 0, so 2 selects the second filter, *.APN.
    EXPECT_EQ(model.FilterChoice(), 1);
    EXPECT_EQ(model.Patterns(), std::vector<std::string>{"*.APN"});

    ofn.filterIndex = 9;  // out of range: the first
    ofn.initialDir = t.Path() + "/missing";
    ofn.file = nullptr;
    FileDialogModel fallback(FileDialogKind::Open, ofn);
    EXPECT_EQ(fallback.FilterChoice(), 0);
    // A missing start folder falls back to the normalised current directory, and an out-of-range
    // filterIndex falls back to the first filter.
    EXPECT_EQ(fallback.Folder(), NormalizePath(std::filesystem::current_path().string()));

    ofn.filter.clear();
    // With no filter at all everything is listed.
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

    // The file buffer holds 16 bytes and the title buffer 8. Storing is all-or-nothing: 18 bytes
    // plus the NUL do not fit the file buffer, so neither buffer changes.
    EXPECT_FALSE(model.StoreResult(ofn, "/a/b/c/d/e/f/x.apd"));  // 18 bytes + NUL
    EXPECT_STREQ(file, "untouched");
    // The 15-byte path plus its NUL fits in 16, but "longname.apd" needs 13 of the title's 8
    // bytes. The file buffer therefore keeps its old text too.
    EXPECT_FALSE(model.StoreResult(ofn, "/a/longname.apd"));  // title does not fit
    EXPECT_STREQ(file, "untouched");
    EXPECT_STREQ(title, "same");

    EXPECT_TRUE(model.StoreResult(ofn, "/a/bc/xy.apd"));
    EXPECT_STREQ(file, "/a/bc/xy.apd");
    EXPECT_STREQ(title, "xy.apd");
    // "x.apd" plus NUL is 6 bytes, so the title fits as well.
    EXPECT_TRUE(model.StoreResult(ofn, "/a/bcdefg/x.apd"));  // exactly 16 with the NUL
    EXPECT_STREQ(file, "/a/bcdefg/x.apd");
}

// ---- The dialogs on the headless backend. Each step runs when the modal
// loop in front next goes idle; a step that opens a message box lets the
// next step answer it.

namespace {

using Step = std::function<void()>;

// The window in front is the file dialog or a message box it opened, so the helpers below always
// act on whichever one the current step sees.
Hwnd Active() { return GetActiveWindow(); }
Hwnd MakeDialogItem(int id) { return GetDlgItem(Active(), id); }

std::vector<std::string> ListItems() {
    Hwnd list = MakeDialogItem(kFileDialogList);
    std::vector<std::string> items;
    int count = static_cast<int>(SendMessage(list, LB_GETCOUNT));
    for (int i = 0; i < count; ++i) items.push_back(ListBoxText(list, i));
    return items;
}

std::string Location() { return GetWindowText(MakeDialogItem(kFileDialogLocation)); }

void Enter(const std::string& name) {
    SetWindowText(MakeDialogItem(kFileDialogName), name);
    SetFocus(MakeDialogItem(kFileDialogName));
    headless::PressKey(VK_RETURN);
}

void DoubleClickItem(int index) {
    Hwnd list = MakeDialogItem(kFileDialogList);
    int h = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT));
    // Points at the vertical middle of row index. This assumes the list is scrolled to the top:
    // with rows 16 high, row 2 is clicked at y = 40.
    Point p{20, index * h + h / 2};
    headless::Click(list, p);
    headless::Click(list, p);
}

class FileDialogWindowTest : public platform::test::DialogTestBase {
protected:
    // The tree holds two visible folders, one hidden folder, two .apd files differing in case, one
    // .APN file, one .txt file and one file inside sub. The caller's buffers are 256 bytes each.
    void SetUp() override {
        DialogTestBase::SetUp();
        ASSERT_TRUE(owner.CreateTop("owner", Rect::FromSize(50, 50, 700, 500)));
        t.Folder("sub");
        t.Folder("Zeta");
        t.Folder(".hidden");
        t.File("a.apd");
        t.File("B.APD");
        t.File("c.APN");
        t.File("note.txt");
        t.File("sub/inner.apd");
        ofn = Ofn(0, t.Path());
        ofn.owner = owner.Handle();
        ofn.file = file;
        ofn.fileSize = sizeof file;
        ofn.fileTitle = title;
        ofn.fileTitleSize = sizeof title;
    }

    // Steps are queued before the modal call, and each runs when the loop next goes idle. The
    // return value is the dialog's own: true only when a file was accepted.
    bool Run(bool save, std::vector<Step> steps) {
        for (Step& s : steps) headless::WhenIdle(std::move(s));
        return save ? GetSaveFileName(ofn) : GetOpenFileName(ofn);
    }

    platform::test::TestWindow owner;
    TempFolder t;
    OpenFileName ofn;
    char file[256] = "";
    char title[256] = "";
};

}  // namespace

TEST_F(FileDialogWindowTest, ListsTheFolderByFilterAndTypedPattern) {
    std::vector<std::string> first, txt;
    std::string caption;
    bool ownerEnabled = true;
    ofn.flags = OFN_FILEMUSTEXIST;
    EXPECT_FALSE(Run(false, {
        [&] {
            caption = GetWindowText(Active());
            ownerEnabled = IsWindowEnabled(owner.Handle());
            first = ListItems();
            // A typed pattern is not a file name: the dialog stays open and lists with it.
            Enter("*.TXT");
        },
        [&] {
            txt = ListItems();
            headless::PressKey(VK_ESCAPE);
        },
    }));
    EXPECT_EQ(caption, Sj("開く"));
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
    // The first filter shows only .apd files, in either case, after the folders. The hidden folder
    // never appears.
    EXPECT_EQ(first, (std::vector<std::string>{"[sub]", "[Zeta]", "a.apd", "B.APD"}));
    EXPECT_EQ(txt, (std::vector<std::string>{"[sub]", "[Zeta]", "note.txt"}));
}

TEST_F(FileDialogWindowTest, ChoosingAnotherFilterRefillsTheListAndIsReturned) {
    std::vector<std::string> names, apn;
    EXPECT_TRUE(Run(false, {[&] {
        Hwnd combo = MakeDialogItem(kFileDialogType);
        int count = static_cast<int>(SendMessage(combo, CB_GETCOUNT));
        for (int i = 0; i < count; ++i) {
            // Each string is sized from CB_GETLBTEXTLEN before CB_GETLBTEXT fills it.
            std::string text(static_cast<size_t>(SendMessage(combo, CB_GETLBTEXTLEN, i)), '\0');
            SendMessage(combo, CB_GETLBTEXT, i, reinterpret_cast<LParam>(text.data()));
            names.push_back(text);
        }
        SetFocus(combo);
        // Down in the type combo selects the second filter, which must refill the list at once.
        headless::PressKey(VK_DOWN);
    }, [&] {
        apn = ListItems();
        // Index 2 is c.APN, after the two folders.
        DoubleClickItem(2);
    }}));
    EXPECT_EQ(names, (std::vector<std::string>{Sj("設定ファイル(*.APD)"), Sj("短縮番号ファイル(*.APN)")}));
    EXPECT_EQ(apn, (std::vector<std::string>{"[sub]", "[Zeta]", "c.APN"}));
    EXPECT_STREQ(file, (t.Path() + "/c.APN").c_str());
    // The chosen filter is reported 1-based.
    EXPECT_EQ(ofn.filterIndex, 2);
}

TEST_F(FileDialogWindowTest, WalksIntoASubfolderAndBackUp) {
    std::string inside, after;
    std::vector<std::string> insideItems;
    EXPECT_TRUE(Run(false, {
        [&] { DoubleClickItem(0); },  // [sub]
        [&] {
            inside = Location();
            insideItems = ListItems();
            headless::Click(MakeDialogItem(kFileDialogUpButton), {5, 5});
        },
        [&] {
            after = Location();
            // Back in the top folder, index 3 is B.APD after [sub], [Zeta] and a.apd.
            DoubleClickItem(3);  // B.APD
        },
    }));
    EXPECT_EQ(inside, t.Path() + "/sub");
    EXPECT_EQ(insideItems, std::vector<std::string>{"inner.apd"});
    EXPECT_EQ(after, t.Path());
    EXPECT_STREQ(file, (t.Path() + "/B.APD").c_str());
    EXPECT_STREQ(title, "B.APD");
}

TEST_F(FileDialogWindowTest, OpenRefusesAMissingFileUntilOneExists) {
    std::string message;
    ofn.flags = OFN_FILEMUSTEXIST;
    // The *.APN filter is chosen, yet the missing name gets defExt's .apd in the message. The
    // default extension does not follow the filter.
    ofn.filterIndex = 2;
    EXPECT_TRUE(Run(false, {
        [&] { Enter("missing"); },
        [&] {
            message = headless::ReadMessageBox(Active()).text;
            headless::AnswerMessageBox(Active());
        },
        [&] {
            SetFocus(MakeDialogItem(kFileDialogName));
            // TypeText goes through the keyboard into the focused name box rather than setting its
            // text directly.
            headless::TypeText("sub/inner");
            headless::PressKey(VK_RETURN);
        },
    }));
    EXPECT_EQ(message, "missing.apd\nファイルが見つかりません。\nファイル名を確認してください。");
    EXPECT_STREQ(file, (t.Path() + "/sub/inner.apd").c_str());
    EXPECT_STREQ(title, "inner.apd");
    EXPECT_EQ(ofn.filterIndex, 2);
}

TEST_F(FileDialogWindowTest, SaveAsksBeforeReplacing) {
    std::vector<std::string> questions;
    // Wraps an answer so that the message box text is recorded before it is answered. answer is
    // copied into the lambda because the step runs after ask has returned.
    auto ask = [&](Step answer) {
        return [&, answer] {
            questions.push_back(headless::ReadMessageBox(Active()).text);
            answer();
        };
    };
    ofn.flags = OFN_OVERWRITEPROMPT;
    EXPECT_TRUE(Run(true, {
        [&] { Enter("a"); },
        ask([] { headless::AnswerMessageBox(Active()); }),  // No is the default
        [&] { Enter("a.apd"); },
        ask([] { headless::AnswerMessageBox(Active(), IDYES); }),
    }));
    const std::string question = "a.apd は既に存在します。\n上書きしますか?";
    EXPECT_EQ(questions, (std::vector<std::string>{question, question}));
    EXPECT_STREQ(file, (t.Path() + "/a.apd").c_str());
}

TEST_F(FileDialogWindowTest, SaveAddsTheDefaultExtension) {
    // The typed name gets the default extension, and the buffers hold the full path and the bare
    // name.
    EXPECT_TRUE(Run(true, {[&] { Enter("fresh"); }}));
    EXPECT_STREQ(file, (t.Path() + "/fresh.apd").c_str());
    EXPECT_STREQ(title, "fresh.apd");
    EXPECT_FALSE(PathExists(file));  // the dialog creates nothing
}

TEST_F(FileDialogWindowTest, CancelAndTooSmallBuffersLeaveEverythingAsItWas) {
    std::strcpy(file, "keep.apd");
    std::strcpy(title, "same");
    ofn.filterIndex = 2;
    EXPECT_FALSE(Run(false, {[&] {
        Hwnd combo = MakeDialogItem(kFileDialogType);
        // CB_SETCURSEL sends no notification, so the selection change is sent to the dialog by
        // hand. Cancel must then leave filterIndex at its old 2.
        SendMessage(combo, CB_SETCURSEL, 0);
        SendMessage(Active(), WM_COMMAND, MakeWParam(kFileDialogType, CBN_SELCHANGE), WParamOf(combo));
        headless::Click(MakeDialogItem(IDCANCEL), {20, 10});
    }}));
    EXPECT_STREQ(file, "keep.apd");
    EXPECT_STREQ(title, "same");
    EXPECT_EQ(ofn.filterIndex, 2);

    // The path plus "/a.apd" plus the NUL needs one byte more than this. The accepted name cannot
    // be stored, Run returns false, and the buffer keeps its old text.
    ofn.fileSize = t.Path().size() + 6;  // "/a.apd" and the NUL do not fit
    EXPECT_FALSE(Run(false, {[&] { Enter("a"); }}));
    EXPECT_STREQ(file, "keep.apd");
}

TEST_F(FileDialogWindowTest, AVanishedFolderIsReportedAndDropped) {
    std::vector<std::string> after;
    std::string message;
    EXPECT_FALSE(Run(false, {
        [&] {
            // The folder is removed after it was listed, so the double click on index 1 targets a
            // folder that is no longer there.
            std::filesystem::remove_all(t.Path() + "/Zeta");
            DoubleClickItem(1);
        },
        [&] {
            message = headless::ReadMessageBox(Active()).text;
            headless::AnswerMessageBox(Active());
        },
        [&] {
            after = ListItems();
            headless::PressKey(VK_ESCAPE);
        },
    }));
    EXPECT_EQ(message, t.Path() + "/Zeta" + " を開けません。\nパスが存在しません。");
    // After the error the list is read again without the vanished folder.
    EXPECT_EQ(after, (std::vector<std::string>{"[sub]", "a.apd", "B.APD"}));
}

// A place is listed first in every folder and goes to its folder; Enter on
// it does the same as a double click.
TEST_F(FileDialogWindowTest, PlacesComeFirstAndGoToTheirFolder) {
    // A place pairs a CP932 label with a folder path. It is listed with an arrow prefix ahead of
    // the folders.
    ofn.places.push_back({Sj("控え"), t.Path() + "/sub"});
    std::vector<std::string> first, inside;
    std::string location;
    EXPECT_TRUE(Run(false, {
        [&] {
            first = ListItems();
            DoubleClickItem(0);
        },
        [&] {
            location = Location();
            inside = ListItems();
            DoubleClickItem(1);  // inner.apd
        },
    }));
    EXPECT_EQ(first, (std::vector<std::string>{Sj("→ 控え"), "[sub]", "[Zeta]", "a.apd", "B.APD"}));
    EXPECT_EQ(location, t.Path() + "/sub");
    // The place is still listed inside sub, so inner.apd is at index 1 rather than 0.
    EXPECT_EQ(inside, (std::vector<std::string>{Sj("→ 控え"), "inner.apd"}));
    EXPECT_STREQ(file, (t.Path() + "/sub/inner.apd").c_str());
}
