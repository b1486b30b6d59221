/*
 * Every setting of each port takes that port's factory value from the table; speed dials stay
 * empty and the clock offset stays 0.
 */
#include "tools/tasim/AdapterState.h"

namespace tasim {

AdapterState AdapterState::Factory() {
    AdapterState state;
    for (int port = 0; port < 2; ++port) {
        for (int number = 0; number < kSettingCount; ++number) {
            state.ports[port].values[number] = std::string(SpecOf(number).factory[port]);
        }
    }
    return state;
}

}  // namespace tasim
