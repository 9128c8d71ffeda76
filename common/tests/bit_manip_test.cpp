/*
 * Checks the bit-range, bit-setting, swapping and byte-packing helpers against values worked out
 * by hand. The range and packing tests run tables whose rows pair an input with its expected
 * result, including refused input. make_Generic and read_Generic move a plain 64-bit pattern into
 * and out of the sized integer type, so one table can cover several widths. For the range helpers
 * errno is part of the result, which is why the tests set it to a known value before they read it.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "bit_manip.h"

namespace
{
// Stores the pattern in the union member that fits the size. Sizes with no member of their own,
// such as 0 or 3, take the default branch and keep all 64 bits, so the tests can also build
// invalid values.
genericInt make_Generic(bool isSigned, size_t size, uint64_t pattern)
{
    genericInt value = {};
    value.isSigned = isSigned;
    value.size = size;
    switch (size)
    {
    case 1:
        value.value.u8 = static_cast<uint8_t>(pattern);
        break;
    case 2:
        value.value.u16 = static_cast<uint16_t>(pattern);
        break;
    case 4:
        value.value.u32 = static_cast<uint32_t>(pattern);
        break;
    default:
        value.value.u64 = pattern;
        break;
    }
    return value;
}

// Reads only the member that the size selects. Size 0, which a refused range returns, reads as 0.
uint64_t read_Generic(const genericInt& value)
{
    switch (value.size)
    {
    case 1:
        return value.value.u8;
    case 2:
        return value.value.u16;
    case 4:
        return value.value.u32;
    case 8:
        return value.value.u64;
    default:
        return 0;
    }
}
} // namespace

// Fixes the size rule: the result has the smaller of the input's size and the requested size, and
// a range with more bits than that is refused with ERANGE. An input size other than 1, 2, 4 or 8
// gives EINVAL instead.
TEST(GenericBitRange, ResultSizeFollowsInputAndRequest)
{
    struct Case
    {
        size_t inputSize;
        uint64_t input;
        size_t requested;
        uint8_t msb;
        uint8_t lsb;
        int expectedErrno;
        size_t expectedSize;
        uint64_t expectedValue;
    };
    // Bits 35:4 of 0x123456789ABCDEF0 are 32 bits, so they just fit 4 bytes: shifting right by 4
    // drops the last digit and the low half is 0x89ABCDEF. Bits 36:4 are one too many. A request
    // for 8 bytes from a 1-byte input still gives size 1, as in bits 3:0 of 0xA5, which are 0x5.
    const Case cases[] = {
        {4, 0x89ABCDEF, 8, 31, 0, 0, 4, 0x89ABCDEF},
        {8, UINT64_MAX, 8, 63, 0, 0, 8, UINT64_MAX},
        {8, 0x123456789ABCDEF0, 2, 63, 48, 0, 2, 0x1234},
        {8, 0x123456789ABCDEF0, 4, 35, 4, 0, 4, 0x89ABCDEF},
        {8, 0x123456789ABCDEF0, 4, 36, 4, ERANGE, 0, 0}, // 33 bits into 4 bytes
        {8, 0x123456789ABCDEF0, 1, 15, 0, ERANGE, 0, 0}, // 16 bits into 1 byte
        {8, 0xABCD, 1, 11, 4, 0, 1, 0xBC},
        {2, 0xABCD, 1, 7, 0, 0, 1, 0xCD},
        {2, 0xABCD, 1, 8, 0, ERANGE, 0, 0},
        {2, 0xABCD, 4, 15, 0, 0, 2, 0xABCD}, // request wider than input: input's size
        {2, 0xABCD, 2, 16, 0, ERANGE, 0, 0}, // bit beyond the input's width
        {4, 0x89ABCDEF, 2, 31, 16, 0, 2, 0x89AB},
        {4, 0x89ABCDEF, 1, 31, 28, 0, 1, 0x8},
        {1, 0xA5, 1, 7, 0, 0, 1, 0xA5},
        {1, 0xA5, 8, 3, 0, 0, 1, 0x5},
        {1, 0xA5, 1, 8, 0, ERANGE, 0, 0},
        {1, 0xA5, 8, 8, 0, ERANGE, 0, 0},
        {8, 1, 8, 64, 0, ERANGE, 0, 0},
        {8, 1, 8, 0, 64, ERANGE, 0, 0},
        {3, 1, 8, 7, 0, EINVAL, 0, 0},
        {0, 1, 8, 7, 0, EINVAL, 0, 0},
        {8, 0xF0, 8, 3, 4, ERANGE, 0, 0}, // msb below lsb
        {8, UINT64_C(1) << 63, 1, 63, 63, 0, 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "input size " << c.inputSize << " value 0x" << std::hex << c.input
                                        << std::dec << " r " << c.requested << " bits " << int(c.msb) << ":"
                                        << int(c.lsb));
        // No row expects this value, so a call that left errno alone would fail. Rows that succeed
        // expect errno to be set to 0.
        errno = 12345;
        const genericInt result =
            generic_Get_Bit_Range(c.requested, c.msb, c.lsb, make_Generic(false, c.inputSize, c.input));
        EXPECT_EQ(c.expectedErrno, errno);
        EXPECT_EQ(c.expectedSize, result.size);
        EXPECT_EQ(c.expectedValue, read_Generic(result));
        if (c.expectedErrno != 0)
        {
            // read_Generic returns 0 for size 0 whatever the union holds, so the full 64 bits are
            // checked here.
            EXPECT_EQ(0U, result.value.u64);
            EXPECT_FALSE(result.isSigned);
        }
    }
}

TEST(GenericBitRange, SignedFlagCarriedAndValidity)
{
    genericInt signedInput = {};
    signedInput.isSigned = true;
    signedInput.size = 2;
    signedInput.value.i16 = -2; // FFFEh
    // Shifting FFFEh right by 1 leaves fifteen set bits, 7FFFh. The top bit is clear, so the sign
    // isn't spread into the result even though the signed flag is carried over.
    const genericInt result = generic_Get_Bit_Range(2, 15, 1, signedInput);
    EXPECT_TRUE(result.isSigned);
    EXPECT_EQ(2U, result.size);
    EXPECT_EQ(0x7FFFU, result.value.u16);

    for (size_t size : {1U, 2U, 4U, 8U})
    {
        EXPECT_TRUE(is_generic_int_valid(make_Generic(false, size, 0)));
    }
    // 3 and 5 lie between the valid widths, 0 is empty and 16 is wider than the largest member.
    for (size_t size : {0U, 3U, 5U, 16U})
    {
        EXPECT_FALSE(is_generic_int_valid(make_Generic(false, size, 0)));
    }
}

TEST(BitRangeShortcuts, FixedWidths)
{
    // Cleared first so that the check after the two good calls shows they reported no error.
    errno = 0;
    EXPECT_EQ(0xBC, get_8bit_range_uint64(0xABCD, 11, 4));
    EXPECT_EQ(1, get_8bit_range_uint64(0xABCD, 15, 15));
    EXPECT_EQ(0, errno);
    // Sixteen bits don't fit the 8-bit result, so the helper returns 0 and errno tells this apart
    // from a range that is really zero.
    EXPECT_EQ(0, get_8bit_range_uint64(0xFFFF, 15, 0));
    EXPECT_EQ(ERANGE, errno);
    EXPECT_EQ(0x1234, get_16bit_range_uint64(0x123456789ABCDEF0, 63, 48));
    EXPECT_EQ(0, get_16bit_range_uint64(UINT64_MAX, 16, 0));
    EXPECT_EQ(ERANGE, errno);
    EXPECT_EQ(0x9ABCDEF0U, get_32bit_range_uint64(0x123456789ABCDEF0, 31, 0));
    // Bits 63:4 are 60 bits wide, so the value moves down one hex digit and a zero enters at the
    // top.
    EXPECT_EQ(0x0123456789ABCDEFU, get_bit_range_uint64(0x123456789ABCDEF0, 63, 4));
    EXPECT_EQ(0x5, get_bit_range_uint8(0xA5, 3, 0));
    EXPECT_EQ(0, get_bit_range_uint8(0xA5, 8, 0));
    EXPECT_EQ(ERANGE, errno);
}

TEST(HeaderShortcuts, BytesWordsAndDwords)
{
    // These joining helpers take the most significant part first, so the arguments read in the
    // order of the hex digits.
    EXPECT_EQ(0x1234, bytes_To_Uint16(0x12, 0x34));
    EXPECT_EQ(0x12345678U, bytes_To_Uint32(0x12, 0x34, 0x56, 0x78));
    EXPECT_EQ(0xFEDCBA9876543210U, bytes_To_Uint64(0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10));
    EXPECT_EQ(0xFFFF0001U, words_To_Uint32(0xFFFF, 0x0001));
    EXPECT_EQ(0x0001000200030004U, words_To_Uint64(1, 2, 3, 4));
    EXPECT_EQ(0x89ABCDEF01234567U, dwords_To_Uint64(0x89ABCDEF, 0x01234567));
    EXPECT_EQ(0x01234567U, get_DWord0(0x89ABCDEF01234567));
    EXPECT_EQ(0x89ABCDEFU, get_DWord1(0x89ABCDEF01234567));
    // Only the low four bits of each argument count: the 1 of 0x1A and the F of 0xFB are dropped.
    EXPECT_EQ(0xAB, nibbles_To_Byte(0x1A, 0x0B));
    EXPECT_EQ(0xAB, nibbles_To_Byte(0x0A, 0xFB));
}

TEST(HeaderShortcuts, SingleBits)
{
    EXPECT_EQ(0xFE, clear_uint8_bit(0xFF, 0));
    EXPECT_EQ(0x7F, clear_uint8_bit(0xFF, 7));
    EXPECT_EQ(0xFF, clear_uint8_bit(0xFF, 8)); // no such bit
    EXPECT_EQ(0x81, set_uint8_bit(0x01, 7));
    uint8_t flags = 0x0F;
    // 0Fh without bit 1 is 0Dh, and setting bit 6 adds 40h, which gives 4Dh.
    clear_uint8_bit(&flags, 1);
    set_uint8_bit(&flags, 6);
    EXPECT_EQ(0x4D, flags);
    // Passes if both calls return without touching the null pointer.
    clear_uint8_bit(static_cast<uint8_t*>(nullptr), 1);
    set_uint8_bit(static_cast<uint8_t*>(nullptr), 1);
}

TEST(Swaps, InPlaceSwaps)
{
    uint8_t nibble = 0x1F;
    nibble_Swap(&nibble);
    EXPECT_EQ(0xF1, nibble);

    uint16_t word = 0x1234;
    byte_Swap_16(&word);
    EXPECT_EQ(0x3412, word);

    int16_t signedWord = static_cast<int16_t>(0x80FF);
    byte_Swap_Int16(&signedWord);
    EXPECT_EQ(static_cast<int16_t>(0xFF80), signedWord);

    uint32_t dword = 0x11223344;
    byte_Swap_32(&dword);
    EXPECT_EQ(0x44332211U, dword);
    // Works on the result of the byte swap above, not on the first value: 44332211h has the words
    // 4433h and 2211h, which change places.
    word_Swap_32(&dword);
    EXPECT_EQ(0x22114433U, dword);

    // The set sign bit is the point of this input: a right shift that copied it would leave
    // FFFFFF80h instead of 80h.
    int32_t signedDWord = INT32_MIN; // 80000000h
    byte_Swap_Int32(&signedDWord);
    EXPECT_EQ(0x00000080, signedDWord);
    signedDWord = -2; // FFFFFFFEh
    byte_Swap_Int32(&signedDWord);
    EXPECT_EQ(static_cast<int32_t>(0xFEFFFFFF), signedDWord);

    uint64_t qword = 0x0011223344556677;
    byte_Swap_64(&qword);
    EXPECT_EQ(0x7766554433221100U, qword);
    // The swaps work in place, so the value is set again before each one. The same digits then
    // show the three unit sizes: bytes, 16-bit words and 32-bit halves.
    qword = 0x0011223344556677;
    word_Swap_64(&qword);
    EXPECT_EQ(0x6677445522330011U, qword);
    qword = 0x0011223344556677;
    double_Word_Swap_64(&qword);
    EXPECT_EQ(0x4455667700112233U, qword);

    uint16_t bigWord = 0;
    uint32_t bigDWord = 0;
    // Copying the bytes gives the value in the host's own order. On a little-endian host the word
    // starts as 3412h and the call turns it into 1234h.
    const uint8_t wire[4] = {0x12, 0x34, 0x56, 0x78};
    memcpy(&bigWord, wire, sizeof(bigWord));
    memcpy(&bigDWord, wire, sizeof(bigDWord));
    big_To_Little_Endian_16(&bigWord);
    big_To_Little_Endian_32(&bigDWord);
    EXPECT_EQ(0x1234, bigWord);
    EXPECT_EQ(0x12345678U, bigDWord);
}

TEST(Swaps, NullPointersIgnored)
{
    // There is nothing to compare; the test passes if each call returns.
    nibble_Swap(nullptr);
    byte_Swap_16(nullptr);
    byte_Swap_Int16(nullptr);
    byte_Swap_32(nullptr);
    byte_Swap_Int32(nullptr);
    word_Swap_32(nullptr);
    byte_Swap_64(nullptr);
    word_Swap_64(nullptr);
    double_Word_Swap_64(nullptr);
    big_To_Little_Endian_16(nullptr);
    big_To_Little_Endian_32(nullptr);
}

TEST(BytePacking, GetBytesTo64BothDirectionsAndRefusals)
{
    const uint8_t data[10] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A};
    struct Case
    {
        size_t size;
        size_t first;
        size_t last;
        bool ok;
        uint64_t expected;
    };
    // The byte at the first index ends up most significant, and a first index above the last one
    // reads backwards. Both indexes must lie below the size. A distance of 8 is still accepted:
    // from 9 down to 1 the bytes 0A to 02 are shifted in, 0A falls out at the top and
    // 0908070605040302h remains. A distance of 9 is refused.
    const Case cases[] = {
        {4, 0, 3, true, 0x01020304},
        {4, 3, 0, true, 0x04030201},
        {4, 2, 2, true, 0x03},
        {4, 4, 0, false, 0},
        {4, 0, 4, false, 0},
        {10, 0, 7, true, 0x0102030405060708},
        {10, 0, 8, true, 0x0203040506070809}, // 9 bytes: the first one shifts out
        {10, 9, 1, true, 0x0908070605040302},
        {10, 0, 9, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " first " << c.first << " last " << c.last);
        // Starts at zero for each row because the call shifts new bytes into the old value.
        uint64_t out = 0;
        EXPECT_EQ(c.ok, get_Bytes_To_64(data, c.size, c.first, c.last, &out));
        EXPECT_EQ(c.expected, out);
    }
    uint64_t out = 0xAB;
    EXPECT_TRUE(get_Bytes_To_64(data, 10, 0, 0, &out)); // accumulates into the old value
    EXPECT_EQ(0xAB01U, out);
    EXPECT_FALSE(get_Bytes_To_64(nullptr, 10, 0, 1, &out));
    EXPECT_FALSE(get_Bytes_To_64(data, 10, 0, 1, nullptr));
    EXPECT_EQ(3U, get_Bytes_Abs_Range(2, 5));
    EXPECT_EQ(3U, get_Bytes_Abs_Range(5, 2));
    // The distance is the same in both directions and reaches SIZE_MAX without wrapping.
    EXPECT_EQ(SIZE_MAX, get_Bytes_Abs_Range(0, SIZE_MAX));
}

TEST(BytePacking, GetBytesTo32And16)
{
    const uint8_t data[6] = {0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6};
    // Starts with all bits set to show that four bytes push the old content out completely.
    uint32_t out32 = 0xFFFFFFFF;
    EXPECT_TRUE(get_Bytes_To_32(data, 6, 0, 3, &out32));
    EXPECT_EQ(0xA1B2C3D4U, out32);
    EXPECT_TRUE(get_Bytes_To_32(data, 6, 5, 1, &out32)); // span 4: five bytes, first shifts out
    EXPECT_EQ(0xE5D4C3B2U, out32);
    EXPECT_FALSE(get_Bytes_To_32(data, 6, 0, 5, &out32));
    EXPECT_FALSE(get_Bytes_To_32(data, 6, 0, 1, nullptr));
    // Index 2 lies outside a size of 2, although the array itself is longer.
    EXPECT_FALSE(get_Bytes_To_32(data, 2, 0, 2, &out32));

    uint16_t out16 = 0;
    EXPECT_TRUE(get_Bytes_To_16(data, 6, 4, 5, &out16));
    EXPECT_EQ(0xE5F6, out16);
    EXPECT_TRUE(get_Bytes_To_16(data, 6, 1, 0, &out16));
    EXPECT_EQ(0xB2A1, out16);
    // Four bytes are too many for the 16-bit form, while either order of two bytes is accepted
    // above.
    EXPECT_FALSE(get_Bytes_To_16(data, 6, 0, 3, &out16));
    EXPECT_FALSE(get_Bytes_To_16(nullptr, 6, 0, 1, &out16));
}
