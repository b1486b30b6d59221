#pragma once
// A far end for the simulated port that answers each command line with
// scripted bytes, optionally in pieces at later times, after the line's echo
// while echo is on ("ATE1" switches it on, "ATE0" off).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/serial/SimulatedPort.h"
#include "platform/system/Tick.h"

class ScriptedPeer : public platform::SerialPeer {
public:
    struct Piece {
        uint64_t delayMs;
        std::string bytes;
    };

    void OnHostBytes(std::string_view bytes, uint64_t nowMs) override {
        for (char c : bytes) {
            if (c != '\r') {
                m_line += c;
                continue;
            }
            received.push_back(m_line);
            if (echo) Emit(m_line + "\r\n", nowMs);
            if (m_line.starts_with("ATE0")) echo = false;
            if (m_line.starts_with("ATE1")) echo = true;
            auto it = script.find(m_line);
            if (it != script.end()) {
                for (const Piece& piece : it->second) Emit(piece.bytes, nowMs + piece.delayMs);
            } else if (!silent) {
                Emit(defaultReply, nowMs);
            }
            m_line.clear();
        }
    }
    std::string TakeOutput(uint64_t nowMs) override {
        std::string out;
        std::vector<Piece> later;
        for (const Piece& p : m_pending) {
            if (p.delayMs <= nowMs) out += p.bytes;
            else later.push_back(p);
        }
        m_pending = later;
        return out;
    }
    uint64_t NextOutputTimeMs() const override {
        uint64_t next = UINT64_MAX;
        for (const Piece& p : m_pending) next = std::min(next, p.delayMs);
        return next;
    }
    bool HasHungUp() const override { return hungUp; }

    // Queues bytes that reach the host at `atMs` (absolute time).
    void Emit(const std::string& bytes, uint64_t atMs) { m_pending.push_back({atMs, bytes}); }
    void Reply(const std::string& command, const std::string& bytes) { script[command] = {{0, bytes}}; }

    std::map<std::string, std::vector<Piece>> script;
    std::string defaultReply = "\r\nOK\r\n";
    bool silent = false;
    bool hungUp = false;
    bool echo = false;  // echoes each command line, as after "ATE1"
    std::vector<std::string> received;

private:
    std::string m_line;
    std::vector<Piece> m_pending;
};

// Installs a virtual clock for the test's lifetime.
class VirtualClockScope {
public:
    VirtualClockScope() { platform::SetCurrentClock(&clock); }
    ~VirtualClockScope() { platform::SetCurrentClock(nullptr); }
    platform::VirtualClock clock;
};
