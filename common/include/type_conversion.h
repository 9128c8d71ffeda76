#pragma once
// Clamping conversions to size_t (negative values become 0, values above SIZE_MAX become
// SIZE_MAX) and the decoders of two number formats found in drive data.
#include <cstddef>
#include <cstdint>

size_t int8_to_sizet(int8_t value);
size_t uint8_to_sizet(uint8_t value);
size_t int16_to_sizet(int16_t value);
size_t uint16_to_sizet(uint16_t value);
size_t int32_to_sizet(int32_t value);
size_t uint32_to_sizet(uint32_t value);
size_t int64_to_sizet(int64_t value);
size_t uint64_to_sizet(uint64_t value);
size_t char_to_sizet(char value);
size_t schar_to_sizet(signed char value);
size_t uchar_to_sizet(unsigned char value);
size_t short_to_sizet(short value);
size_t ushort_to_sizet(unsigned short value);
size_t int_to_sizet(int value);
size_t uint_to_sizet(unsigned int value);
size_t long_to_sizet(long value);
size_t ulong_to_sizet(unsigned long value);
size_t longlong_to_sizet(long long value);
size_t ulonglong_to_sizet(unsigned long long value);

bool is_size_t_max(size_t value);

// 16 bytes of an unsigned little-endian counter (NVMe health log) as a double; 0.0 for null.
double convert_128bit_to_double(const uint8_t* data);
// Decodes an IEEE 754 single-precision bit pattern (zeroes, subnormals, infinities and NaN
// included) into *decimalValue; a null pointer is ignored.
void get_Decimal_From_4_byte_Float(uint32_t floatValue, double* decimalValue);
