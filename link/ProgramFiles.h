#pragma once
// Where the program finds its factory settings file and keeps its INI file.
//
// A portable copy (a build folder, a copied executable, or a folder holding
// its own Quilmo.ini) keeps both beside the executable. An installed copy,
// recognised by default.apd in the data folder of its install tree, reads
// default.apd from there and keeps Quilmo.ini in the user's configuration
// folder ($XDG_CONFIG_HOME/quilmo/).
#include <string>

struct ProgramFiles {
    std::string dataDir;  // holds default.apd; ends in '/'
    std::string iniPath;  // Quilmo.ini
    bool installed = false;
};

// Both files in folder (ending in '/').
ProgramFiles PortableFiles(const std::string& folder);

// moduleDir is the executable's folder (ending in '/'), dataFromModule the
// data folder relative to it (ending in '/'), configHome the user's
// configuration folder (empty: none, the copy then stays portable).
ProgramFiles LocateProgramFiles(const std::string& moduleDir, const std::string& dataFromModule,
                                const std::string& configHome);

// For this executable and user.
ProgramFiles LocateProgramFiles();

// Creates the INI file's folder when the copy is installed; a failure shows
// later, when the file cannot be written.
void PrepareIniFolder(const ProgramFiles& files);
