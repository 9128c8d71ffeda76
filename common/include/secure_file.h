#pragma once
// Secure file access: every file the drive library reads or writes is opened here. Opening
// resolves the path, checks the mode, the extension, the expected identity and attributes, and
// refuses files whose directory chain another user could change (posix_secure_file.h).
// The open file lives in a secureFileInfo record whose error field every later operation updates.
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "posix_secure_file.h"
#include "return_codes.h"

// Size of every path buffer of this module, terminator included.
#define SECURE_FILE_PATH_MAX 4096

enum eSecureFileError : uint32_t
{
    SFE_SUCCESS = 0,
    SFE_FAILURE = 1,              // also: no stream, or a file missing as a regular file when reading
    SFE_PATH_UNRESOLVED = 2,      // the path can't be resolved or duplicated
    SFE_FILE_EXISTS = 3,          // exclusive creation of a file that exists
    SFE_EXTENSION_REFUSED = 4,    // the extension is not in the allowed list
    SFE_ATTRIBUTES_DIFFER = 5,    // device, inode, owner or group differ from the expected ones
    SFE_UNIQUE_ID_DIFFERS = 6,    // the opened file is not the expected one
    SFE_INSECURE_PATH = 7,        // the directory security check refused the path
    SFE_INVALID_MODE = 8,         // 'x' without 'w'
    SFE_NULL_RECORD = 9,          // null record pointer
    SFE_CLOSE_FAILED = 10,        // a close failed; the stream is gone for good
    SFE_BUFFER_TOO_SMALL = 11,    // buffer size below element size x count
    SFE_NULL_BUFFER = 12,         // null buffer, position or format
    SFE_INCOMPLETE_TRANSFER = 13, // fewer elements than asked, or a formatted write that failed
    SFE_END_OF_FILE = 14,         // a read stopped at the end of the file
    SFE_WRITE_ERROR = 15,         // a write stopped with the stream's error indicator set
    SFE_SEEK_ERROR = 16,          // seek or tell failed
    SFE_FLUSH_ERROR = 17,         // flush failed with the stream's error indicator set
    SFE_FILE_IN_USE = 18,         // delete by name: the file exists but can't be opened
    SFE_OTHER_ERROR = 19,         // any other failure
};

// One entry of an allowed-extension list; the list ends with an entry whose ext is null.
struct fileExt
{
    const char* ext;      // including its dot, for example ".bin"
    bool caseInsensitive; // compare ignoring case
};

struct secureFileInfo
{
    eSecureFileError error;              // result of the last operation on the record
    bool isOpen;                         // true after a successful open
    FILE* file;                          // the open stream, null when closed
    char fullpath[SECURE_FILE_PATH_MAX]; // resolved absolute path of the file
    const char* filename;                // points into fullpath, after the last '/'
    int descriptor;                      // descriptor of the stream
    size_t fileSize;                     // size at open time
    secureFileAttributes* attributes;    // owned; read from the open stream
    secureFileUniqueId* uniqueID;        // owned; read from the open stream
};

// ---- Record and opening ----

// Opens path with the fopen mode. extensions, expectedAttributes and expectedID may be null.
// Returns a new record (null only when the record itself can't be allocated); the caller reads
// its error and frees it with free_Secure_File_Info in every case.
secureFileInfo* secure_Open_File(const char* path, const char* mode, const fileExt* extensions,
                                 const secureFileAttributes* expectedAttributes, const secureFileUniqueId* expectedID);
// Wipes and frees the record with its attributes and unique id and clears the pointer. It does
// not close the stream: close first.
void free_Secure_File_Info(secureFileInfo** fileInfo);

eSecureFileError secure_Close_File(secureFileInfo* fileInfo);
// Reads up to count elements into buffer (of bufferSize bytes); *numberRead gets the count read
// when the pointer is non-null.
eSecureFileError secure_Read_File(secureFileInfo* fileInfo, void* buffer, size_t bufferSize, size_t elementSize,
                                  size_t count, size_t* numberRead);
eSecureFileError secure_Write_File(secureFileInfo* fileInfo, const void* buffer, size_t bufferSize, size_t elementSize,
                                   size_t count, size_t* numberWritten);
// origin: SEEK_SET, SEEK_CUR or SEEK_END.
eSecureFileError secure_Seek_File(secureFileInfo* fileInfo, int64_t offset, int origin);
// Seeks to the start and clears the end-of-file and error indicators.
eSecureFileError secure_Rewind_File(secureFileInfo* fileInfo);
// The current position, -1 on failure.
int64_t secure_Tell_File(secureFileInfo* fileInfo);
eSecureFileError secure_Flush_File(secureFileInfo* fileInfo);
eSecureFileError secure_GetPos_File(secureFileInfo* fileInfo, fpos_t* pos);
eSecureFileError secure_SetPos_File(secureFileInfo* fileInfo, const fpos_t* pos);
// Removes the record's file (unlinks it while the stream is open).
eSecureFileError secure_Remove_File(secureFileInfo* fileInfo);
// Deletes a file by name after the directory check. force 1 unlinks a file that exists but
// can't be opened; force 0 answers SFE_FILE_IN_USE for it.
eSecureFileError secure_Delete_File_By_Name(const char* filename, int force);

// Formatted writes. The format and its arguments are validated first; a refused pair writes
// nothing and answers SFE_INCOMPLETE_TRANSFER.
eSecureFileError secure_fprintf_File(secureFileInfo* fileInfo, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
eSecureFileError secure_vfprintf_File(secureFileInfo* fileInfo, const char* format, va_list args)
    __attribute__((format(printf, 2, 0)));

// ---- Log files ----

// Naming options of generate_Log_Name.
#define LOG_NAMING_ID_NAME_TIME 0 // directory + id + "_" + log name + "_" + time stamp + extension
#define LOG_NAMING_ID_ONLY 1      // directory + id + extension
#define LOG_NAMING_ID_OPTIONAL 2  // as 1, and accepted without an id ("unknown" stands in)

// Builds a log file name; the caller frees it. Null without a device id (except option 2), for
// an unknown option or when memory runs out. Characters of the device id, log name and extension
// that could leave the directory or garble the name ('/', '\\', control and non-ASCII bytes)
// become '_'.
char* generate_Log_Name(int namingOption, const char* deviceIdentifier, size_t deviceIdentifierLength,
                        const char* logPath, size_t logPathLength, const char* logName, size_t logNameLength,
                        const char* logExt, size_t logExtLength);

// Generates the name and creates the file exclusively ("wxb"). The record goes to *fileInfo in
// every case it exists (also a failed one); the caller frees it with free_Secure_File_Info.
// BAD_PARAMETER, MEMORY_FAILURE, INSECURE_PATH, FAILURE or SUCCESS.
eReturnValues create_And_Open_Secure_Log_File(const char* deviceIdentifier, size_t deviceIdentifierLength,
                                              secureFileInfo** fileInfo, int namingOption, const char* logPath,
                                              size_t logPathLength, const char* logName, size_t logNameLength,
                                              const char* logExt, size_t logExtLength);
