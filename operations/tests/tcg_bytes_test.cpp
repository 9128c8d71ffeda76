// The TCG byte layer: golden bytes of every atom kind at its size limits, of the three headers and
// their padding; the room checks of the encoders; decoders against truncated and lying data, in
// buffers of exactly the data's size so that a read past the end shows (sanitizer build).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "decode_TCG.h"
#include "encode_TCG.h"
#include "hex_text.h"

namespace
{
using Bytes = std::vector<uint8_t>;
using Encoder = std::function<eReturnValues(uint8_t*, uint32_t*, uint32_t)>;

// Byte i is seed + 7 * i modulo 256, so filled(3, 1) gives 01 08 0F. Since 7 is odd, 256
// neighbouring bytes all differ, and a payload that is shifted, cut or copied from the wrong place
// does not compare equal by chance.
Bytes filled(size_t count, uint8_t seed)
{
    Bytes data(count);
    for (size_t i = 0; i < count; ++i)
        data[i] = static_cast<uint8_t>(seed + i * 7);
    return data;
}

// The head is taken by value, so a braced header such as {0xC0, 0x10} can be passed directly and
// is extended in place.
Bytes concat(Bytes head, const Bytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// What one encoder appends to an empty buffer of `capacity` bytes.
Bytes encoded(const Encoder& encode, uint32_t capacity = 4096, eReturnValues expected = SUCCESS)
{
    Bytes buffer(capacity, 0);
    uint32_t position = 0;
    // This has to be EXPECT: the ASSERT macros return without a value and do not compile in a
    // function that returns Bytes.
    EXPECT_EQ(expected, encode(buffer.data(), &position, capacity));
    // The encoder reports its output only through the position, so cutting the buffer there yields
    // exactly the appended bytes. A refused call that leaves the position at 0 yields an empty
    // result.
    buffer.resize(position);
    return buffer;
}

// One case of a golden table: the encoder is stored as a callable with its value already bound, so
// that check_Golden can supply the buffer, position and capacity itself.
struct GoldenRow
{
    std::string label;
    Encoder encode;
    Bytes expected;
};

void check_Golden(const std::vector<GoldenRow>& rows)
{
    for (const GoldenRow& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The 64 spare bytes let an encoder that writes too much succeed and fail the comparison
        // with its real output, instead of being refused for lack of room.
        const Bytes got = encoded(row.encode, static_cast<uint32_t>(row.expected.size() + 64));
        // Short results are compared as hex text so that a failure prints both sides. From 40
        // bytes on only the first eight are printed, which covers the header; the size check also
        // guarantees that those eight bytes exist.
        if (got.size() < 40)
            EXPECT_EQ(hex(row.expected), hex(got));
        else
            EXPECT_TRUE(row.expected == got) << "first bytes " << hex(got.data(), 8);
    }
}

// An 8-bit value goes into a tiny atom when it fits: the value itself if unsigned (63 is 3F), 0x40
// plus the value if signed (5 is 45). Otherwise a short atom follows, 0x80 plus the byte count,
// with 0x10 added for signed: 64 becomes 81 40. The wider types skip the tiny form and keep their
// leading zeros, so a 16-bit 1 is 82 00 01. A signed -1 also takes the short form, 91 FF.
TEST(TcgEncodeIntegers, TypedEncodersUseTheirFullWidthAndTheSmallestFittingHeader)
{
    check_Golden({
        {"u8 0", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Unsigned_Int8(0, b, p, c); }, {0x00}},
        {"u8 5", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Unsigned_Int8(5, b, p, c); }, {0x05}},
        {"u8 63", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Unsigned_Int8(63, b, p, c); }, {0x3F}},
        {"u8 64", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Unsigned_Int8(64, b, p, c); }, {0x81, 0x40}},
        {"u8 255",
         [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Unsigned_Int8(255, b, p, c); },
         {0x81, 0xFF}},
        {"i8 0", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Int8(0, b, p, c); }, {0x40}},
        {"i8 5", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Int8(5, b, p, c); }, {0x45}},
        {"i8 31", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Int8(31, b, p, c); }, {0x5F}},
        // 32 to 63 do not fit a signed tiny atom (-32 to 31).
        {"i8 32", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Int8(32, b, p, c); }, {0x91, 0x20}},
        {"i8 63", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Int8(63, b, p, c); }, {0x91, 0x3F}},
        {"i8 64", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Int8(64, b, p, c); }, {0x91, 0x40}},
        {"i8 -1", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Int8(-1, b, p, c); }, {0x91, 0xFF}},
        {"i8 -128", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Int8(-128, b, p, c); }, {0x91, 0x80}},
        {"true", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Boolean(true, b, p, c); }, {0x01}},
        {"false", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Boolean(false, b, p, c); }, {0x00}},
        {"u16 1",
         [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Unsigned_Int16(1, b, p, c); },
         {0x82, 0x00, 0x01}},
        {"i16 -2", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Int16(-2, b, p, c); }, {0x92, 0xFF, 0xFE}},
        {"u32 1",
         [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Unsigned_Int32(1, b, p, c); },
         {0x84, 0x00, 0x00, 0x00, 0x01}},
        {"i32 -1",
         [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Int32(-1, b, p, c); },
         {0x94, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"u64",
         [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Unsigned_Int64(0x0102030405060708ULL, b, p, c); },
         {0x88, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}},
        {"i64 -2",
         [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Int64(-2, b, p, c); },
         {0x98, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE}},
    });
}

// The header kind follows from the byte count alone. A short atom has four length bits (up to 15),
// a medium one eleven (up to 2047), and beyond that comes a long atom with three length bytes. The
// sizes sit on both sides of each boundary.
TEST(TcgEncodeIntegers, WideIntegersTakeShortMediumAndLongAtomsAtTheirLimits)
{
    const Bytes v15 = filled(15, 1), v16 = filled(16, 2), v2047 = filled(2047, 3), v2048 = filled(2048, 4);
    // The returned encoder captures the vector by copy, so it owns its bytes for as long as the
    // table row lives. The signed flag is bound with it, which lets one helper build both
    // variants.
    auto integer = [](const Bytes& v, bool isSigned) {
        return [v, isSigned](uint8_t* b, uint32_t* p, uint32_t c) {
            return encode_Integer(v.data(), static_cast<uint32_t>(v.size()), isSigned, b, p, c);
        };
    };
    // For 2047 = 0x7FF the upper three length bits go into the first byte, C0 | 07, and the rest
    // into the second: C7 FF. The signed bit is 0x10 in a short header, 0x08 in a medium one and
    // 0x01 in a long one.
    check_Golden({
        {"15 bytes", integer(v15, false), concat({0x8F}, v15)},
        {"15 bytes signed", integer(v15, true), concat({0x9F}, v15)},
        {"16 bytes", integer(v16, false), concat({0xC0, 0x10}, v16)},
        {"16 bytes signed", integer(v16, true), concat({0xC8, 0x10}, v16)},
        {"2047 bytes", integer(v2047, false), concat({0xC7, 0xFF}, v2047)},
        {"2048 bytes", integer(v2048, false), concat({0xE0, 0x00, 0x08, 0x00}, v2048)},
        {"2048 bytes signed", integer(v2048, true), concat({0xE1, 0x00, 0x08, 0x00}, v2048)},
    });
}

// Byte strings use the same three headers as wide integers with a byte bit added: 0x20 for short,
// 0x10 for medium, 0x02 for long. The continued flag occupies the bit that means signed for
// integers, so 15 bytes give AF, or BF when continued. The 300-byte row checks a length that fills
// both header parts: 0x12C becomes D1 2C.
TEST(TcgEncodeBytes, ByteStringsAtEveryLimit)
{
    const Bytes v1 = filled(1, 9), v15 = filled(15, 1), v16 = filled(16, 2), v300 = filled(300, 3);
    const Bytes v2047 = filled(2047, 4), v2048 = filled(2048, 5);
    auto bytes = [](const Bytes& v, bool continued) {
        return [v, continued](uint8_t* b, uint32_t* p, uint32_t c) {
            return encode_Bytes(v.data(), static_cast<uint32_t>(v.size()), continued, b, p, c);
        };
    };
    // A UID is encoded as an ordinary byte string of eight bytes, hence the header A8 in its row.
    const uint8_t uid[8] = {0x00, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x84, 0x02};
    check_Golden({
        {"1 byte", bytes(v1, false), concat({0xA1}, v1)},
        {"15 bytes", bytes(v15, false), concat({0xAF}, v15)},
        {"15 bytes continued", bytes(v15, true), concat({0xBF}, v15)},
        {"16 bytes", bytes(v16, false), concat({0xD0, 0x10}, v16)},
        {"16 bytes continued", bytes(v16, true), concat({0xD8, 0x10}, v16)},
        {"300 bytes", bytes(v300, false), concat({0xD1, 0x2C}, v300)},
        {"2047 bytes", bytes(v2047, false), concat({0xD7, 0xFF}, v2047)},
        {"2048 bytes", bytes(v2048, false), concat({0xE2, 0x00, 0x08, 0x00}, v2048)},
        {"2048 bytes continued", bytes(v2048, true), concat({0xE3, 0x00, 0x08, 0x00}, v2048)},
        {"UID",
         [&](uint8_t* b, uint32_t* p, uint32_t c) { return encode_UID(uid, b, p, c); },
         {0xA8, 0x00, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x84, 0x02}},
        {"empty atom", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Empty_Atom(b, p, c); }, {0xFF}},
        {"token", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Token(TCG_TOKEN_CALL, b, p, c); }, {0xF8}},
        {"byte", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Byte(0x5A, b, p, c); }, {0x5A}},
    });
}

// A long atom stores its length in three bytes, so 16777215 (0xFFFFFF) is the largest payload it
// can describe.
TEST(TcgEncodeBytes, LongestLongAtomAndOneByteMore)
{
    const uint32_t longest = 16777215;
    // The source holds one byte more than the limit so that the length given to the second call is
    // true; only the size of the atom can be the reason for its refusal.
    const Bytes data(longest + 1, 0x33);
    // Eight spare bytes leave room even for the oversized atom, which would need 4 + 16777216
    // bytes. The second call must therefore fail with BAD_PARAMETER for its length and not with
    // MEMORY_FAILURE for the room.
    std::vector<uint8_t> buffer(longest + 8, 0);
    uint32_t position = 0;
    ASSERT_EQ(SUCCESS, encode_Bytes(data.data(), longest, false, buffer.data(), &position,
                                    static_cast<uint32_t>(buffer.size())));
    EXPECT_EQ(longest + 4, position);
    EXPECT_EQ("E2 FF FF FF 33 ", hex(buffer.data(), 5));
    position = 0;
    EXPECT_EQ(BAD_PARAMETER, encode_Bytes(data.data(), longest + 1, false, buffer.data(), &position,
                                          static_cast<uint32_t>(buffer.size())));
    EXPECT_EQ(0u, position);
}

// encode_Atom takes the kind from the caller and does not switch to a larger one. A payload that
// the requested kind cannot hold is refused, while a kind larger than necessary, such as a long
// atom for 16 bytes, is accepted.
TEST(TcgEncodeAtom, KindsAndRefusals)
{
    const uint8_t value63 = 0x3F, value64 = 0x40;
    const Bytes sixteen = filled(16, 1);
    struct Row
    {
        std::string label;
        const uint8_t* data;
        uint32_t length;
        // The kind is kept as a plain number and cast at the call, so the table can also hold 5,
        // which the encoder must refuse.
        uint32_t kind;
        bool byteFlag, signFlag;
        eReturnValues result;
        Bytes expected;
    };
    // In the first row the signed flag only adds 0x40 to 3F, giving 7F. At this level the value is
    // raw bits with no range check for signed numbers; encode_Int8 is the one that moves 32 to 63
    // into a short atom. The medium row sets both flags: C0 | 10 | 08 = D8, then the length 10.
    const std::vector<Row> rows = {
        {"tiny 63 signed", &value63, 1, TCG_ATOM_TINY, false, true, SUCCESS, {0x7F}},
        {"tiny 63", &value63, 1, TCG_ATOM_TINY, false, false, SUCCESS, {0x3F}},
        {"empty atom needs no data", nullptr, 0, TCG_ATOM_EMPTY, false, false, SUCCESS, {0xFF}},
        {"short of 16 bytes lies", sixteen.data(), 16, TCG_ATOM_SHORT, true, false, BAD_PARAMETER, {}},
        {"tiny of 64 does not fit", &value64, 1, TCG_ATOM_TINY, false, false, BAD_PARAMETER, {}},
        {"tiny of two bytes", sixteen.data(), 2, TCG_ATOM_TINY, false, false, BAD_PARAMETER, {}},
        {"no data", nullptr, 1, TCG_ATOM_SHORT, false, false, BAD_PARAMETER, {}},
        {"zero length", sixteen.data(), 0, TCG_ATOM_MEDIUM, false, false, BAD_PARAMETER, {}},
        {"kind 5", sixteen.data(), 1, 5, false, false, BAD_PARAMETER, {}},
        {"medium of 16", sixteen.data(), 16, TCG_ATOM_MEDIUM, true, true, SUCCESS, concat({0xD8, 0x10}, sixteen)},
        {"long of 16", sixteen.data(), 16, TCG_ATOM_LONG, false, true, SUCCESS,
         concat({0xE1, 0x00, 0x00, 0x10}, sixteen)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // The longest row needs 4 + 16 bytes, so 64 bytes rule out lack of room as the cause of a
        // refusal.
        Bytes buffer(64, 0);
        uint32_t position = 0;
        EXPECT_EQ(row.result, encode_Atom(row.data, row.length, static_cast<tcgAtomKind>(row.kind), row.byteFlag,
                                          row.signFlag, buffer.data(), &position, 64));
        // Cutting at the position also checks the refusals: their expected bytes are empty, so a
        // position that moved would leave bytes behind and fail the comparison.
        buffer.resize(position);
        EXPECT_EQ(hex(row.expected), hex(buffer));
    }
    // A missing output buffer, a missing source and a zero length are bad parameters in
    // encode_Integer and encode_Atom alike, even where the stated room would be enough.
    uint32_t position = 0;
    EXPECT_EQ(BAD_PARAMETER, encode_Atom(&value63, 1, TCG_ATOM_TINY, false, false, nullptr, &position, 64));
    Bytes room(4, 0);
    EXPECT_EQ(BAD_PARAMETER, encode_Integer(nullptr, 1, false, room.data(), &position, 4));
    EXPECT_EQ(BAD_PARAMETER, encode_Integer(&value63, 0, false, room.data(), &position, 4));
}

// Every encoder refuses an atom that would end one byte past the capacity and leaves the buffer
// and position untouched; one that ends exactly at the capacity fits.
TEST(TcgEncodeRoom, AtomsEndingPastTheCapacityAreRefusedWithoutATrace)
{
    const Bytes v15 = filled(15, 1), v16 = filled(16, 2), v2048 = filled(2048, 3);
    const uint8_t uid[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    struct Row
    {
        std::string label;
        std::function<eReturnValues(uint8_t*, uint32_t*, uint32_t)> encode;
        uint32_t bytes; // what the encoder appends
    };
    const std::vector<Row> rows = {
        {"tiny", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Unsigned_Int8(1, b, p, c); }, 1},
        {"short integer", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Unsigned_Int32(1, b, p, c); }, 5},
        {"short bytes",
         [&](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Bytes(v15.data(), 15, false, b, p, c); }, 16},
        {"medium bytes",
         [&](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Bytes(v16.data(), 16, false, b, p, c); }, 18},
        {"long bytes",
         [&](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Bytes(v2048.data(), 2048, false, b, p, c); }, 2052},
        {"UID", [&](uint8_t* b, uint32_t* p, uint32_t c) { return encode_UID(uid, b, p, c); }, 9},
        {"token", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Token(TCG_TOKEN_END_LIST, b, p, c); }, 1},
        {"empty atom", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Empty_Atom(b, p, c); }, 1},
    };
    // Starting behind ten bytes shows that the room check adds the current position to the atom's
    // size; an encoder that compared the size alone with the capacity would pass from position 0.
    constexpr uint32_t START = 10;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        const uint32_t capacity = START + row.bytes;
        // The buffer is larger than either capacity passed below, so a write just past the stated
        // limit lands in memory that the comparison with zeros can see.
        Bytes buffer(capacity + 1, 0);
        uint32_t position = START;
        // For the short integer, five bytes from position 10 end at 15: a capacity of 14 must be
        // refused and 15 must be accepted.
        EXPECT_EQ(MEMORY_FAILURE, row.encode(buffer.data(), &position, capacity - 1));
        EXPECT_EQ(START, position);
        EXPECT_TRUE(buffer == Bytes(capacity + 1, 0)) << "a refused encoder wrote";
        // The second attempt reuses the same buffer and position, which works only because the
        // refusal left the position at START.
        EXPECT_EQ(SUCCESS, row.encode(buffer.data(), &position, capacity));
        EXPECT_EQ(capacity, position);
    }
    Bytes buffer(512, 0);
    // With the position equal to the capacity the buffer is full, and even a one-byte token has no
    // room.
    uint32_t position = 512;
    EXPECT_EQ(MEMORY_FAILURE, encode_Token(TCG_TOKEN_CALL, buffer.data(), &position, 512));
    EXPECT_EQ(512u, position);
    // A position that would wrap around is no room either.
    position = UINT32_MAX;
    // The atom takes nine bytes, and UINT32_MAX + 9 wraps to 8 in 32 bits. A check that only added
    // and compared with 512 would accept it and write far outside the buffer.
    EXPECT_EQ(MEMORY_FAILURE, encode_Unsigned_Int64(1, buffer.data(), &position, 512));
    EXPECT_EQ(UINT32_MAX, position);
}

// ---------------------------------------------------------------- headers

Bytes payload_Of(size_t count)
{
    // The payloads used here are at most 40 bytes long, and with this seed none of those bytes is
    // zero, so payload cannot be mistaken for padding or for zero header fields.
    return filled(count, 0x41);
}

// The header encoders work in place: the caller puts the payload at the start of the buffer with
// its length in the position, and the call moves it back by the header size. Afterwards the
// position covers header, payload and padding.
TEST(TcgEncodeHeaders, SubPacketPadsToFourAndCountsTheUnpaddedLength)
{
    struct Row
    {
        size_t payload;
        size_t padding;
    };
    // The payloads cover each remainder modulo four, and 0, where the result is a bare 12-byte
    // header.
    for (const Row& row : std::vector<Row>{{0, 0}, {1, 3}, {4, 0}, {13, 3}, {14, 2}, {15, 1}, {16, 0}})
    {
        SCOPED_TRACE(row.payload);
        Bytes buffer(64, 0xEE); // stale bytes behind the payload must become the zero padding
        const Bytes payload = payload_Of(row.payload);
        std::copy(payload.begin(), payload.end(), buffer.begin());
        uint32_t position = static_cast<uint32_t>(row.payload);
        ASSERT_EQ(SUCCESS, encode_Data_SubPacket(buffer.data(), &position, 64));
        // For 13 bytes this is 12 + 13 + 3 = 28, while the length field still says 13. A reader
        // needs that unpadded value to tell the payload from the zeros behind it.
        EXPECT_EQ(12 + row.payload + row.padding, position);
        // The length field is four bytes wide, but these payloads stay below 256, so only its last
        // byte is set.
        Bytes expected = {0, 0, 0, 0, 0, 0, 0x00, 0x00, 0, 0, 0, static_cast<uint8_t>(row.payload)};
        expected = concat(expected, payload);
        expected.resize(expected.size() + row.padding, 0);
        buffer.resize(position);
        EXPECT_EQ(hex(expected), hex(buffer));
    }
}

// The layers must be built from the inside out, because each header goes in front of what the
// buffer already holds and records its length. The position grows from 1 for the token to 16, 40
// and 60. The field values consist of different bytes, so swapped fields or a wrong byte order
// change the output.
TEST(TcgEncodeHeaders, PacketAndComPacketCarryTheirFieldsBigEndian)
{
    Bytes buffer(512, 0);
    uint32_t position = 0;
    ASSERT_EQ(SUCCESS, encode_Token(TCG_TOKEN_END_OF_SESSION, buffer.data(), &position, 512));
    ASSERT_EQ(SUCCESS, encode_Data_SubPacket(buffer.data(), &position, 512));
    ASSERT_EQ(SUCCESS,
              encode_Packet(0x0000100100000001ULL, 0x01020304, 0x0506, 0x0708090A, buffer.data(), &position, 512));
    ASSERT_EQ(SUCCESS, encode_Com_Packet(0x07FE, 0x1122, 0x33445566, 0x778899AA, buffer.data(), &position, 512));
    EXPECT_EQ(60u, position);
    // The three length fields show the nesting: the ComPacket counts 0x28 = 40 bytes behind it,
    // the Packet 0x10 = 16 and the SubPacket 1. The outer two include the padding, the innermost
    // does not.
    const Bytes expected = {// ComPacket
                            0x00, 0x00, 0x00, 0x00, 0x07, 0xFE, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99,
                            0xAA, 0x00, 0x00, 0x00, 0x28,
                            // Packet
                            0x00, 0x00, 0x10, 0x01, 0x00, 0x00, 0x00, 0x01, 0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x05,
                            0x06, 0x07, 0x08, 0x09, 0x0A, 0x00, 0x00, 0x00, 0x10,
                            // SubPacket, the token and its padding
                            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0xFA, 0x00, 0x00,
                            0x00};
    EXPECT_EQ(hex(expected), hex(buffer.data(), position));
    // The payload starts behind all three headers: 20 + 24 + 12 = 56.
    EXPECT_EQ(TCG_PAYLOAD_OFFSET, 56u);
    EXPECT_EQ(0xFA, buffer[TCG_PAYLOAD_OFFSET]);
}

TEST(TcgEncodeHeaders, CreditControlIsSixteenBytesAtTheStart)
{
    Bytes buffer(32, 0xEE);
    // The odd starting position must have no influence: this encoder writes at the start of the
    // buffer and sets the position to 16 instead of adding to it.
    uint32_t position = 7;
    ASSERT_EQ(SUCCESS, encode_Credit_Control_SubPacket(0x00010000, buffer.data(), &position, 32));
    EXPECT_EQ(16u, position);
    // Bytes 6 and 7 hold the kind 80 01, which sets this apart from a data SubPacket with kind 0.
    // Then come the length 4 and the credit as four big-endian bytes.
    EXPECT_EQ("00 00 00 00 00 00 80 01 00 00 00 04 00 01 00 00 ", hex(buffer.data(), 16));
    // A buffer one byte too small is a BAD_PARAMETER here, unlike the other header encoders, which
    // answer MEMORY_FAILURE.
    EXPECT_EQ(BAD_PARAMETER, encode_Credit_Control_SubPacket(1, buffer.data(), &position, 15));
}

TEST(TcgEncodeHeaders, HeadersThatDoNotFitAreRefusedWithoutATrace)
{
    struct Row
    {
        std::string label;
        std::function<eReturnValues(uint8_t*, uint32_t*, uint32_t)> wrap;
        uint32_t header;
        uint32_t payload;
    };
    const std::vector<Row> rows = {
        {"SubPacket", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Data_SubPacket(b, p, c); }, 12, 13},
        {"Packet", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Packet(1, 0, 0, 0, b, p, c); }, 24, 16},
        {"ComPacket", [](uint8_t* b, uint32_t* p, uint32_t c) { return encode_Com_Packet(1, 0, 0, 0, b, p, c); }, 20,
         40},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        // Rounding up to four matters for the SubPacket: 13 becomes 16, so 28 bytes are needed.
        // The other two payloads are already multiples of four, so the same formula adds nothing
        // to them.
        const uint32_t needed = row.header + (row.payload + 3) / 4 * 4;
        Bytes buffer(needed, 0);
        const Bytes payload = payload_Of(row.payload);
        std::copy(payload.begin(), payload.end(), buffer.begin());
        // The snapshot proves that the room check comes before the payload is moved. An encoder
        // that shifted first and refused afterwards would have damaged the caller's data.
        const Bytes before = buffer;
        uint32_t position = row.payload;
        EXPECT_EQ(MEMORY_FAILURE, row.wrap(buffer.data(), &position, needed - 1));
        EXPECT_EQ(row.payload, position);
        EXPECT_TRUE(before == buffer);
        EXPECT_EQ(SUCCESS, row.wrap(buffer.data(), &position, needed));
        EXPECT_EQ(needed, position);
        // A separate position keeps the null-buffer call valid in its other arguments, so the
        // missing buffer alone explains the refusal.
        uint32_t unused = 0;
        EXPECT_EQ(BAD_PARAMETER, row.wrap(nullptr, &unused, needed));
        EXPECT_EQ(BAD_PARAMETER, row.wrap(buffer.data(), nullptr, needed));
    }
}

// ---------------------------------------------------------------- decoders

// Data in a heap block of exactly its size.
class ExactData
{
  public:
    // A vector may own more memory than its size, and a read just past the end could go unnoticed
    // there; an array of the exact size makes it detectable. Empty input still gets a one-byte
    // block, while size() reports 0.
    explicit ExactData(const Bytes& bytes) : size_(bytes.size()), data_(new uint8_t[bytes.empty() ? 1 : bytes.size()])
    {
        std::copy(bytes.begin(), bytes.end(), data_.get());
    }
    const uint8_t* get() const { return data_.get(); }
    uint32_t size() const { return static_cast<uint32_t>(size_); }

  private:
    size_t size_;
    std::unique_ptr<uint8_t[]> data_;
};

// A copy of everything decode_Atom reports, so that the tests can examine it after the decoder's
// own buffer has been released.
struct DecodedAtom
{
    eReturnValues result = UNKNOWN;
    Bytes data;
    // Kept apart from the data because an empty vector alone would not tell whether the decoder
    // returned no buffer or one of length zero.
    bool hadBuffer = false;
    bool byteFlag = false;
    bool signFlag = false;
    uint32_t position = 0;
};

// Decodes one atom at the given start. The default length of UINT32_MAX stands for the stream's
// real size; a row passes a smaller value to state less data than is there.
DecodedAtom decode_One(const Bytes& stream, uint32_t start = 0, uint32_t length = UINT32_MAX)
{
    const ExactData exact(stream);
    DecodedAtom out;
    // The pointer has to start as null: decode_Atom refuses an output that already points to
    // something.
    uint8_t* data = nullptr;
    uint32_t dataLength = 0;
    out.position = start;
    out.result = decode_Atom(&data, &dataLength, &out.byteFlag, &out.signFlag, exact.get(), &out.position,
                             length == UINT32_MAX ? exact.size() : length);
    out.hadBuffer = data != nullptr;
    if (data != nullptr)
        out.data.assign(data, data + dataLength);
    // The decoder hands the buffer over to the caller, so it is released here after the bytes are
    // copied. The call is also made after refusals, when the pointer is still null, and must leave
    // null in either case.
    safe_Free_TCG_Atom(&data, dataLength);
    EXPECT_EQ(nullptr, data);
    return out;
}

TEST(TcgDecodeAtom, EveryKindReadsBackWhatWasEncoded)
{
    const Bytes five = filled(5, 1), v300 = filled(300, 2), v2048 = filled(2048, 3);
    struct Row
    {
        std::string label;
        Bytes stream;
        Bytes data;
        bool byteFlag, signFlag;
    };
    // The data must come back without header bits: 45 yields the value 05 with the sign flag set.
    // For byte strings the sign flag reports the continued bit, so B5 (80 | 20 | 10 | 5) sets both
    // flags.
    const std::vector<Row> rows = {
        {"tiny signed", {0x45}, {0x05}, false, true},
        {"tiny 63", {0x3F}, {0x3F}, false, false},
        {"short signed integer", concat({0x95}, five), five, false, true},
        {"short bytes continued", concat({0xB5}, five), five, true, true},
        {"medium bytes", concat({0xD1, 0x2C}, v300), v300, true, false},
        {"medium signed integer", concat({0xC9, 0x2C}, v300), v300, false, true},
        {"long bytes", concat({0xE2, 0x00, 0x08, 0x00}, v2048), v2048, true, false},
        {"long signed integer", concat({0xE1, 0x00, 0x08, 0x00}, v2048), v2048, false, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        const DecodedAtom atom = decode_One(row.stream);
        ASSERT_EQ(SUCCESS, atom.result);
        EXPECT_TRUE(row.data == atom.data);
        EXPECT_EQ(row.byteFlag, atom.byteFlag);
        EXPECT_EQ(row.signFlag, atom.signFlag);
        EXPECT_EQ(row.stream.size(), atom.position);
    }
    // A short atom of length zero is valid: it succeeds, uses up its one header byte and returns
    // no buffer. Callers therefore cannot take a null pointer as a sign of failure.
    const DecodedAtom empty = decode_One({0x80});
    EXPECT_EQ(SUCCESS, empty.result);
    EXPECT_FALSE(empty.hadBuffer);
    EXPECT_EQ(1u, empty.position);
}

// What a signed one-byte value turns into reads back as that value (two's complement of the
// atom's width: 6 bits for a tiny atom, 8 for a one-byte short atom).
TEST(TcgDecodeAtom, SignedOneByteValuesSurviveTheRoundTrip)
{
    // The counter is an int because an int8_t can never exceed 127, and the loop would not end.
    for (int value = -128; value <= 127; ++value)
    {
        Bytes buffer(4, 0);
        uint32_t position = 0;
        ASSERT_EQ(SUCCESS, encode_Int8(static_cast<int8_t>(value), buffer.data(), &position, 4));
        buffer.resize(position);
        // The decoded data is one byte for either kind, so the width needed to restore the sign
        // has to come from the encoded size: one byte is tiny, two are short.
        const bool tiny = buffer.size() == 1;
        const DecodedAtom atom = decode_One(buffer);
        ASSERT_EQ(SUCCESS, atom.result);
        ASSERT_TRUE(atom.signFlag);
        ASSERT_EQ(1u, atom.data.size());
        // In a tiny atom bit 0x20 is the sign, so 3F reads as 63 - 64 = -1. This is why 32 must
        // not be encoded as tiny: it would read back as 32 - 64 = -32.
        const int back =
            tiny ? (atom.data[0] & 0x20 ? atom.data[0] - 64 : atom.data[0]) : static_cast<int8_t>(atom.data[0]);
        EXPECT_EQ(value, back) << hex(buffer);
    }
}

// The result code tells the causes apart. Data that ends too early, including a position exactly
// at the end, gives MEMORY_FAILURE; a position beyond the end, a zero payload in a medium or long
// atom, or a first byte that is no atom gives BAD_PARAMETER.
TEST(TcgDecodeAtom, TruncatedAndLyingAtomsAreRefusedWithoutReadingPastTheData)
{
    struct Row
    {
        std::string label;
        Bytes stream;
        uint32_t start;
        uint32_t length; // UINT32_MAX: the stream's size
        eReturnValues result;
    };
    // In the row cut by the stated length the stream is complete, but A2 needs three bytes and
    // only two are declared, so the declared length must win. The lying long atom claims 16777215
    // bytes with four present. The last row starts at offset 2, where A3 needs three bytes and
    // finds one.
    const std::vector<Row> rows = {
        {"no data at all", {}, 0, UINT32_MAX, MEMORY_FAILURE},
        {"position at the end", {0x01}, 1, UINT32_MAX, MEMORY_FAILURE},
        {"position past the end", {0x01}, 2, UINT32_MAX, BAD_PARAMETER},
        {"short atom cut in half", {0xA5, 1, 2, 3, 4}, 0, UINT32_MAX, MEMORY_FAILURE},
        {"short atom cut by the stated length", {0xA2, 0x11, 0x22}, 0, 2, MEMORY_FAILURE},
        {"medium header cut", {0xD1}, 0, UINT32_MAX, MEMORY_FAILURE},
        {"medium length past the data", concat({0xD1, 0x2C}, filled(10, 1)), 0, UINT32_MAX, MEMORY_FAILURE},
        {"medium zero payload", {0xD0, 0x00}, 0, UINT32_MAX, BAD_PARAMETER},
        {"long header cut", {0xE2, 0x00}, 0, UINT32_MAX, MEMORY_FAILURE},
        {"long length lies", {0xE2, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4}, 0, UINT32_MAX, MEMORY_FAILURE},
        {"long zero payload", {0xE2, 0x00, 0x00, 0x00}, 0, UINT32_MAX, BAD_PARAMETER},
        {"a token is no atom", {0xF0, 0x01}, 0, UINT32_MAX, BAD_PARAMETER},
        {"empty-atom token", {0xFF}, 0, UINT32_MAX, BAD_PARAMETER},
        {"reserved header", {0xE4, 0, 0, 1, 0}, 0, UINT32_MAX, BAD_PARAMETER},
        {"atom after others, cut", {0x01, 0x02, 0xA3, 0x11}, 2, UINT32_MAX, MEMORY_FAILURE},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.label);
        const DecodedAtom atom = decode_One(row.stream, row.start, row.length);
        EXPECT_EQ(row.result, atom.result);
        // A refusal must not leave a buffer behind, since a caller that sees an error may not
        // release one.
        EXPECT_FALSE(atom.hadBuffer);
        EXPECT_EQ(row.start, atom.position) << "a refused decode moved";
    }
}

TEST(TcgDecodeAtom, AnOutputThatHoldsABufferOrANullArgumentIsRefused)
{
    // The atom 45 is valid and complete, so the refusals below can come only from the arguments.
    const ExactData exact({0x45});
    uint8_t held = 0;
    // The output points at a local variable: the decoder must neither replace nor release it, and
    // the comparison afterwards shows that the pointer is unchanged.
    uint8_t* data = &held;
    uint32_t length = 0, position = 0;
    bool byteFlag = false, signFlag = false;
    EXPECT_EQ(BAD_PARAMETER, decode_Atom(&data, &length, &byteFlag, &signFlag, exact.get(), &position, 1));
    EXPECT_EQ(&held, data);
    // Back to null, otherwise the pointer already held would explain the next three refusals and
    // the null arguments would go untested.
    data = nullptr;
    EXPECT_EQ(BAD_PARAMETER, decode_Atom(&data, nullptr, &byteFlag, &signFlag, exact.get(), &position, 1));
    EXPECT_EQ(BAD_PARAMETER, decode_Atom(&data, &length, &byteFlag, &signFlag, nullptr, &position, 1));
    EXPECT_EQ(BAD_PARAMETER, decode_Atom(&data, &length, &byteFlag, &signFlag, exact.get(), nullptr, 1));
}

TEST(TcgDecodeHeaders, HeadersReadTheirFieldsAndRefuseCutData)
{
    Bytes request(512, 0);
    uint32_t position = 0;
    ASSERT_EQ(SUCCESS, encode_Token(TCG_TOKEN_END_OF_SESSION, request.data(), &position, 512));
    ASSERT_EQ(SUCCESS, encode_Data_SubPacket(request.data(), &position, 512));
    ASSERT_EQ(SUCCESS, encode_Packet(0x0000100100000001ULL, 7, 8, 9, request.data(), &position, 512));
    ASSERT_EQ(SUCCESS, encode_Com_Packet(0x07FE, 2, 3, 4, request.data(), &position, 512));
    request.resize(position);

    // The 60-byte request is cut at each possible length, and the headers are read in the order in
    // which they lie. Each decoder advances the shared position by its header size, so the next
    // one starts at 20 and then at 44.
    for (uint32_t cut = 0; cut <= request.size(); ++cut)
    {
        SCOPED_TRACE(cut);
        const ExactData exact(Bytes(request.begin(), request.begin() + cut));
        uint32_t at = 0;
        // The kind starts at 0xFFFF because the expected value is 0; starting at 0 would hide a
        // decoder that never writes it.
        uint16_t comId = 0, extension = 0, kind = 0xFFFF, ackType = 0;
        uint32_t outstanding = 0, minimum = 0, comLength = 0, sequence = 0, ack = 0, packetLength = 0, subLength = 0;
        uint64_t session = 0;
        const eReturnValues com =
            decode_Com_Packet(&comId, &extension, &outstanding, &minimum, &comLength, exact.get(), &at, cut);
        // Below 20 bytes the ComPacket header is incomplete: the call fails and the position stays
        // where it was.
        if (cut < 20)
        {
            EXPECT_EQ(MEMORY_FAILURE, com);
            EXPECT_EQ(0u, at);
            continue;
        }
        ASSERT_EQ(SUCCESS, com);
        EXPECT_EQ(0x07FE, comId);
        EXPECT_EQ(2, extension);
        EXPECT_EQ(3u, outstanding);
        EXPECT_EQ(4u, minimum);
        // The length is reported as stored and not compared with the data: at a cut of 20 nothing
        // follows the header, yet the call succeeds with 40. Checking it against the received data
        // is left to the caller.
        EXPECT_EQ(40u, comLength);
        const eReturnValues packet =
            decode_Packet(&session, &sequence, &ackType, &ack, &packetLength, exact.get(), &at, cut);
        // The Packet header needs 20 + 24 = 44 bytes in total. The refusal keeps the position at
        // 20, behind the ComPacket already read.
        if (cut < 44)
        {
            EXPECT_EQ(MEMORY_FAILURE, packet);
            EXPECT_EQ(20u, at);
            continue;
        }
        ASSERT_EQ(SUCCESS, packet);
        EXPECT_EQ(0x0000100100000001ULL, session);
        EXPECT_EQ(7u, sequence);
        EXPECT_EQ(8, ackType);
        EXPECT_EQ(9u, ack);
        EXPECT_EQ(16u, packetLength);
        const eReturnValues sub = decode_Sub_Packet(&kind, &subLength, exact.get(), &at, cut);
        // The last header ends at 44 + 12 = 56. The token and its padding behind it are not
        // needed, so cuts from 56 to 60 all succeed.
        if (cut < 56)
        {
            EXPECT_EQ(MEMORY_FAILURE, sub);
            EXPECT_EQ(44u, at);
            continue;
        }
        ASSERT_EQ(SUCCESS, sub);
        EXPECT_EQ(0, kind);
        EXPECT_EQ(1u, subLength);
        EXPECT_EQ(56u, at);
    }
    // Only four bytes remain before the stated end, but adding the 12 header bytes wraps to 7,
    // which looks like plenty of room. The refusal has to come before any read, because the real
    // buffer is only 60 bytes long.
    uint32_t at = UINT32_MAX - 4;
    uint16_t kind = 0;
    uint32_t length = 0;
    EXPECT_EQ(MEMORY_FAILURE, decode_Sub_Packet(&kind, &length, request.data(), &at, UINT32_MAX));
    EXPECT_EQ(BAD_PARAMETER, decode_Sub_Packet(nullptr, &length, request.data(), &at, 512));
}
} // namespace
