#pragma once
// The adapter state kept between runs, as a small versioned text file:
//   [tasim]  version=1, clock_offset=<seconds>
//   [TEL1], [TEL2]  <code>=<value> for every coded setting, dialNN=<number>
// The file is written whole to a temporary file beside it and renamed over
// it, so a crash leaves the old file or the new one, never half of one.
#include <string>

#include "tools/tasim/AdapterState.h"

namespace tasim {

enum class StateFileResult {
    Loaded,
    Missing,  // no file: the factory state
    Corrupt,  // unreadable or malformed: the factory state, and why in the message;
              // a malformed file is moved aside to <path>.corrupt
};

StateFileResult LoadStateFile(const std::string& path, AdapterState& state, std::string& message);

// Returns false with the reason in `message` when the file could not be written.
bool SaveStateFile(const std::string& path, const AdapterState& state, std::string& message);

}  // namespace tasim
