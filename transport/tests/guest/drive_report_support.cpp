// The pieces every report of drive_report shares: result names, aligned buffers, saved bytes.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "drive_report.h"
#include "error_translation.h"

std::string return_Name(eReturnValues result)
{
    // The enumerator's name: the library's text with blanks written as underscores.
    std::string name = return_Enum_Text(result);
    for (char& c : name)
        if (c == ' ')
            c = '_';
    return (name.empty() ? "CODE" : name) + " (" + std::to_string(static_cast<int>(result)) + ")";
}

AlignedBuffer::AlignedBuffer(size_t size)
{
    void* memory = nullptr;
    if (size > 0 && posix_memalign(&memory, 4096, size) == 0)
    {
        bytes = static_cast<uint8_t*>(memory);
        length = size;
        memset(bytes, 0, length);
    }
}

AlignedBuffer::~AlignedBuffer()
{
    free(bytes);
}

bool save_Bytes(const std::string& folder, const std::string& name, const uint8_t* data, size_t length)
{
    const std::string path = folder + "/" + name;
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr)
    {
        return false;
    }
    const bool written = fwrite(data, 1, length, file) == length;
    return fclose(file) == 0 && written;
}
