#pragma once
// Assembling integers from bytes and words, cutting bit fields out of integers and swapping
// byte orders in place. SCSI data is big-endian, ATA and NVMe data little-endian.
// Bit positions count from 0 (least significant); ranges are given as msb, lsb (inclusive).
#include <cstddef>
#include <cstdint>

// A tagged integer: size is the width in bytes (1, 2, 4 or 8) and selects the union member
// through which the value is read.
struct genericInt
{
    bool isSigned;
    size_t size;
    union
    {
        uint8_t u8;
        uint16_t u16;
        uint32_t u32;
        uint64_t u64;
        int8_t i8;
        int16_t i16;
        int32_t i32;
        int64_t i64;
    } value;
};

bool is_generic_int_valid(genericInt input);
// Bits msb..lsb of input moved down to bit 0, in a result whose width follows from
// resultSize and the input size. errno is 0 on success; ERANGE or EINVAL on refusal, when the
// result is all zero (size 0). msb below lsb is refused with ERANGE.
genericInt generic_Get_Bit_Range(size_t resultSize, uint8_t msb, uint8_t lsb, genericInt input);

// ---- In-place swaps; a null pointer is ignored ----
void nibble_Swap(uint8_t* byteToSwap);
void byte_Swap_16(uint16_t* wordToSwap);
void byte_Swap_Int16(int16_t* signedWord);
void byte_Swap_32(uint32_t* dwordToSwap);
void byte_Swap_Int32(int32_t* signedDWord);
void word_Swap_32(uint32_t* dwordToSwap);
void byte_Swap_64(uint64_t* qwordToSwap);
void word_Swap_64(uint64_t* qwordToSwap);
void double_Word_Swap_64(uint64_t* qwordToSwap);
// Swap only on a little-endian build.
void big_To_Little_Endian_16(uint16_t* wordToSwap);
void big_To_Little_Endian_32(uint32_t* dwordToSwap);

// ---- Byte-range packing ----
size_t get_Bytes_Abs_Range(size_t a, size_t b);
// Packs data[first..last] (either direction) into *out with data[first] most significant,
// accumulating into the value already in *out (clear it first). False on null pointers, an index
// not below dataSize, or a span (|first - last|) above 8 (4 and 2 for the 32- and 16-bit forms).
bool get_Bytes_To_64(const uint8_t* data, size_t dataSize, size_t first, size_t last, uint64_t* out);
bool get_Bytes_To_32(const uint8_t* data, size_t dataSize, size_t first, size_t last, uint32_t* out);
bool get_Bytes_To_16(const uint8_t* data, size_t dataSize, size_t first, size_t last, uint16_t* out);

// ---- Header shortcuts ----
// Multi-byte fields in drive data and vendor CDBs: store or load `width` bytes (1 to 8) in big- or
// little-endian order; bits of the value above the field fall off.
static inline void put_Be(uint8_t* field, uint64_t value, size_t width)
{
    for (size_t i = 0; i < width; ++i)
    {
        field[i] = static_cast<uint8_t>(value >> (8 * (width - 1 - i)));
    }
}

static inline void put_Le(uint8_t* field, uint64_t value, size_t width)
{
    for (size_t i = 0; i < width; ++i)
    {
        field[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

static inline uint64_t get_Le(const uint8_t* field, size_t width)
{
    uint64_t value = 0;
    for (size_t i = width; i > 0; --i)
    {
        value = (value << 8) | field[i - 1];
    }
    return value;
}

static inline uint64_t get_Be(const uint8_t* field, size_t width)
{
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i)
    {
        value = (value << 8) | field[i];
    }
    return value;
}

static inline void put_Be32(uint8_t* field, uint32_t value)
{
    put_Be(field, value, 4);
}
static inline void put_Le32(uint8_t* field, uint32_t value)
{
    put_Le(field, value, 4);
}
static inline uint32_t get_Le32(const uint8_t* field)
{
    return static_cast<uint32_t>(get_Le(field, 4));
}

static inline uint16_t bytes_To_Uint16(uint8_t msb, uint8_t lsb)
{
    return static_cast<uint16_t>((static_cast<uint16_t>(msb) << 8) | lsb);
}

static inline uint32_t bytes_To_Uint32(uint8_t b3, uint8_t b2, uint8_t b1, uint8_t b0)
{
    return (static_cast<uint32_t>(b3) << 24) | (static_cast<uint32_t>(b2) << 16) | (static_cast<uint32_t>(b1) << 8) |
           static_cast<uint32_t>(b0);
}

static inline uint64_t bytes_To_Uint64(uint8_t b7, uint8_t b6, uint8_t b5, uint8_t b4, uint8_t b3, uint8_t b2,
                                       uint8_t b1, uint8_t b0)
{
    return (static_cast<uint64_t>(b7) << 56) | (static_cast<uint64_t>(b6) << 48) | (static_cast<uint64_t>(b5) << 40) |
           (static_cast<uint64_t>(b4) << 32) | (static_cast<uint64_t>(b3) << 24) | (static_cast<uint64_t>(b2) << 16) |
           (static_cast<uint64_t>(b1) << 8) | static_cast<uint64_t>(b0);
}

static inline uint32_t words_To_Uint32(uint16_t msw, uint16_t lsw)
{
    return (static_cast<uint32_t>(msw) << 16) | static_cast<uint32_t>(lsw);
}

static inline uint64_t words_To_Uint64(uint16_t w3, uint16_t w2, uint16_t w1, uint16_t w0)
{
    return (static_cast<uint64_t>(w3) << 48) | (static_cast<uint64_t>(w2) << 32) | (static_cast<uint64_t>(w1) << 16) |
           static_cast<uint64_t>(w0);
}

static inline uint64_t dwords_To_Uint64(uint32_t msdw, uint32_t lsdw)
{
    return (static_cast<uint64_t>(msdw) << 32) | static_cast<uint64_t>(lsdw);
}

static inline uint32_t get_DWord0(uint64_t value)
{
    return static_cast<uint32_t>(value & UINT32_MAX);
}

static inline uint32_t get_DWord1(uint64_t value)
{
    return static_cast<uint32_t>(value >> 32);
}

// Bits of upper above bit 3 fall off the byte.
static inline uint8_t nibbles_To_Byte(uint8_t upper, uint8_t lower)
{
    return static_cast<uint8_t>((upper << 4) | (lower & 0x0F));
}

// A bit number above 7 leaves the value as it is.
static inline uint8_t clear_uint8_bit(uint8_t value, uint8_t bit)
{
    return bit > 7 ? value : static_cast<uint8_t>(value & ~(1U << bit));
}

static inline uint8_t set_uint8_bit(uint8_t value, uint8_t bit)
{
    return bit > 7 ? value : static_cast<uint8_t>(value | (1U << bit));
}

// In-place forms of the two above; a null pointer is ignored.
static inline void clear_uint8_bit(uint8_t* byte, uint8_t bit)
{
    if (byte != nullptr)
    {
        *byte = clear_uint8_bit(*byte, bit);
    }
}

static inline void set_uint8_bit(uint8_t* byte, uint8_t bit)
{
    if (byte != nullptr)
    {
        *byte = set_uint8_bit(*byte, bit);
    }
}

// Fixed-width bit-range shortcuts: a refused range gives 0 with errno ERANGE or EINVAL.
static inline uint8_t get_bit_range_uint8(uint8_t value, uint8_t msb, uint8_t lsb)
{
    genericInt input = {};
    input.size = sizeof(uint8_t);
    input.value.u8 = value;
    return generic_Get_Bit_Range(sizeof(uint8_t), msb, lsb, input).value.u8;
}

static inline uint8_t get_8bit_range_uint64(uint64_t value, uint8_t msb, uint8_t lsb)
{
    genericInt input = {};
    input.size = sizeof(uint64_t);
    input.value.u64 = value;
    return generic_Get_Bit_Range(sizeof(uint8_t), msb, lsb, input).value.u8;
}

static inline uint16_t get_16bit_range_uint64(uint64_t value, uint8_t msb, uint8_t lsb)
{
    genericInt input = {};
    input.size = sizeof(uint64_t);
    input.value.u64 = value;
    return generic_Get_Bit_Range(sizeof(uint16_t), msb, lsb, input).value.u16;
}

static inline uint32_t get_32bit_range_uint64(uint64_t value, uint8_t msb, uint8_t lsb)
{
    genericInt input = {};
    input.size = sizeof(uint64_t);
    input.value.u64 = value;
    return generic_Get_Bit_Range(sizeof(uint32_t), msb, lsb, input).value.u32;
}

static inline uint64_t get_bit_range_uint64(uint64_t value, uint8_t msb, uint8_t lsb)
{
    genericInt input = {};
    input.size = sizeof(uint64_t);
    input.value.u64 = value;
    return generic_Get_Bit_Range(sizeof(uint64_t), msb, lsb, input).value.u64;
}
