#pragma once
// The forwarding block: every forwarding setting of both ports, written in
// this order when the forwarding dialog is confirmed. Private call (2) is
// written for TEL1 only, where the dialog keeps the value of both ports.
#include <span>

// The settings of the block for port index 0 (TEL1) or 1 (TEL2).
std::span<const int> ForwardingBlockSettings(int nPortIndex);
