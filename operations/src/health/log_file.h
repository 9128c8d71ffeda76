#pragma once
// The log file of one reader: created exclusively through the common log-file helper (naming
// option 0), written, flushed and closed, with the texts the readers print on the way. A file
// still open when the writer goes away (every failure path) is closed; a partly written file
// stays on disk.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common_public.h"
#include "return_codes.h"
#include "secure_file.h"

namespace health
{
class logFileWriter
{
  public:
    explicit logFileWriter(tDevice* device) : device_(device) {}
    ~logFileWriter();
    logFileWriter(const logFileWriter&) = delete;
    logFileWriter& operator=(const logFileWriter&) = delete;

    // "Failed to open file!" at verbosity 1 or more when the file cannot be created.
    bool open(const char* folderPath, const char* logName, const char* extension);
    bool is_Open() const { return file_ != nullptr; }
    // The full path of the file once opened (also after it was closed).
    const char* path() const { return path_.c_str(); }
    // A failed write prints errorText through perror at verbosity 1 or more and closes the file.
    bool write(const uint8_t* data, size_t bytes, const char* errorText);
    // Flush and keep open; a failure prints "Error flushing data!\n" through perror at verbosity 1
    // or more and closes the file.
    bool flush();
    // Flush and close: ERROR_WRITING_FILE when the flush fails ("Error flushing data!\n"), else
    // SUCCESS; "Error closing file!" at every verbosity when the close fails.
    eReturnValues finish();
    // "\nBinary log saved to: %s\n" at verbosity 1 or more.
    void print_Saved() const;

  private:
    void close();

    tDevice* device_;
    secureFileInfo* file_ = nullptr;
    std::string path_; // kept after the close, for the saved-to line
};
} // namespace health
