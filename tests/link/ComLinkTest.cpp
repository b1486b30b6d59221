/*
 * Drives the fixture's link against its scripted peer and checks how a command's reply is read. It
 * covers which line ends the wait and with what result, and which lines are kept, logged or handed
 * to the switched-on parsers. It also covers how echo and resynchronisation keep each reply with
 * its own command, and how the three-second limit, refused commands, failing reads and a vanished
 * device end a wait. Each test scripts the peer's answer per command with Reply or script, sends
 * through Transact, and reads elapsed time with Now(). Tests that loop over cases call
 * port->Purge() between them, so leftover bytes cannot answer the next case.
 */
#include <cstring>
#include <string>

#include "tests/link/LinkFixture.h"

namespace {

// Every test starts with the link already opened by Open(), which runs after the fixture's own
// set-up.
class ComLink : public LinkFixture {
protected:
    void SetUp() override {
        LinkFixture::SetUp();
        Open();
    }
    // Sends `command` and returns WaitReply("OK").
    int Transact(const std::string& command) {
        link.SendLine(command.c_str());
        return link.WaitReply("OK");
    }
};

}  // namespace

TEST_F(ComLink, OpenAppliesTheLineSettings) {
    EXPECT_TRUE(link.IsPortOpen());
    EXPECT_EQ(port->Settings().baudRate, 19200u);
    EXPECT_TRUE(port->Settings().rtsCtsFlowControl);
    EXPECT_FALSE(port->Settings().xonXoffFlowControl);
    EXPECT_TRUE(port->Dtr());
    link.ReleaseLink();
    EXPECT_FALSE(link.IsPortOpen());
}

// A result code ends the wait only as a whole line or at the head of one, and only once CR LF
// closes that line. The first such line wins, so ERROR before OK gives REPLY_ERROR, while "OK
// ERROR" gives REPLY_OK. A stray CR before CR LF still ends the line. A reply with no such line
// runs into REPLY_TIMEOUT.
TEST_F(ComLink, ReplyResults) {
    const struct {
        const char* reply;
        int expected;
    } cases[] = {
        {"5R50\r\n\r\nOK\r\n", REPLY_OK},
        {"NO CARRIER\r\n", REPLY_NO_CARRIER},
        {"ERROR\r\n", REPLY_ERROR},
        {"OK ERROR\r\n", REPLY_OK},
        {"\r\nERROR\r\nOK\r\n", REPLY_ERROR},
        {"OK", REPLY_TIMEOUT},       // no line end
        {"OK\n", REPLY_TIMEOUT},     // a LF without CR does not end the line
        {"x\nOK\r\n", REPLY_OK},
        // A result code is a line of its own, or leads its line; a line that
        // only holds those letters, such as a value or a name, goes on.
        {"BOOK\r\nOK\r\n", REPLY_OK},
        {"OKAY\r\nERROR\r\n", REPLY_ERROR},
        {"TERROR\r\nOK\r\n", REPLY_OK},
        {"ERRORS\r\nOK\r\n", REPLY_OK},
        {"5R50 NO CARRIER\r\nOK\r\n", REPLY_OK},
        {"NO CARRIERS\r\nNO CARRIER\r\n", REPLY_NO_CARRIER},
        {"ERROR 3\r\n", REPLY_ERROR},
        {"OK\r\r\n", REPLY_OK},
        {"BOOK\r\n", REPLY_TIMEOUT},
    };
    for (const auto& c : cases) {
        peer.Reply("AT", c.reply);
        EXPECT_EQ(Transact("AT"), c.expected) << c.reply;
        // Drops whatever a timed-out case left unread, so it cannot be taken for the next case's
        // reply.
        port->Purge();
    }
}

// With no parser switched on, any line holding CD, even inside ABCD, sets the flag. With a
// speed-dial, dump or date parser on, the same letters count as part of a value and leave CdSeen
// false.
TEST_F(ComLink, AValueLineHoldingCdIsNoContractLine) {
    const struct {
        ReplyParsers parsers;
        const char* line;
        bool cdSeen;
    } cases[] = {
        {{}, "CD\r\n", true},
        {{}, "ABCD\r\n", true},
        {{.speedDialPort = 1}, "00 0311CD                 01 0322\r\n", false},
        {{.dump = true}, "CD\r\n", false},
        {{.date = true}, "98-07-15 CD\r\n", false},
    };
    for (const auto& c : cases) {
        // ForgetCd clears the previous case's flag. SetParsers({}) after the check switches the
        // parser off again, so it cannot claim the next case's line.
        link.ForgetCd();
        link.SetParsers(c.parsers);
        peer.Reply("AT", std::string(c.line) + "OK\r\n");
        EXPECT_EQ(Transact("AT"), REPLY_OK) << c.line;
        EXPECT_EQ(link.CdSeen(), c.cdSeen) << c.line;
        link.SetParsers({});
        port->Purge();
    }
}

// The blank line between 5R50 and OK is neither kept nor logged, so PreviousLine still holds 5R50.
TEST_F(ComLink, KeepsTheLastTwoLines) {
    peer.Reply("ATI3", "5R50\r\n\r\nOK\r\n");
    ASSERT_EQ(Transact("ATI3"), REPLY_OK);
    EXPECT_STREQ(link.PreviousLine(), "5R50");
    EXPECT_STREQ(link.LastLine(), "OK");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"5R50", "OK"}));
}

TEST_F(ComLink, ErrorAndNoCarrierLinesAreNotLogged) {
    peer.Reply("AT", "ERROR\r\n");
    Transact("AT");
    peer.Reply("AT", "NO CARRIER\r\n");
    Transact("AT");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(ComLink, CdLinesSetTheFlagAndTheWaitGoesOn) {
    peer.Reply("AT\\T3", "ABCD\r\nOK\r\n");
    EXPECT_EQ(Transact("AT\\T3"), REPLY_OK);
    EXPECT_TRUE(link.CdSeen());
}

// The pieces arrive at 0, 40 and 80 ms on the fixture's clock, and the CR and LF of the first line
// come in different pieces. The wait ends with the last piece, exactly 80 ms after the start, and
// 5R50 is still joined into one line.
TEST_F(ComLink, LinesSplitOverPollsAreJoined) {
    peer.script["AT"] = {{0, "5R"}, {40, "50\r"}, {80, "\nOK\r\n"}};
    const uint64_t start = Now();
    EXPECT_EQ(Transact("AT"), REPLY_OK);
    EXPECT_STREQ(link.PreviousLine(), "5R50");
    EXPECT_EQ(Now() - start, 80u);
}

// The timeout comes after more than 3000 ms and never more than 1 ms later.
TEST_F(ComLink, SilenceTimesOutAfterThreeSeconds) {
    peer.silent = true;
    const uint64_t start = Now();
    EXPECT_EQ(Transact("AT"), REPLY_TIMEOUT);
    EXPECT_GT(Now() - start, 3000u);
    EXPECT_LE(Now() - start, 3001u);
}

// The lines at 1000, 2000 and 2900 ms come within the limit and are logged, but they do not extend
// it. OK at 3500 ms lies past 3000 ms from the start, so the wait times out and the link marks
// itself out of step.
TEST_F(ComLink, TheLimitCountsFromTheStartNotFromTheLastByte) {
    peer.script["ATA"] = {{1000, "a\r\n"}, {2000, "b\r\n"}, {2900, "c\r\n"}, {3500, "OK\r\n"}};
    EXPECT_EQ(Transact("ATA"), REPLY_TIMEOUT);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(link.IsOutOfStep());
}

// What comes after the wait belongs to no later command: the next one is
// preceded by a bare "AT", and what is waiting is dropped.
TEST_F(ComLink, ALateReplyIsNotTakenForTheNextOne) {
    // ATA times out near 3000 ms, and advancing 1000 ms puts the clock past 3500 ms, so the late
    // OK is already waiting. Being out of step, the link sends a bare AT before ATX and drops what
    // was waiting, so ATX gets its own ERROR. ATY, sent once the link is in step again, gets no
    // extra AT.
    peer.script["ATA"] = {{3500, "OK\r\n"}};
    peer.Reply("ATX", "ERROR\r\n");
    EXPECT_EQ(Transact("ATA"), REPLY_TIMEOUT);
    clockScope.clock.Advance(1000);
    EXPECT_EQ(Transact("ATX"), REPLY_ERROR);
    EXPECT_FALSE(link.IsOutOfStep());
    EXPECT_EQ(peer.received, (std::vector<std::string>{"ATA", "AT", "ATX"}));
    EXPECT_EQ(Transact("ATY"), REPLY_OK);
    EXPECT_EQ(peer.received.back(), "ATY") << "in step: no second resynchronisation";
}

// Once the adapter echoes, the lines before a command's echo are the tail
// of an earlier reply, whatever they say.
TEST_F(ComLink, WithEchoTheLinesBeforeTheEchoArePassedOver) {
    ASSERT_EQ(Transact("ATE1"), REPLY_OK);
    ASSERT_TRUE(link.EchoOn());
    // Builds a 52-character speed-dial line: 00 at column 0 with its number from column 3, and 20
    // at column 28 with its number from column 31, then CR LF.
    auto list = [](const char* dial0, const char* dial20) {
        std::string line(52, ' ');
        line.replace(0, 2, "00").replace(3, std::strlen(dial0), dial0);
        line.replace(28, 2, "20").replace(31, std::strlen(dial20), dial20);
        return line + "\r\n";
    };
    peer.echo = false;  // the echo comes in the scripted reply, after an earlier reply's tail
    // Before the echo sit a list naming 0311 and 0322 and an OK, the tail of an earlier reply.
    // Only the list after the echo line counts, so records[1] ends with 0999 at entry 0 and an
    // empty entry 20.
    peer.Reply("AT\\T2", list("0311", "0322") + "OK\r\nAT\\T2\r\r\n" + list("0999", "") + "\r\nOK\r\n");
    link.SetParsers({.speedDialPort = 2});
    EXPECT_EQ(Transact("AT\\T2"), REPLY_OK);
    EXPECT_STREQ(records[1].m_anaTansyukuNo[0], "0999");
    EXPECT_STREQ(records[1].m_anaTansyukuNo[20], "");
    EXPECT_EQ(log.lines.size(), 4u) << "OK of ATE1, the echo, the list line, OK";
}

// An adapter that stops echoing (or never did, whatever it was told) costs
// one command: the resynchronisation notices the missing echo.
TEST_F(ComLink, AnAdapterThatDoesNotEchoIsHeardAfterOneCommand) {
    // Echo is expected, but the peer stops echoing, so the first command times out. Before ATX the
    // link resynchronises with ATE1, finds no echo of it and turns EchoOn off, so ATX and the
    // repeated command are then read normally.
    ASSERT_EQ(Transact("ATE1"), REPLY_OK);
    ASSERT_TRUE(link.EchoOn());
    peer.echo = false;
    peer.Reply("ATX", "ERROR\r\n");
    EXPECT_EQ(Transact("AT\\T1/9*02"), REPLY_TIMEOUT);
    EXPECT_EQ(Transact("ATX"), REPLY_ERROR);
    EXPECT_FALSE(link.EchoOn());
    EXPECT_EQ(Transact("AT\\T1/9*02"), REPLY_OK);
    EXPECT_EQ(peer.received, (std::vector<std::string>{"ATE1", "AT\\T1/9*02", "ATE1", "ATX", "AT\\T1/9*02"}));
}

// Echo follows the basic commands that set it, once they are answered.
TEST_F(ComLink, EchoIsLearntFromTheCommandsThatSetIt) {
    // Only a basic E command changes echo: ATE and ATE0 switch it off, while ATE1 and ATZ switch
    // it on, and lower case counts. AT&E0 and ATI3 leave echo as it was, and in ATV1E0 the E after
    // V still applies.
    const struct {
        const char* command;
        bool echoAfter;
    } cases[] = {{"ATE1", true},  {"ATE0V1", false}, {"ATZ", true},   {"ATE", false},
                 {"ate1", true},  {"AT&E0", true},   {"ATI3", true},  {"ATV1E0", false}};
    for (const auto& c : cases) {
        // The peer echoes exactly when the link expects it, so each reply matches what the link is
        // waiting for.
        peer.echo = link.EchoOn();
        EXPECT_EQ(Transact(c.command), REPLY_OK) << c.command;
        EXPECT_EQ(link.EchoOn(), c.echoAfter) << c.command;
    }
    // A refused ATE0, echoed and answered ERROR, must leave echo on.
    ASSERT_EQ(Transact("ATE1"), REPLY_OK);
    peer.Reply("ATE0", "ERROR\r\n");
    peer.echo = true;
    EXPECT_EQ(Transact("ATE0"), REPLY_ERROR);
    EXPECT_TRUE(link.EchoOn()) << "a refused command changes nothing";
}

// The 600-byte line overruns the 256-byte limit and is dropped. The 254-character line before it
// and the final OK are still logged, and no logged line reaches 256 characters.
TEST_F(ComLink, OverlongLinesAreDroppedWithoutHarm) {
    const std::string longest(254, 'x');
    peer.Reply("AT", longest + "\r\n" + std::string(600, 'y') + "\r\nOK\r\n");
    EXPECT_EQ(Transact("AT"), REPLY_OK);
    ASSERT_GE(log.lines.size(), 2u);
    EXPECT_EQ(log.lines.front(), longest);
    EXPECT_STREQ(link.LastLine(), "OK");
    for (const std::string& line : log.lines) EXPECT_LT(line.size(), 256u);
}

// A line is dropped once it holds 256 bytes and more come, so the longest
// line that still completes has 254 characters before its CR LF.
TEST_F(ComLink, TheLongestCompleteLineHas254Characters) {
    const struct {
        size_t length;
        bool completes;
    } cases[] = {{253, true}, {254, true}, {255, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        log.lines.clear();
        // For 254, "OK " plus 251 x makes 254 characters, 256 bytes with CR LF, and the line
        // completes. For 255, the characters and CR already fill 256 bytes when LF arrives, so the
        // line is dropped, nothing is logged and the wait times out.
        const std::string line = "OK " + std::string(c.length - 3, 'x');  // a result code leads its line
        peer.Reply("AT", line + "\r\n");
        const int result = Transact("AT");
        if (c.completes) {
            EXPECT_EQ(result, REPLY_OK);
            EXPECT_EQ(log.lines, std::vector<std::string>{line});
            EXPECT_EQ(link.LastLine(), line);
        } else {
            EXPECT_EQ(result, REPLY_TIMEOUT);
            EXPECT_TRUE(log.lines.empty());
        }
        port->Purge();
    }
}

// An inactive link refuses to send, and WaitReply returns REPLY_ERROR with the clock unmoved and
// nothing sent to the peer.
TEST_F(ComLink, InactiveLinkSendsNothingAndFailsAtOnce) {
    link.SetActive(false);
    const uint64_t start = Now();
    EXPECT_FALSE(link.SendLine("AT"));
    EXPECT_EQ(link.WaitReply("OK"), REPLY_ERROR);
    EXPECT_TRUE(peer.received.empty());
    EXPECT_EQ(Now(), start);
}

// An empty command still goes out as a single CR, which the peer records as an empty line and
// answers OK.
TEST_F(ComLink, EmptyCommandSendsOneCr) {
    EXPECT_EQ(Transact(""), REPLY_OK);
    EXPECT_EQ(peer.received, (std::vector<std::string>{""}));
}

// A CR or LF inside the text is refused before anything is sent. The following WaitReply then
// fails at once instead of waiting out the limit.
TEST_F(ComLink, LineEndsInsideACommandAreRefused) {
    for (const char* text : {"AT\rATZ", "AT\n"}) {
        const uint64_t start = Now();
        EXPECT_FALSE(link.SendLine(text));
        EXPECT_EQ(link.WaitReply("OK"), REPLY_ERROR);
        EXPECT_EQ(Now(), start);
    }
    EXPECT_TRUE(peer.received.empty());
    EXPECT_EQ(Transact("AT"), REPLY_OK);  // the next transaction is normal again
}

// Fifty failed reads within one silent wait raise one message, and three in the next wait add
// exactly one more.
TEST_F(ComLink, AFailingReadIsShownOncePerWait) {
    peer.silent = true;
    port->FailNextReads(50);
    EXPECT_EQ(Transact("AT"), REPLY_TIMEOUT);
    EXPECT_EQ(ui.messages.size(), 1u);
    port->FailNextReads(3);
    Transact("AT");
    EXPECT_EQ(ui.messages.size(), 2u);
}

// Once the peer hangs up, each wait ends with REPLY_DEVICE_GONE without time passing, and the user
// is told only once.
TEST_F(ComLink, AVanishedDeviceEndsTheWaitAndLaterOnesAtOnce) {
    peer.hungUp = true;
    const uint64_t start = Now();
    EXPECT_EQ(Transact("AT"), REPLY_DEVICE_GONE);
    EXPECT_EQ(Transact("AT"), REPLY_DEVICE_GONE);
    EXPECT_EQ(Now(), start);
    EXPECT_EQ(ui.messages.size(), 1u);
}

// The same reply is sent twice. With no parser, the dump line leaves the records at 0. After
// SetParsers({.dump = true}) it puts 2 into records[0] and 1 into records[1], and OK is still
// logged last.
TEST_F(ComLink, SwitchedOnParsersReceiveTheLines) {
    std::string dump = "1*    2                       1*    1";
    peer.Reply("AT\\T", "AT\\T\r\r\n" + dump + "\r\n\r\nOK\r\n");
    Transact("AT\\T");
    EXPECT_EQ(records[0].m_anaCallBack, 0);  // parser off
    link.SetParsers({.dump = true});
    Transact("AT\\T");
    EXPECT_EQ(records[0].m_anaCallBack, 2);
    EXPECT_EQ(records[1].m_anaCallBack, 1);
    EXPECT_EQ(log.lines.back(), "OK");
}
