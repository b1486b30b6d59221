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
    // What the program keeps for itself (the backups), ending in '/': beside
    // Quilmo.ini for a portable copy, $XDG_STATE_HOME/quilmo/ for an
    // installed one (empty without a home).
    std::string stateDir;
};

// Both files in folder (ending in '/').
ProgramFiles PortableFiles(const std::string& folder);

// moduleDir is the executable's folder (ending in '/'), dataFromModule the
// data folder relative to it (ending in '/'), configHome the user's
// configuration folder (empty: none, the copy then stays portable) and
// stateHome the user's state folder.
ProgramFiles LocateProgramFiles(const std::string& moduleDir, const std::string& dataFromModule,
                                const std::string& configHome, const std::string& stateHome = {});

// For this executable and user.
ProgramFiles LocateProgramFiles();

// Creates the INI file's folder when the copy is installed; a failure shows
// later, when the file cannot be written.
void PrepareIniFolder(const ProgramFiles& files);
