#pragma once
// Hot-plug removals name a drive by its device path, compared as the OS names it: without regard
// to letter case, over the path field's width.
#include <cstddef>
#include <string>
#include <strings.h>

constexpr size_t DRIVE_PATH_COMPARE_LENGTH = 120;

inline bool same_Drive_Path(const char* stored, const std::string& path)
{
    return strncasecmp(stored, path.c_str(), DRIVE_PATH_COMPARE_LENGTH) == 0;
}
