#pragma once
// The simulated machine's files and links read through the OS seam, for its own tests; a failure
// reads as "(error ...)" so that a comparison shows it.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "os_interface.h"

inline std::string read_Link(const std::string& path)
{
    char buffer[4096];
    const ssize_t length = get_Os_Interface()->readlink(path.c_str(), buffer, sizeof(buffer));
    return length < 0 ? std::string("(error ") + std::strerror(errno) + ")"
                      : std::string(buffer, static_cast<size_t>(length));
}

inline std::string read_File(const std::string& path)
{
    FILE* file = get_Os_Interface()->fopen(path.c_str(), "r");
    if (!file)
        return std::string("(error ") + std::strerror(errno) + ")";
    std::string text;
    char buffer[512];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
        text.append(buffer, got);
    std::fclose(file);
    return text;
}
