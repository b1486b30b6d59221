#pragma once
// The per-user folders of the XDG base directory conventions.
#include <string>

namespace platform {

// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config, else the
// home folder of the user's password entry followed by /.config; empty when
// there is no home at all. Never ends in '/'.
std::string XdgConfigHome();
// The same rule over given values (null: unset).
std::string XdgConfigHomeFrom(const char* xdgConfigHome, const char* home);

// $XDG_STATE_HOME when it is an absolute path, else $HOME/.local/state (the
// password entry's home as above); empty without a home. Never ends in '/'.
std::string XdgStateHome();
std::string XdgStateHomeFrom(const char* xdgStateHome, const char* home);

// Creates the folder and any missing parents, new ones with mode 0700.
// True when the folder exists afterwards.
bool MakeFolders(const std::string& path);

bool FileExists(const std::string& path);

}  // namespace platform
