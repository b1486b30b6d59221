#pragma once
// The set / release buttons of relay and callback step through the states
// 0 (both ports off), 1 (TEL1 only), 2 (TEL2 only) and 3 (both).

// Relay skips a port that is not free (callback or forwarding set on it); a
// state outside 0 to 3 stays as it is.
int NextRelayState(int nState, bool bTel1Free, bool bTel2Free);
// Callback skips nothing.
int NextCallBackState(int nState);
