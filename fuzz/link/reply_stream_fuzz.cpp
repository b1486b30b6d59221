// Arbitrary reply bytes, delivered in pieces, through a full wait with every
// parser switched on.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "link/ComLink.h"
#include "platform/serial/SimulatedPort.h"
#include "platform/system/Tick.h"

namespace {

// Hands out the fuzz input as replies: the first byte of each piece is the
// delay in milliseconds before it arrives.
class FuzzPeer : public platform::SerialPeer {
public:
    // Each piece takes a delay byte, a length byte and then the payload. The delays add up from
    // the clock's time at construction. For the bytes 02 03 'O' 'K' CR LF, the piece arrives at
    // start+16 ms with length 3%64+1 = 4, so its bytes are "OK\r\n".
    FuzzPeer(const uint8_t* data, size_t size, uint64_t start) {
        uint64_t at = start;
        for (size_t i = 0; i < size;) {
            at += data[i++] * 8;
            // The length is 1 to 64, or 0 when the delay byte is the last byte, which leaves an
            // empty piece.
            size_t length = i < size ? (data[i++] % 64) + 1 : 0;
            if (i + length > size) length = size - i;
            m_pieces.push_back({at, std::string(reinterpret_cast<const char*>(data + i), length)});
            i += length;
        }
    }
    void OnHostBytes(std::string_view, uint64_t) override {}
    // Hands over, in order, every piece that is due by `now`, and only once.
    std::string TakeOutput(uint64_t now) override {
        std::string out;
        while (m_next < m_pieces.size() && m_pieces[m_next].at <= now) out += m_pieces[m_next++].bytes;
        return out;
    }
    uint64_t NextOutputTimeMs() const override {
        return m_next < m_pieces.size() ? m_pieces[m_next].at : UINT64_MAX;
    }

private:
    struct Piece {
        uint64_t at;
        std::string bytes;
    };
    std::vector<Piece> m_pieces;
    size_t m_next = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The clock and the records are static, so they carry over from one input to the next.
    static platform::VirtualClock clock;
    platform::SetCurrentClock(&clock);
    static CAnaSetting records[2];
    records[1].m_nPort = 2;
    FuzzPeer peer(data, size, clock.NowMs());
    CComLink link;
    link.SetRecords(records);
    // The port number is ignored. `peer` is declared before `link`, so it outlives the port that
    // the link holds.
    link.SetPortOpener([&peer](int, platform::PortStatus&) -> std::unique_ptr<platform::SerialPort> {
        return std::make_unique<platform::SimulatedPort>(peer);
    });
    link.SelectPort(1);
    if (!link.OpenPort()) __builtin_trap();
    // Without this, SendLine refuses and WaitReply ends at once with REPLY_ERROR.
    link.SetActive(true);
    // An odd input size sends the speed-dial lines to TEL1, and an even size sends them to TEL2.
    link.SetParsers({.dump = true, .speedDialPort = size % 2 ? 1 : 2, .date = true});
    for (const char* expected : {"OK", "5R50"}) {
        link.SendLine("AT");
        const WaitReplyResult result = link.WaitReply(expected);
        // Whatever the bytes say, the wait must end with one of the five WaitReplyResult values.
        if (result < REPLY_ERROR || result > REPLY_DEVICE_GONE) __builtin_trap();
    }
    link.ReleaseLink();
    return 0;
}
