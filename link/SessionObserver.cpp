/*
 * Default rejected-port report: each reason becomes one line on standard error, flushed at once.
 */
#include "link/SessionObserver.h"

#include <cstdio>

void CSessionObserver::ReportRejectedPort(const std::string& reason) {
    std::fprintf(stderr, "%s\n", reason.c_str());
    std::fflush(stderr);
}
