#pragma once
// `quilmo-cli ports [--probe]`: every port a scan would try, in its order,
// with what is known of its device; with --probe, what answered there. It
// runs without detection: nothing is sent to a port unless --probe asks.
#include <string>
#include <vector>

#include "link/ComLink.h"

// True for the words of the ports command; `probe` says whether --probe was
// given. False, with the reason in `error`, for any other word after it.
bool ParsePortsWords(const std::vector<std::string>& words, bool* probe, std::string* error);

// Prints the list on standard output. Exit code: 0, or with `probe` 0 when
// a supported adapter answered on some port and 1 otherwise.
int CmdPorts(CComLink& link, const platform::ComPortSources& sources, bool probe);
