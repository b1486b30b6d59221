#pragma once
// Waiting in tests for something a test can see: a file, a window, a line.
// The deadline is generous so that a loaded machine does not fail a test;
// a test that passes returns as soon as the condition holds.
#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

constexpr std::chrono::milliseconds kDeadline{20000};

// Polls condition until it holds or the deadline passes; true when it held.
inline bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline = kDeadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace testsupport
