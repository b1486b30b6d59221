/*
 * Decides whether this copy runs portable or installed and where its files live. A Quilmo.ini
 * beside the executable, or having no configuration home, keeps it portable. So does a missing
 * default.apd in the data folder. Otherwise the INI goes under the configuration home and the
 * state under the state home.
 */
#include "link/ProgramFiles.h"

#include <filesystem>

#include "platform/system/ModulePath.h"
#include "platform/system/XdgPaths.h"

#ifndef QUILMO_DATA_FROM_BIN
#define QUILMO_DATA_FROM_BIN "../share/quilmo/"
#endif

namespace {

constexpr const char* kIniName = "Quilmo.ini";
constexpr const char* kFactoryName = "default.apd";

}  // namespace

ProgramFiles PortableFiles(const std::string& folder) { return {folder, folder + kIniName, false, folder}; }

ProgramFiles LocateProgramFiles(const std::string& moduleDir, const std::string& dataFromModule,
                                const std::string& configHome, const std::string& stateHome) {
    if (platform::FileExists(moduleDir + kIniName) || configHome.empty()) return PortableFiles(moduleDir);
    // The data folder is resolved lexically, without touching the disk: for example, "/usr/bin/"
    // plus "../share/quilmo/" becomes "/usr/share/quilmo/".
    const std::string dataDir = std::filesystem::path(moduleDir + dataFromModule).lexically_normal().string();
    if (!platform::FileExists(dataDir + kFactoryName)) return PortableFiles(moduleDir);
    return {dataDir, configHome + "/quilmo/" + kIniName, true, stateHome.empty() ? "" : stateHome + "/quilmo/"};
}

ProgramFiles LocateProgramFiles() {
    return LocateProgramFiles(platform::ModuleDirectory(), QUILMO_DATA_FROM_BIN, platform::XdgConfigHome(),
                              platform::XdgStateHome());
}

void PrepareIniFolder(const ProgramFiles& files) {
    if (!files.installed) return;
    platform::MakeFolders(files.iniPath.substr(0, files.iniPath.rfind('/')));
}
