#pragma once
// The table the generated ResourceData.cpp defines.
#include <cstddef>
#include "res/Resources.h"

namespace res {

extern const BitmapResource kBitmapTable[];
extern const size_t kBitmapTableSize;

}  // namespace res
