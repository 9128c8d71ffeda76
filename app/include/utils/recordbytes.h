#pragma once
// Records that are files: the log files hold them byte for byte, little-endian, with the offsets
// their headers fix by static_assert. Copying the bytes is their whole (de)serialisation.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the log files are little-endian, as the records in memory");

template <typename Record>
constexpr bool is_File_Record()
{
    return std::is_trivially_copyable<Record>::value && std::is_standard_layout<Record>::value;
}

// The record's bytes, into a buffer of sizeof(Record).
template <typename Record>
void record_To_Bytes(const Record& record, uint8_t* bytes)
{
    static_assert(is_File_Record<Record>(), "a file record is plain bytes");
    std::memcpy(bytes, &record, sizeof(Record));
}

// A record from exactly sizeof(Record) bytes; false (record untouched) for another length.
template <typename Record>
bool record_From_Bytes(const uint8_t* bytes, size_t length, Record& record)
{
    static_assert(is_File_Record<Record>(), "a file record is plain bytes");
    if (bytes == nullptr || length != sizeof(Record))
        return false;
    std::memcpy(&record, bytes, sizeof(Record));
    return true;
}

// The text of a fixed field, which a damaged file may leave unterminated.
template <size_t N>
size_t text_Field_Length(const char (&field)[N])
{
    const void* end = std::memchr(field, '\0', N);
    return end ? static_cast<size_t>(static_cast<const char*>(end) - field) : N;
}
