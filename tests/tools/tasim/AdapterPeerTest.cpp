/*
 * Drives an AdapterPeer built on an Engine, feeding host bytes with explicit millisecond times
 * from a VirtualClock and reading back what has reached the host by a given time. OnHostBytes
 * takes a line with its arrival time, TakeOutput(now) returns every byte due by now, and
 * NextOutputTimeMs gives the time of the next due byte, or UINT64_MAX when nothing is pending. A
 * peer built without the second argument releases a reply at once; with true it releases each byte
 * at 19200 baud. Faults added to the engine delay, split or end the replies.
 */
#include <gtest/gtest.h>

#include "platform/system/Tick.h"
#include "tools/tasim/AdapterPeer.h"

namespace tasim {
namespace {

// Microseconds the line needs for `bytes` bytes at 19200 baud, ten bits each.
uint64_t LineTimeUs(uint64_t bytes) { return bytes * 10 * 1000000 / 19200; }

// Rounds up to whole milliseconds: the nine bytes of an echoed "AT" reply take 4687 us, which
// becomes 5 ms.
uint64_t CeilMs(uint64_t us) { return (us + 999) / 1000; }

TEST(AdapterPeer, UnpacedRepliesArriveAtOnce) {
    platform::VirtualClock clock;
    Engine engine;
    AdapterPeer peer(engine);
    // No reply is due until a line ends with CR, so "AT" alone leaves it at UINT64_MAX.
    EXPECT_EQ(peer.NextOutputTimeMs(), UINT64_MAX);
    peer.OnHostBytes("AT", clock.NowMs());
    EXPECT_EQ(peer.NextOutputTimeMs(), UINT64_MAX);
    peer.OnHostBytes("\r", clock.NowMs());
    EXPECT_EQ(peer.NextOutputTimeMs(), clock.NowMs());
    EXPECT_EQ(peer.TakeOutput(clock.NowMs()), "AT\r\r\nOK\r\n");
    EXPECT_EQ(peer.TakeOutput(clock.NowMs()), "");
}

TEST(AdapterPeer, PacedBytesFollowTheLineRate) {
    platform::VirtualClock clock;
    Engine engine;
    AdapterPeer peer(engine, true);
    uint64_t start = clock.NowMs();
    peer.OnHostBytes("AT\r", start);  // "AT\r\r\nOK\r\n": 9 bytes, 520.8 us each
    EXPECT_EQ(peer.TakeOutput(start), "");
    // The first byte completes at 520.8 us, so nothing is out at start and the next output falls
    // at start + 1.
    EXPECT_EQ(peer.NextOutputTimeMs(), start + 1);
    clock.Advance(1);
    // At 1000 us only byte one is done; byte two ends at 1041.7 us.
    EXPECT_EQ(peer.TakeOutput(clock.NowMs()), "A");
    clock.Advance(1);
    // By 2000 us bytes two and three (1041.7 and 1562.5 us) are out; byte four ends at 2083.3 us,
    // hence start + 3.
    EXPECT_EQ(peer.TakeOutput(clock.NowMs()), "T\r");
    EXPECT_EQ(peer.NextOutputTimeMs(), start + 3);
    clock.Advance(2);
    // At 4 ms bytes four to seven (up to 3645.8 us) are out; bytes eight and nine end at 4166.7
    // and 4687.5 us and both fall due at 5 ms.
    EXPECT_EQ(peer.TakeOutput(clock.NowMs()), "\r\nOK");
    EXPECT_EQ(peer.NextOutputTimeMs(), start + CeilMs(LineTimeUs(9)));
    clock.Advance(1);
    EXPECT_EQ(peer.TakeOutput(clock.NowMs()), "\r\n");
    EXPECT_EQ(peer.NextOutputTimeMs(), UINT64_MAX);
}

// The line is first in, first out: what an adapter says after a late reply
// reaches the host only after it.
TEST(AdapterPeer, RepliesQueueBehindALateOne) {
    platform::VirtualClock clock;
    Engine engine;
    // The Late fault on ATI3 holds its reply until start + 5000 ms; the echo is not held.
    Fault fault = Fault::Make(FaultKind::Late, "ATI3", 1);
    fault.value = 5000;
    engine.AddFault(fault);
    AdapterPeer peer(engine);
    const uint64_t start = clock.NowMs();
    peer.OnHostBytes("ATI3\r", start);
    EXPECT_EQ(peer.TakeOutput(clock.NowMs()), "ATI3\r");
    clock.Advance(3100);
    // Sent at 3100 ms, this line's echo and reply wait behind the held reply rather than
    // overtaking it.
    peer.OnHostBytes("AT\r", clock.NowMs());
    EXPECT_EQ(peer.TakeOutput(clock.NowMs()), "");
    EXPECT_EQ(peer.NextOutputTimeMs(), start + 5000);
    clock.Advance(1900);
    EXPECT_EQ(peer.TakeOutput(clock.NowMs()), "\r\n5R50\r\n\r\nOK\r\nAT\r\r\nOK\r\n");
}

// A long reply must take exactly its line time: a per-byte rounding would
// drift by whole milliseconds over a settings dump.
TEST(AdapterPeer, PacedDumpTakesExactlyItsLineTime) {
    Engine reference;
    // A bare Engine gives the byte count of the dump reply, echo included, with no pacing.
    reference.OnHostBytes("AT\\T\r");
    size_t bytes = 0;
    for (const OutputChunk& chunk : reference.TakeOutput()) bytes += chunk.bytes.size();
    ASSERT_GT(bytes, 1500u);

    platform::VirtualClock clock;
    Engine engine;
    AdapterPeer peer(engine, true);
    uint64_t start = clock.NowMs();
    peer.OnHostBytes("AT\\T\r", start);
    // Each byte's time counts from the start as a multiple of the byte time, so only the last byte
    // lands at the rounded-up total; one millisecond earlier all but that byte are out.
    uint64_t last = start + CeilMs(LineTimeUs(bytes));
    std::string received = peer.TakeOutput(last - 1);
    EXPECT_EQ(received.size(), bytes - 1);
    received += peer.TakeOutput(last);
    EXPECT_EQ(received.size(), bytes);
    EXPECT_TRUE(received.ends_with("\r\nOK\r\n"));
}

TEST(AdapterPeer, RepliesToBackToBackCommandsQueueOnTheLine) {
    platform::VirtualClock clock;
    Engine engine;
    AdapterPeer peer(engine, true);
    uint64_t start = clock.NowMs();
    peer.OnHostBytes("AT\r", start);
    peer.OnHostBytes("AT\r", start + 2);
    // The second reply starts when the first has left the line, not at +2 ms.
    uint64_t end = start + CeilMs(LineTimeUs(18));
    // 18 bytes take 9375 us, so end is start + 10; at 9 ms, 17 bytes (8854 us) are out.
    EXPECT_EQ(peer.TakeOutput(end - 1).size(), 17u);
    EXPECT_EQ(peer.TakeOutput(end), "\n");
}

TEST(AdapterPeer, SplitReplyWaitsForThePause) {
    platform::VirtualClock clock;
    Engine engine;
    // The Split fault sends the first part of a reply, then pauses value milliseconds, here 100,
    // before the rest; the cut falls after the "AT" of the echo.
    Fault fault = Fault::Make(FaultKind::Split);
    fault.value = 100;
    engine.AddFault(fault);
    AdapterPeer peer(engine);
    uint64_t start = clock.NowMs();
    peer.OnHostBytes("ATI3\r", start);
    EXPECT_EQ(peer.TakeOutput(start), "AT");
    EXPECT_EQ(peer.NextOutputTimeMs(), start + 100);
    EXPECT_EQ(peer.TakeOutput(start + 99), "");
    EXPECT_EQ(peer.TakeOutput(start + 100), "I3\r\r\n5R50\r\n\r\nOK\r\n");
}

TEST(AdapterPeer, HangsUpOnceTheLastReplyIsDelivered) {
    platform::VirtualClock clock;
    Engine engine;
    engine.AddFault(Fault::Make(FaultKind::HangUp));
    AdapterPeer peer(engine, true);
    uint64_t start = clock.NowMs();
    peer.OnHostBytes("AT\r", start);
    EXPECT_FALSE(peer.HasHungUp());
    EXPECT_EQ(peer.TakeOutput(start + 10), "AT\r\r\nOK\r\n");
    EXPECT_TRUE(peer.HasHungUp());
    peer.OnHostBytes("AT\r", start + 20);
    // Once hung up, later host bytes produce nothing.
    EXPECT_EQ(peer.NextOutputTimeMs(), UINT64_MAX);
}

// Through the in-process port on a virtual clock, a paced dump takes the
// line time of its bytes and nothing more.
TEST(AdapterPeer, PacesThroughTheSimulatedPortOnAVirtualClock) {
    platform::VirtualClock clock;
    // The port's waits run on this virtual clock; the last expectation holds only if waiting moves
    // it no further than the bytes fall due.
    platform::SetCurrentClock(&clock);
    Engine engine;
    AdapterPeer peer(engine, true);
    platform::SimulatedPort port(peer);
    uint64_t start = clock.NowMs();
    ASSERT_EQ(port.Write("AT\\T\r", 5, 1000), 5u);
    std::string received;
    // The 5000 ms bound and the break on anything but Ready keep the loop from running forever if
    // the reply never completes.
    while (!received.ends_with("\r\nOK\r\n") && clock.NowMs() - start < 5000) {
        if (port.WaitReadable(3000) != platform::WaitResult::Ready) break;
        char buffer[100];
        int n = port.Read(buffer, sizeof buffer);
        if (n > 0) received.append(buffer, static_cast<size_t>(n));
    }
    // Reset before the ASSERT so a failure there does not leave the global clock pointing at this
    // local one.
    platform::SetCurrentClock(nullptr);
    ASSERT_TRUE(received.ends_with("\r\nOK\r\n"));
    EXPECT_EQ(clock.NowMs() - start, CeilMs(LineTimeUs(received.size())));
}

}  // namespace
}  // namespace tasim
