// The program's folders form layers, and every #include points down:
// platform <- res <- common, model <- link <- app/common, app/help <- the
// dialog folders of app/ <- app/shell. Dialog folders sit side by side and
// include each other only along the edges listed below. The tools, tests,
// benchmarks and fuzz targets sit above everything. The platform knows
// nothing of the program: it names no part of it, and only platform/ui
// reaches the window system's private headers. The system libraries behind
// the platform (Xlib, termios, FreeType and fontconfig) are included only by
// the backend files that wrap them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/structure/SourceTree.h"

namespace {

using namespace structure;

// The folder that makes a layer: the top folder, or below app/ the folder
// inside it ("app/pages").
std::string LayerFolder(const std::string& relative) {
    const std::string top = TopFolder(relative);
    if (top != "app") return top;
    const size_t start = top.size() + 1;
    return "app/" + relative.substr(start, relative.find('/', start) - start);
}

// Lower ranks lie below. A folder of app/ not named here is a dialog folder.
int RankOf(const std::string& folder) {
    if (folder == "platform") return 0;
    if (folder == "res") return 1;
    if (folder == "common" || folder == "model") return 2;
    if (folder == "link") return 3;
    if (folder == "app/common" || folder == "app/help") return 4;
    if (folder == "app/shell") return 6;
    return 5;
}

// The edges between dialog folders: a setting page opens the speed-dial
// and clock dialogs.
bool IsAllowedSideways(const std::string& from, const std::string& to) {
    static const std::vector<std::pair<std::string, std::string>> edges = {
        {"app/pages", "app/speeddial"},
        {"app/pages", "app/clock"},
    };
    return std::find(edges.begin(), edges.end(), std::make_pair(from, to)) != edges.end();
}

bool IsPrivateToWindowSystem(const std::string& relative) {
    return relative == "platform/ui/WindowSystem.h" || relative == "platform/ui/Backend.h" ||
           relative.rfind("platform/ui/x11/", 0) == 0 || relative == "platform/ui/headless/HeadlessBackend.h";
}

// Why a file at `from` may not include `included` (both relative to the
// root), or nothing when it may.
std::optional<std::string> IncludeFault(const std::string& from, const std::string& included) {
    if (IsOutsideTheProgram(TopFolder(from))) return std::nullopt;
    if (IsOutsideTheProgram(TopFolder(included))) return "includes " + included + ", which is not part of the program";
    const std::string fromFolder = LayerFolder(from);
    const std::string toFolder = LayerFolder(included);
    if (RankOf(toFolder) > RankOf(fromFolder)) return "includes " + included + " from a layer above";
    if (RankOf(toFolder) == RankOf(fromFolder) && toFolder != fromFolder && !IsAllowedSideways(fromFolder, toFolder)) {
        return "includes " + included + " from " + toFolder + ", a folder beside it";
    }
    if (IsPrivateToWindowSystem(included) && from.rfind("platform/ui/", 0) != 0) {
        return "includes " + included + ", which is private to platform/ui";
    }
    return std::nullopt;
}

// The system library a header belongs to, when it is one that only a
// backend file may include.
std::optional<std::string> LibraryOf(const std::string& header) {
    const auto startsWith = [&header](const char* prefix) { return header.rfind(prefix, 0) == 0; };
    if (startsWith("X11/")) return "Xlib";
    if (header == "termios.h" || header == "sys/termios.h" || header == "pty.h" || startsWith("asm/termbits")) {
        return "termios";
    }
    if (header == "ft2build.h" || startsWith("FT_") || startsWith("freetype") || startsWith("fontconfig/")) {
        return "FreeType";
    }
    return std::nullopt;
}

// The files that wrap each library for the rest of the program.
bool IsBackendOf(const std::string& library, const std::string& from) {
    if (library == "Xlib") return from.rfind("platform/ui/x11/", 0) == 0;
    if (library == "termios") return from == "platform/serial/TermiosPort.cpp";
    if (library == "FreeType") return from == "platform/gfx/FontFace.cpp";
    return false;
}

// Why a file at `from` may not include the system header `header` (as
// written between the angle brackets, or a FreeType macro), or nothing.
std::optional<std::string> SystemIncludeFault(const std::string& from, const std::string& header) {
    if (IsOutsideTheProgram(TopFolder(from))) return std::nullopt;
    const std::optional<std::string> library = LibraryOf(header);
    if (!library || IsBackendOf(*library, from)) return std::nullopt;
    return "includes <" + header + ">: " + *library + " belongs to its backend file in platform/";
}

// The text after #include on each include line, without its delimiters:
// "name" for quoted includes, <name> for system headers, or the macro.
struct Include {
    std::string name;
    bool quoted;
};

std::vector<Include> Includes(const std::string& text) {
    std::vector<Include> includes;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, 8, "#include") != 0) continue;
        const size_t open = line.find_first_not_of(" \t", start + 8);
        if (open == std::string::npos) continue;
        const char opener = line[open];
        const char closer = opener == '"' ? '"' : opener == '<' ? '>' : '\0';
        if (closer == '\0') {
            const size_t end = line.find_first_of(" \t/", open);
            includes.push_back({line.substr(open, end == std::string::npos ? end : end - open), false});
            continue;
        }
        const size_t close = line.find(closer, open + 1);
        if (close != std::string::npos) includes.push_back({line.substr(open + 1, close - open - 1), opener == '"'});
    }
    return includes;
}

std::vector<std::string> QuotedIncludes(const std::string& text) {
    std::vector<std::string> names;
    for (const Include& include : Includes(text)) {
        if (include.quoted) names.push_back(include.name);
    }
    return names;
}

// The included file relative to the root: beside the includer when it is
// there, else from the root.
std::string Resolve(const fs::path& includer, const std::string& name) {
    const fs::path beside = (includer.parent_path() / name).lexically_normal();
    if (fs::exists(beside)) return beside.lexically_relative(kRoot).generic_string();
    return fs::path(name).lexically_normal().generic_string();
}

std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

TEST(Layers, TheRuleTellsDownFromUp) {
    struct Case {
        const char* from;
        const char* included;
        bool allowed;
    };
    const Case cases[] = {
        {"app/pages/A.cpp", "platform/ui/WindowApi.h", true},
        {"app/pages/A.cpp", "link/ComLink.h", true},
        {"app/pages/A.cpp", "app/speeddial/B.h", true},  // a listed edge
        {"app/pages/A.cpp", "app/forwarding/B.h", false},
        {"app/clock/A.cpp", "app/settingslist/S.h", false},
        {"app/speeddial/A.cpp", "app/pages/P.h", false},  // an edge goes one way
        {"app/forwarding/B.cpp", "app/help/BalloonWnd.h", true},
        {"app/forwarding/B.cpp", "app/common/AdapterWrite.h", true},
        {"app/help/BalloonWnd.cpp", "app/forwarding/B.h", false},
        {"app/help/BalloonWnd.cpp", "app/common/AdapterWrite.h", false},
        {"app/forwarding/B.cpp", "app/shell/main/MainWnd.h", false},
        {"app/shell/main/MainWnd.cpp", "app/pages/SettingPage.h", true},
        {"link/AdapterSession.cpp", "app/shell/messwnd/MessWnd.h", false},
        {"app/shell/messwnd/MessWnd.cpp", "app/pages/SettingPage.h", true},
        {"link/ComLink.cpp", "common/ProgramSettings.h", true},
        {"link/ComLink.cpp", "app/common/AdapterWrite.h", false},
        {"app/common/AdapterWrite.cpp", "link/AdapterSession.h", true},
        {"model/A.cpp", "link/ComLink.h", false},
        {"model/A.cpp", "res/Messages.h", true},
        {"link/Detection.cpp", "res/Messages.h", true},
        {"res/Messages.cpp", "model/AnaSetting.h", false},
        {"res/Messages.cpp", "common/ProgramSettings.h", false},
        {"model/A.cpp", "common/ProgramSettings.h", false},
        {"platform/dialog/D.cpp", "common/ProgramSettings.h", false},
        {"platform/dialog/D.cpp", "platform/ui/WindowSystem.h", false},
        {"platform/dialog/D.cpp", "platform/ui/x11/X11Backend.h", false},
        {"platform/ui/WindowApi.cpp", "platform/ui/WindowSystem.h", true},
        {"app/shell/main/MainWnd.cpp", "tests/support/Pictures.h", false},
        {"tests/app/shell/X.cpp", "app/shell/main/MainWnd.h", true},
        {"tools/cli/main.cpp", "app/shell/main/MainWnd.h", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!IncludeFault(c.from, c.included).has_value(), c.allowed) << c.from << " -> " << c.included;
    }
}

TEST(Layers, EveryIncludeOfTheProgramPointsDown) {
    const std::vector<fs::path> sources = ProgramSources();
    ASSERT_FALSE(sources.empty()) << "no sources under " << kRoot;
    for (const fs::path& source : sources) {
        const std::string from = source.lexically_relative(kRoot).generic_string();
        for (const std::string& name : QuotedIncludes(ReadAll(source))) {
            if (auto fault = IncludeFault(from, Resolve(source, name))) ADD_FAILURE() << from << ": " << *fault;
        }
    }
}

TEST(Layers, SystemLibrariesStayInTheirBackendFiles) {
    struct Case {
        const char* from;
        const char* header;
        bool allowed;
    };
    const Case cases[] = {
        {"platform/ui/x11/X11Backend.cpp", "X11/Xlib.h", true},
        {"platform/ui/x11/X11Input.h", "X11/keysym.h", true},
        {"platform/ui/WindowApi.cpp", "X11/Xlib.h", false},
        {"platform/ui/headless/HeadlessBackend.cpp", "X11/Xutil.h", false},
        {"app/shell/main/MainWnd.cpp", "X11/Xlib.h", false},
        {"platform/serial/TermiosPort.cpp", "termios.h", true},
        {"platform/serial/ComPortMap.cpp", "termios.h", false},
        {"platform/serial/SerialPort.h", "pty.h", false},
        {"link/ComLink.cpp", "sys/termios.h", false},
        {"platform/gfx/FontFace.cpp", "ft2build.h", true},
        {"platform/gfx/FontFace.cpp", "FT_FREETYPE_H", true},
        {"platform/gfx/FontFace.cpp", "fontconfig/fontconfig.h", true},
        {"platform/gfx/Png.cpp", "ft2build.h", false},
        {"platform/ui/x11/X11Backend.cpp", "FT_OUTLINE_H", false},
        {"app/common/A.cpp", "fontconfig/fontconfig.h", false},
        {"platform/gfx/FontFace.cpp", "X11/Xlib.h", false},
        {"platform/serial/TermiosPort.cpp", "sys/ioctl.h", true},  // not one of the three
        {"app/pages/A.cpp", "string", true},
        {"tools/tasim/PtyServer.cpp", "pty.h", true},
        {"tests/platform/ui/X11WindowTest.cpp", "X11/Xlib.h", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!SystemIncludeFault(c.from, c.header).has_value(), c.allowed) << c.from << " -> " << c.header;
    }
    const std::vector<Include> read = Includes("#include <X11/Xlib.h>\n  #include FT_FREETYPE_H\n#include \"a/b.h\"\n");
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].name, "X11/Xlib.h");
    EXPECT_EQ(read[1].name, "FT_FREETYPE_H");
    EXPECT_TRUE(read[2].quoted);
}

TEST(Layers, EverySystemLibraryIsIncludedOnlyByItsBackend) {
    for (const fs::path& source : ProgramSources()) {
        const std::string from = source.lexically_relative(kRoot).generic_string();
        for (const Include& include : Includes(ReadAll(source))) {
            if (include.quoted) continue;
            if (auto fault = SystemIncludeFault(from, include.name)) ADD_FAILURE() << from << ": " << *fault;
        }
    }
}

TEST(Layers, ThePlatformNamesNoPartOfTheProgram) {
    for (const fs::path& source : ProgramSources()) {
        const std::string from = source.lexically_relative(kRoot).generic_string();
        if (TopFolder(from) != "platform") continue;
        EXPECT_EQ(Lowercase(ReadAll(source)).find("quilmo"), std::string::npos) << from << " names the program";
    }
}

}  // namespace
