// The bounded name lists of the drive-information records and the holder's freeing function.
#include <cstring>

#include "drive_info.h"
#include "memory_safety.h"

namespace
{
// Copies name, cut to fit entrySize with its terminator, into the entry *count gives.
bool append_Name(char* entries, size_t entrySize, size_t capacity, uint8_t* count, const char* name)
{
    if (entries == nullptr || count == nullptr || name == nullptr || *count >= capacity)
        return false;
    char* entry = entries + static_cast<size_t>(*count) * entrySize;
    size_t length = strnlen(name, entrySize - 1);
    memcpy(entry, name, length);
    entry[length] = '\0';
    ++*count;
    return true;
}
} // namespace

bool add_Feature_To_Supported_List(char (*features)[MAX_FEATURE_LENGTH], uint8_t* count, const char* name)
{
    return append_Name(features == nullptr ? nullptr : features[0], MAX_FEATURE_LENGTH, MAX_FEATURES, count, name);
}

bool add_Specification_To_Supported_List(char (*specifications)[MAX_SPEC_LENGTH], uint8_t* count, const char* name)
{
    return append_Name(specifications == nullptr ? nullptr : specifications[0], MAX_SPEC_LENGTH, MAX_SPECS, count,
                       name);
}

void safe_free_drive_info(deviceInformationRecord** record)
{
    safe_Free(record);
}
