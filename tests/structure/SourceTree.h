#pragma once
// The program's source files as the structure tests read them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace structure {

inline const fs::path kRoot = QUILMO_SOURCE_DIR;

// Folders that are not program code: never checked, and never included.
inline bool IsOutsideTheProgram(const std::string& folder) {
    static const std::vector<std::string> outside = {"tools", "tests", "bench", "fuzz", "cmake", "scripts", "packaging"};
    return folder.empty() || folder[0] == '.' || folder.rfind("build", 0) == 0 ||
           std::find(outside.begin(), outside.end(), folder) != outside.end();
}

inline std::string TopFolder(const std::string& relative) { return relative.substr(0, relative.find('/')); }

inline bool IsSource(const fs::path& p) { return p.extension() == ".cpp" || p.extension() == ".h"; }

inline std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every .cpp and .h of the program's folders.
inline std::vector<fs::path> ProgramSources() {
    std::vector<fs::path> sources;
    for (const auto& top : fs::directory_iterator(kRoot)) {
        if (!top.is_directory() || IsOutsideTheProgram(top.path().filename().string())) continue;
        for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
            if (entry.is_regular_file() && IsSource(entry.path())) sources.push_back(entry.path());
        }
    }
    return sources;
}

}  // namespace structure
