// Feeds arbitrary reply lines to one parser of both records (QUILMO_PARSER) and checks that every
// text field stays terminated within its buffer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "model/AnaSetting.h"

namespace {

void CheckTerminated(const CAnaSetting& record) {
    for (int n = 0; n <= 36; ++n) {
        CAnaSetting::Field field = const_cast<CAnaSetting&>(record).FieldOf(n);
        if (field.text && !std::memchr(field.text, '\0', field.size)) __builtin_trap();
    }
    for (const auto& slot : record.m_anaTansyukuNo) {
        if (!std::memchr(slot, '\0', sizeof slot)) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The link hands over lines of at most 255 characters without their CR.
    std::string line(reinterpret_cast<const char*>(data), size < 255 ? size : 255);
    static CAnaSetting records[2];
    records[1].m_nPort = 2;
    for (CAnaSetting& record : records) {
        record.QUILMO_PARSER(line.c_str());
        CheckTerminated(record);
    }
    return 0;
}
