/*
 * Pure functions for the set / release cycle, computed only from the state and freedom flags; for
 * example, relay state 0 with TEL1 busy and TEL2 free goes straight to 2.
 */
#include "app/speeddial/SetReleaseCycle.h"

int NextRelayState(int nState, bool bTel1Free, bool bTel2Free) {
    switch (nState) {
        case 0: return bTel1Free ? 1 : (bTel2Free ? 2 : 0);
        case 1: return bTel2Free ? 2 : 0;
        case 2: return bTel1Free && bTel2Free ? 3 : 0;
        case 3: return 0;
        default: return nState;
    }
}

int NextCallBackState(int nState) { return (nState + 1) % 4; }
