#pragma once
// Responses and records for the TCG decoder tests, built by hand (token streams with the simulated
// TPer's own writer, headers here), never by the library's encoders.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "sim_tcg_stream.h"
#include "tcg_types.h"

using TcgBytes = std::vector<uint8_t>;

// A 512-byte response: ComPacket, Packet and SubPacket headers around the payload. The SubPacket
// length field is the payload's unless one is given (a lying length).
inline TcgBytes tcg_Test_Response(const TcgBytes& payload, uint64_t session = 0, int64_t subLength = -1,
                                  uint32_t outstanding = 0, size_t total = 512)
{
    const auto be = [](TcgBytes& out, size_t at, uint64_t value, size_t width) {
        for (size_t i = 0; i < width; ++i)
            out[at + i] = static_cast<uint8_t>(value >> (8 * (width - 1 - i)));
    };
    const size_t padded = (payload.size() + 3) / 4 * 4;
    TcgBytes out(std::max(total, 56 + padded), 0);
    be(out, 4, 0x1000, 2);
    be(out, 8, outstanding, 4);
    be(out, 16, 24 + 12 + padded, 4);
    be(out, 20, session, 8);
    be(out, 40, 12 + padded, 4);
    be(out, 52, subLength < 0 ? payload.size() : static_cast<uint64_t>(subLength), 4);
    std::copy(payload.begin(), payload.end(), out.begin() + 56);
    return out;
}

// A method response: the result list, F9h and the status list.
inline TcgBytes tcg_Test_Method_Response(const TcgBytes& results, uint8_t status = 0)
{
    SimTcgWriter w;
    w.start_List().raw(results).end_List().end_Of_Data(status);
    return tcg_Test_Response(w.data());
}

// `width` bytes at `at`, most significant first.
inline uint64_t tcg_Test_Be(const TcgBytes& data, size_t at, size_t width)
{
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i)
        value = value << 8 | data[at + i];
    return value;
}

inline tcgDeviceRecord tcg_Test_Record(uint8_t namingStyle, uint64_t session = 0, uint16_t comId = 0x1000)
{
    tcgDeviceRecord record;
    memset(&record, 0, sizeof(record));
    record.namingStyle = namingStyle;
    record.sessionNumber = session;
    record.comId = comId;
    return record;
}

inline TcgBytes tcg_Text_Bytes(const std::string& text)
{
    return TcgBytes(text.begin(), text.end());
}
