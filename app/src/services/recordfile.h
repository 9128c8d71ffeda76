#pragma once
// Files of fixed-size records in the working directory. Appends never follow a symbolic link or
// write into anything but a regular file; readers return whole records only.
#include <cstddef>
#include <cstdint>
#include <functional>

// Appends the bytes with one write call sequence on a descriptor opened
// O_WRONLY|O_CREAT|O_APPEND|O_NOFOLLOW|O_CLOEXEC. False when the file cannot be opened (a link,
// a folder, a device, no permission); a short or failed write is reported as false too.
bool append_Record(const char* name, const void* bytes, size_t size, bool& opened);

// Calls `record` for each whole record of `size` bytes, oldest first; a trailing piece and
// anything after a failed read are skipped. False when the file cannot be opened.
bool read_Records(const char* name, size_t size, const std::function<void(const uint8_t*)>& record);

// Removes the entry (a link itself, never what it points to). 0 removed, -1 not; `existed`
// tells whether there was an entry to remove.
int remove_Record_File(const char* name, bool& existed);
