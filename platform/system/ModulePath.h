#pragma once
#include <string>

namespace platform {

// The folder of the running executable, ending in '/'. Falls back to "./".
std::string ModuleDirectory();

}  // namespace platform
