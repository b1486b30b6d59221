/*
 * Fixed send orders of the forwarding settings for each port.
 */
#include "model/ForwardingBlock.h"

namespace {

constexpr int kTel1Settings[] = {8, 14, 9, 13, 10, 11, 12, 2};
constexpr int kTel2Settings[] = {8, 14, 9, 13, 10, 11, 12};

}  // namespace

std::span<const int> ForwardingBlockSettings(int nPortIndex) {
    if (nPortIndex == 0) return kTel1Settings;
    // Any index other than 0 gets the TEL2 list.
    return kTel2Settings;
}
