// Secure file records: opening with path, mode, extension, identity and directory checks, and
// the stream operations that keep the record's error up to date.
#include "secure_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <sys/types.h>
#include <unistd.h>

#include "io_utils.h"
#include "memory_safety.h"
#include "output_sink.h"
#include "string_utils.h"
#include "time_utils.h"
#include "validate_format.h"

namespace
{
// Compares identity and ownership only. Size, mode and times are left out, so a file that was
// merely written to still matches. The expected record must not be null; both uses in
// secure_Open_File test that first.
bool attributes_Differ(const secureFileAttributes* actual, const secureFileAttributes* expected)
{
    // Attributes that couldn't be read count as different, so a failed lookup leads to a refusal
    // and not to a match.
    if (actual == nullptr)
    {
        return true;
    }
    return actual->deviceID != expected->deviceID || actual->inode != expected->inode ||
           actual->userID != expected->userID || actual->groupID != expected->groupID;
}

// Compares the text from the last dot on, dot included, so entries are written like ".bin". For
// "fw.tar.gz" only ".gz" is looked up. The list must end with an entry whose ext is null.
bool is_Extension_Allowed(const char* fullpath, const fileExt* extensions)
{
    const char* dot = strrchr(fullpath, '.');
    if (dot == nullptr)
    {
        return false;
    }
    for (const fileExt* entry = extensions; entry->ext != nullptr; ++entry)
    {
        int difference = entry->caseInsensitive ? strcasecmp(dot, entry->ext) : strcmp(dot, entry->ext);
        if (difference == 0)
        {
            return true;
        }
    }
    return false;
}

// Resolves the directory a file is to be written into and appends "/" and the file name.
// False when the directory can't be resolved or the result does not fit.
bool resolve_Path_For_Writing(const char* path, char* fullpath)
{
    const char* lastSlash = strrchr(path, '/');
    char* directory = nullptr;
    if (lastSlash != nullptr)
    {
        // For "logs/a.txt" this copies the 4 characters before the slash, "logs".
        directory = strndup(path, static_cast<size_t>(lastSlash - path));
    }
    else
    {
        char cwd[SECURE_FILE_PATH_MAX] = {0};
        if (getcwd(cwd, sizeof(cwd)) != nullptr)
        {
            directory = strdup(cwd);
        }
    }
    if (directory == nullptr)
    {
        return false;
    }
    // Only the directory is resolved, because realpath fails for a file that doesn't exist yet.
    bool resolved = get_Full_Path(directory, fullpath) == SUCCESS;
    safe_Free(&directory);
    if (!resolved)
    {
        return false;
    }
    const char* name = lastSlash != nullptr ? lastSlash + 1 : path;
    // A name cut short would create a different file than the one asked for: refuse instead.
    size_t used = safe_strnlen(fullpath, SECURE_FILE_PATH_MAX);
    // Counts the directory, one slash and the name; ">=" keeps a byte for the terminator.
    // "/var/log" and "a.txt" need 8 + 1 + 5 = 14 characters, so the limit must be at least 15.
    if (used + 1 + strlen(name) >= SECURE_FILE_PATH_MAX)
    {
        return false;
    }
    common_String_Concat(fullpath, SECURE_FILE_PATH_MAX, "/");
    common_String_Concat(fullpath, SECURE_FILE_PATH_MAX, name);
    return true;
}

// A new copy of the directory part of a resolved path (before its last '/'), or null.
char* directory_Part(const char* fullpath)
{
    const char* lastSlash = strrchr(fullpath, '/');
    if (lastSlash == nullptr)
    {
        return strdup("");
    }
    return strndup(fullpath, static_cast<size_t>(lastSlash - fullpath));
}

// Used when a check fails after the file was opened. The stream is closed so that a refused record
// never carries one, while the path and any identity data stay until free_Secure_File_Info.
void close_After_Refusal(secureFileInfo* info, eSecureFileError error)
{
    if (info->file != nullptr)
    {
        fclose(info->file);
        info->file = nullptr;
    }
    info->error = error;
}

// The preamble of the stream operations. True when the operation may go on; otherwise the
// answer is in *result.
bool begin_Stream_Operation(secureFileInfo* info, eSecureFileError* result)
{
    if (info == nullptr)
    {
        *result = SFE_NULL_RECORD;
        return false;
    }
    // A failed close is final for a record. This test comes before the error is overwritten, so
    // the state survives every later call.
    if (info->error == SFE_CLOSE_FAILED)
    {
        *result = SFE_CLOSE_FAILED;
        return false;
    }
    // Assume failure until the operation reports otherwise. An operation that gets past this point
    // must set the final error itself, mostly through finish.
    info->error = SFE_FAILURE;
    if (info->file == nullptr)
    {
        *result = SFE_FAILURE;
        return false;
    }
    return true;
}

// Keeps the returned code and the code stored in the record the same.
eSecureFileError finish(secureFileInfo* info, eSecureFileError error)
{
    info->error = error;
    return error;
}

// The buffer holds element size x count bytes (without overflow of the product).
bool buffer_Holds(size_t bufferSize, size_t elementSize, size_t count)
{
    // Nothing is moved in this case, so any buffer is large enough. It also keeps a zero element
    // size out of the division below.
    if (elementSize == 0 || count == 0)
    {
        return true;
    }
    // Dividing avoids the product, which could wrap round to a small number. With a 10-byte buffer
    // and 4-byte elements, 10 / 4 = 2, so a count of 2 passes and 3 is refused.
    return count <= bufferSize / elementSize;
}

// What a read or a write checks before it touches the stream: an open record, a buffer, and room
// in it for count elements. False with *result set (and recorded) when a check fails.
bool begin_Transfer(secureFileInfo* info, const void* buffer, size_t bufferSize, size_t elementSize, size_t count,
                    eSecureFileError* result)
{
    if (!begin_Stream_Operation(info, result))
    {
        return false;
    }
    if (buffer == nullptr)
    {
        *result = finish(info, SFE_NULL_BUFFER);
        return false;
    }
    if (!buffer_Holds(bufferSize, elementSize, count))
    {
        *result = finish(info, SFE_BUFFER_TOO_SMALL);
        return false;
    }
    return true;
}

// How a transfer of count elements ended that moved `moved` of them; shortEnd is the outcome of a
// transfer that moved some but not all.
eSecureFileError transfer_Outcome(size_t moved, size_t elementSize, size_t count, eSecureFileError shortEnd)
{
    // A request for zero elements succeeds by moving none. In any other case moving nothing is an
    // incomplete transfer, and shortEnd is not consulted.
    if (moved == 0)
    {
        return (elementSize == 0 || count == 0) ? SFE_SUCCESS : SFE_INCOMPLETE_TRANSFER;
    }
    // For example, 5 of 8 elements moved: the caller's reading of the stream flags, passed as
    // shortEnd, decides the code.
    if (moved < count)
    {
        return shortEnd;
    }
    return SFE_SUCCESS;
}

// Copy of up to length characters of a drive-supplied identifier or log name in which every byte
// other than [A-Za-z0-9_-] becomes '_', so that a serial number can neither leave the log directory
// nor put shell- or path-special characters into a file name. An extension may also hold dots.
char* file_Name_Part(const char* text, size_t length, bool dotsAllowed = false)
{
    // Stops at the terminator or at length, whichever comes first, so fixed-width identifiers
    // without a terminator can be passed.
    size_t used = safe_strnlen(text, length);
    char* part = static_cast<char*>(safe_calloc(used + 1, sizeof(char)));
    if (part == nullptr)
    {
        return nullptr;
    }
    for (size_t i = 0; i < used; ++i)
    {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // Explicit ASCII ranges keep the result independent of the locale, unlike isalnum. "AB
        // 12/3" becomes "AB_12_3".
        bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || (dotsAllowed && c == '.');
        part[i] = kept ? static_cast<char>(c) : '_';
    }
    return part;
}
} // namespace

// Returns null only when the record itself can't be allocated. Otherwise the outcome is in error,
// and the caller frees the record with free_Secure_File_Info after a refusal too. isOpen becomes
// true only when all checks have passed.
secureFileInfo* secure_Open_File(const char* path, const char* mode, const fileExt* extensions,
                                 const secureFileAttributes* expectedAttributes, const secureFileUniqueId* expectedID)
{
    // Zeroing gives each early return below a consistent record: no stream, not open, no identity
    // data.
    secureFileInfo* info = static_cast<secureFileInfo*>(safe_calloc(1, sizeof(secureFileInfo)));
    if (info == nullptr)
    {
        return nullptr;
    }
    if (path == nullptr || mode == nullptr)
    {
        info->error = SFE_OTHER_ERROR;
        return info;
    }
    bool hasW = strchr(mode, 'w') != nullptr;
    // Any mode without 'w' or 'a' takes the reading branch. That includes "r+", which needs an
    // existing file even though it can write.
    bool writing = hasW || strchr(mode, 'a') != nullptr;
    bool hasX = strchr(mode, 'x') != nullptr;
    // 'x' is accepted only together with 'w', so "rx" and "ax" are refused before the path is
    // looked at.
    if (hasX && !hasW)
    {
        info->error = SFE_INVALID_MODE;
        return info;
    }
    bool exclusive = hasX && hasW;

    if (writing)
    {
        if (!resolve_Path_For_Writing(path, info->fullpath))
        {
            // A failed resolution can leave partial text behind. An empty fullpath is the mark by
            // which secure_Remove_File knows that there is nothing to remove.
            info->fullpath[0] = '\0';
            info->error = SFE_PATH_UNRESOLVED;
            return info;
        }
        // This gives the common case its own error code. Should the file appear after this test,
        // the 'x' passed on to fopen still prevents overwriting, and the result is then
        // SFE_OTHER_ERROR.
        if (exclusive && os_File_Exists(info->fullpath))
        {
            info->error = SFE_FILE_EXISTS;
            return info;
        }
    }
    else
    {
        if (get_Full_Path(path, info->fullpath) != SUCCESS)
        {
            info->fullpath[0] = '\0';
            info->error = SFE_PATH_UNRESOLVED;
            return info;
        }
        // The path did resolve, so this refuses whatever isn't a regular file, such as a directory
        // or a device.
        if (!os_File_Exists(info->fullpath))
        {
            info->error = SFE_FAILURE;
            return info;
        }
        // Works on the resolved path: a link called "a.bin" that points to "b.txt" is judged by
        // ".txt".
        if (extensions != nullptr && !is_Extension_Allowed(info->fullpath, extensions))
        {
            info->error = SFE_EXTENSION_REFUSED;
            return info;
        }
        if (expectedAttributes != nullptr)
        {
            secureFileAttributes* byName = os_Get_File_Attributes_By_Name(info->fullpath);
            bool differ = attributes_Differ(byName, expectedAttributes);
            free_File_Attributes(&byName);
            if (differ)
            {
                info->error = SFE_ATTRIBUTES_DIFFER;
                return info;
            }
        }
    }

    const char* lastSlash = strrchr(info->fullpath, '/');
    // Points into fullpath and owns no memory. It must not be freed and is valid only as long as
    // the record.
    info->filename = lastSlash != nullptr ? lastSlash + 1 : info->fullpath;

    char* directory = directory_Part(info->fullpath);
    if (directory == nullptr)
    {
        info->error = SFE_PATH_UNRESOLVED;
        return info;
    }
    char* reason = nullptr;
    // Has to happen before fopen, which could already create or truncate a file in a directory
    // that is then refused.
    bool secure = os_Is_Directory_Secure(directory, &reason);
    safe_Free(&directory);
    if (!secure)
    {
        drev_printf("Insecure path detected: %s\n", reason != nullptr ? reason : "");
        safe_Free(&reason);
        info->error = SFE_INSECURE_PATH;
        return info;
    }

    // Opens the resolved path, not the caller's text, so the name opened is the one whose
    // directory was just checked.
    info->file = fopen(info->fullpath, mode);
    if (info->file == nullptr)
    {
        info->error = SFE_OTHER_ERROR;
        return info;
    }

    // Taken from the stream, so it describes the file actually opened. Without an expectedID, a
    // failure here leaves uniqueID null and is not an error.
    info->uniqueID = os_Get_File_Unique_Identifying_Information(info->file);
    // memcmp covers the whole structure including any padding, so an expected id should come from
    // a zeroed record, as the one made here does.
    if (expectedID != nullptr &&
        (info->uniqueID == nullptr || memcmp(info->uniqueID, expectedID, sizeof(secureFileUniqueId)) != 0))
    {
        close_After_Refusal(info, SFE_UNIQUE_ID_DIFFERS);
        return info;
    }
    // Checked by name before the open and by stream after it: catches a file swapped in between.
    info->attributes = os_Get_File_Attributes_By_File(info->file);
    if (expectedAttributes != nullptr && attributes_Differ(info->attributes, expectedAttributes))
    {
        close_After_Refusal(info, SFE_ATTRIBUTES_DIFFER);
        return info;
    }

    info->isOpen = true;
    // The guard keeps a negative size from turning into a huge size_t; fileSize then stays 0 from
    // the zeroed allocation.
    if (info->attributes != nullptr && info->attributes->filesize > 0)
    {
        info->fileSize = static_cast<size_t>(info->attributes->filesize);
    }
    // The descriptor belongs to the stream and is closed along with it. It must not be closed
    // separately or used after secure_Close_File.
    info->descriptor = fileno(info->file);
    info->error = SFE_SUCCESS;
    return info;
}

// Releases memory only and doesn't close the stream. An open record has to go through
// secure_Close_File first, because the pointer to the stream is wiped here.
void free_Secure_File_Info(secureFileInfo** fileInfo)
{
    if (fileInfo == nullptr || *fileInfo == nullptr)
    {
        return;
    }
    secureFileInfo* info = *fileInfo;
    // The separately allocated parts go first: wiping the record destroys the pointers to them.
    free_File_Attributes(&info->attributes);
    if (info->uniqueID != nullptr)
    {
        explicit_zeroes(info->uniqueID, sizeof(secureFileUniqueId));
        safe_Free(&info->uniqueID);
    }
    explicit_zeroes(info, sizeof(secureFileInfo));
    safe_Free(fileInfo);
}

// Can be called again. After a successful close the stream is null and a further call reports
// success, while after a failed one the failure is repeated without touching the stream.
eSecureFileError secure_Close_File(secureFileInfo* fileInfo)
{
    if (fileInfo == nullptr)
    {
        return SFE_NULL_RECORD;
    }
    if (fileInfo->error == SFE_CLOSE_FAILED)
    {
        return SFE_CLOSE_FAILED;
    }
    fileInfo->error = SFE_FAILURE;
    if (fileInfo->file == nullptr)
    {
        return finish(fileInfo, SFE_SUCCESS);
    }
    // Buffered data is written out at this point, so a full disk may show up only now, after
    // earlier writes reported success.
    int result = fclose(fileInfo->file);
    // The stream is released even when the close fails.
    fileInfo->file = nullptr;
    fileInfo->isOpen = false;
    if (result == 0)
    {
        return finish(fileInfo, SFE_SUCCESS);
    }
    if (result == EOF)
    {
        return finish(fileInfo, SFE_CLOSE_FAILED);
    }
    return finish(fileInfo, SFE_OTHER_ERROR);
}

// A short read still delivers data: with 5 of 8 elements left in the file, *numberRead is 5 and
// the result SFE_END_OF_FILE. If a check fails beforehand, numberRead is not written.
eSecureFileError secure_Read_File(secureFileInfo* fileInfo, void* buffer, size_t bufferSize, size_t elementSize,
                                  size_t count, size_t* numberRead)
{
    eSecureFileError result = SFE_FAILURE;
    if (!begin_Transfer(fileInfo, buffer, bufferSize, elementSize, count, &result))
    {
        return result;
    }
    size_t readCount = fread(buffer, elementSize, count, fileInfo->file);
    if (numberRead != nullptr)
    {
        *numberRead = readCount;
    }
    // feof becomes meaningful only after the read has tried to pass the end, so it is asked here
    // and not before fread.
    const eSecureFileError shortEnd = feof(fileInfo->file) ? SFE_END_OF_FILE : SFE_INCOMPLETE_TRANSFER;
    return finish(fileInfo, transfer_Outcome(readCount, elementSize, count, shortEnd));
}

// Success means that the stream took all elements. They may still be in its buffer, so errors of
// the device can appear later, in secure_Flush_File or secure_Close_File.
eSecureFileError secure_Write_File(secureFileInfo* fileInfo, const void* buffer, size_t bufferSize, size_t elementSize,
                                   size_t count, size_t* numberWritten)
{
    eSecureFileError result = SFE_FAILURE;
    if (!begin_Transfer(fileInfo, buffer, bufferSize, elementSize, count, &result))
    {
        return result;
    }
    size_t writtenCount = fwrite(buffer, elementSize, count, fileInfo->file);
    if (numberWritten != nullptr)
    {
        *numberWritten = writtenCount;
    }
    // The error flag stays set on a stream until it is cleared, so a failure from an earlier
    // operation also selects SFE_WRITE_ERROR for a short write.
    const eSecureFileError shortEnd = ferror(fileInfo->file) ? SFE_WRITE_ERROR : SFE_INCOMPLETE_TRANSFER;
    return finish(fileInfo, transfer_Outcome(writtenCount, elementSize, count, shortEnd));
}

eSecureFileError secure_Seek_File(secureFileInfo* fileInfo, int64_t offset, int origin)
{
    eSecureFileError result = SFE_FAILURE;
    if (!begin_Stream_Operation(fileInfo, &result))
    {
        return result;
    }
    // fseeko takes an off_t, which allows offsets beyond the range of long where off_t is wider. A
    // successful seek also clears the end-of-file flag.
    if (fseeko(fileInfo->file, static_cast<off_t>(offset), origin) != 0)
    {
        return finish(fileInfo, SFE_SEEK_ERROR);
    }
    return finish(fileInfo, SFE_SUCCESS);
}

eSecureFileError secure_Rewind_File(secureFileInfo* fileInfo)
{
    eSecureFileError result = secure_Seek_File(fileInfo, 0, SEEK_SET);
    // Seeking doesn't clear the error flag, so it is done here, even if the seek failed. The file
    // pointer is tested again because the seek may have been refused for lack of a stream.
    if (fileInfo != nullptr && fileInfo->file != nullptr)
    {
        clearerr(fileInfo->file);
    }
    return result;
}

// Returns -1 both when the record is refused and when ftello fails; the record's error tells the
// cases apart.
int64_t secure_Tell_File(secureFileInfo* fileInfo)
{
    eSecureFileError result = SFE_FAILURE;
    if (!begin_Stream_Operation(fileInfo, &result))
    {
        return -1;
    }
    errno = 0;
    off_t position = ftello(fileInfo->file);
    // Set directly and not through finish, because the return value is the position.
    fileInfo->error = position < 0 ? SFE_SEEK_ERROR : SFE_SUCCESS;
    return static_cast<int64_t>(position);
}

eSecureFileError secure_Flush_File(secureFileInfo* fileInfo)
{
    eSecureFileError result = SFE_FAILURE;
    if (!begin_Stream_Operation(fileInfo, &result))
    {
        return result;
    }
    int flushed = fflush(fileInfo->file);
    if (flushed == 0)
    {
        return finish(fileInfo, SFE_SUCCESS);
    }
    // A failed flush counts as SFE_FLUSH_ERROR only if the stream's error flag confirms it; other
    // failures fall through to SFE_OTHER_ERROR.
    if (flushed == EOF && ferror(fileInfo->file))
    {
        return finish(fileInfo, SFE_FLUSH_ERROR);
    }
    return finish(fileInfo, SFE_OTHER_ERROR);
}

eSecureFileError secure_GetPos_File(secureFileInfo* fileInfo, fpos_t* pos)
{
    eSecureFileError result = SFE_FAILURE;
    if (!begin_Stream_Operation(fileInfo, &result))
    {
        return result;
    }
    // Tested after the preamble, so a missing position is also recorded in an open record. A
    // closed one reports SFE_FAILURE first.
    if (pos == nullptr)
    {
        return finish(fileInfo, SFE_NULL_BUFFER);
    }
    return finish(fileInfo, fgetpos(fileInfo->file, pos) == 0 ? SFE_SUCCESS : SFE_OTHER_ERROR);
}

// The position must come from an earlier secure_GetPos_File on the same file; fsetpos gives no
// meaning to other values.
eSecureFileError secure_SetPos_File(secureFileInfo* fileInfo, const fpos_t* pos)
{
    eSecureFileError result = SFE_FAILURE;
    if (!begin_Stream_Operation(fileInfo, &result))
    {
        return result;
    }
    if (pos == nullptr)
    {
        return finish(fileInfo, SFE_NULL_BUFFER);
    }
    return finish(fileInfo, fsetpos(fileInfo->file, pos) == 0 ? SFE_SUCCESS : SFE_OTHER_ERROR);
}

// Removes the name but doesn't close the stream, so an open record still needs secure_Close_File.
// After a failed close nothing is removed.
eSecureFileError secure_Remove_File(secureFileInfo* fileInfo)
{
    if (fileInfo == nullptr)
    {
        return SFE_NULL_RECORD;
    }
    if (fileInfo->error == SFE_CLOSE_FAILED)
    {
        return SFE_CLOSE_FAILED;
    }
    if (fileInfo->fullpath[0] == '\0')
    {
        return finish(fileInfo, SFE_PATH_UNRESOLVED);
    }
    // With a stream open, unlink takes away the name while the data stays reachable until the
    // close. Without one, remove is used, which can also delete an empty directory.
    int removed = fileInfo->file != nullptr ? unlink(fileInfo->fullpath) : remove(fileInfo->fullpath);
    return finish(fileInfo, removed == 0 ? SFE_SUCCESS : SFE_OTHER_ERROR);
}

// Deletes without a record. The path is resolved first, so for a symbolic link the target is
// deleted and the link remains.
eSecureFileError secure_Delete_File_By_Name(const char* filename, int force)
{
    char resolved[SECURE_FILE_PATH_MAX] = {0};
    if (filename == nullptr || get_Full_Path(filename, resolved) != SUCCESS)
    {
        return SFE_PATH_UNRESOLVED;
    }
    char* directory = directory_Part(resolved);
    // If the directory copy couldn't be allocated, the file's own path is checked instead. A
    // regular file fails that check as not being a directory, so the deletion is refused.
    bool secure = os_Is_Directory_Secure(directory != nullptr ? directory : resolved, nullptr);
    safe_Free(&directory);
    if (!secure)
    {
        return SFE_INSECURE_PATH;
    }
    // Opening for reading serves as a probe; nothing is read. The stream is closed again before
    // the removal.
    FILE* probe = fopen(resolved, "r");
    if (probe != nullptr)
    {
        fclose(probe);
        return remove(resolved) == 0 ? SFE_SUCCESS : SFE_OTHER_ERROR;
    }
    // The file is there but couldn't be opened. Force 0 reports it as in use, force 1 tries
    // unlink, and any other value ends in SFE_OTHER_ERROR.
    if (os_File_Exists(resolved))
    {
        if (force == 0)
        {
            return SFE_FILE_IN_USE;
        }
        if (force == 1 && unlink(resolved) == 0)
        {
            return SFE_SUCCESS;
        }
    }
    return SFE_OTHER_ERROR;
}

// Doesn't use begin_Stream_Operation, so its codes differ: a record without a stream gives
// SFE_NULL_RECORD here. The caller keeps ownership of args and must still call va_end.
eSecureFileError secure_vfprintf_File(secureFileInfo* fileInfo, const char* format, va_list args)
{
    if (fileInfo == nullptr)
    {
        return SFE_NULL_RECORD;
    }
    // Checked before the stream: after a failed close the stream is gone for good.
    if (fileInfo->error == SFE_CLOSE_FAILED)
    {
        return SFE_CLOSE_FAILED;
    }
    if (fileInfo->file == nullptr)
    {
        return finish(fileInfo, SFE_NULL_RECORD);
    }
    if (format == nullptr)
    {
        return finish(fileInfo, SFE_NULL_BUFFER);
    }
    va_list verifyCopy;
    // Checking the arguments uses up a va_list. The copy leaves args at its start for vfprintf.
    va_copy(verifyCopy, args);
    int verified = verify_Format_String_And_Args(format, verifyCopy);
    va_end(verifyCopy);
    if (verified == -1)
    {
        return finish(fileInfo, SFE_INCOMPLETE_TRANSFER);
    }
    int written = vfprintf(fileInfo->file, format, args);
    // ferror also reports an error left over from an earlier operation, so output that was itself
    // accepted can still return SFE_INCOMPLETE_TRANSFER until the flag is cleared.
    if (written < 0 || ferror(fileInfo->file))
    {
        return finish(fileInfo, SFE_INCOMPLETE_TRANSFER);
    }
    return finish(fileInfo, SFE_SUCCESS);
}

eSecureFileError secure_fprintf_File(secureFileInfo* fileInfo, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    eSecureFileError result = secure_vfprintf_File(fileInfo, format, args);
    va_end(args);
    return result;
}

// ---- Log files ----

char* generate_Log_Name(int namingOption, const char* deviceIdentifier, size_t deviceIdentifierLength,
                        const char* logPath, size_t logPathLength, const char* logName, size_t logNameLength,
                        const char* logExt, size_t logExtLength)
{
    bool haveId = deviceIdentifier != nullptr && deviceIdentifierLength > 0;
    // Only LOG_NAMING_ID_OPTIONAL can do without an identifier; the name then uses "unknown" in
    // its place.
    if (!haveId && namingOption != LOG_NAMING_ID_OPTIONAL)
    {
        return nullptr;
    }
    if (namingOption != LOG_NAMING_ID_NAME_TIME && namingOption != LOG_NAMING_ID_ONLY &&
        namingOption != LOG_NAMING_ID_OPTIONAL)
    {
        return nullptr;
    }

    char* prefix = nullptr;
    // Length of the path in use, limited by its terminator, by logPathLength and by the path
    // maximum. The bound also makes the cast to int for "%.*s" harmless.
    size_t pathUsed =
        logPath != nullptr && logPathLength > 0
            ? safe_strnlen(logPath, logPathLength < SECURE_FILE_PATH_MAX ? logPathLength : SECURE_FILE_PATH_MAX - 1)
            : 0;
    int prefixLength = -1;
    if (pathUsed > 0)
    {
        // A slash is added only if the path lacks one: "logs" and "logs/" both give "logs/". With
        // no path the name starts with "./".
        const char* separator = logPath[pathUsed - 1] == '/' ? "" : "/";
        prefixLength = drev_asprintf(&prefix, "%.*s%s", static_cast<int>(pathUsed), logPath, separator);
    }
    else
    {
        prefixLength = drev_asprintf(&prefix, "./");
    }

    char* id = haveId ? file_Name_Part(deviceIdentifier, deviceIdentifierLength) : strdup("unknown");
    char* name = logName != nullptr && logNameLength > 0 ? file_Name_Part(logName, logNameLength) : strdup("");
    char* ext = logExt != nullptr && logExtLength > 0 ? file_Name_Part(logExt, logExtLength, true) : strdup("");
    char* suffix = nullptr;
    // Stays -1 when the extension couldn't be allocated, which the combined test below then treats
    // as a failure.
    int suffixLength = -1;
    if (ext != nullptr)
    {
        // Supplies the missing dot: "log" becomes ".log", ".log" stays as it is, and an empty
        // extension adds nothing.
        suffixLength = drev_asprintf(&suffix, "%s%s", (ext[0] == '\0' || ext[0] == '.') ? "" : ".", ext);
    }

    char* result = nullptr;
    if (prefixLength >= 0 && suffixLength >= 0 && id != nullptr && name != nullptr)
    {
        // Every log name of the process carries the time stamp of the first one.
        get_current_timestamp();
        int length = -1;
        if (namingOption == LOG_NAMING_ID_NAME_TIME)
        {
            if (name[0] != '\0')
            {
                // With path "logs", identifier "ABC 1", name "info" and extension "log" this gives
                // "logs/ABC_1_info_", then the time stamp and ".log".
                length = drev_asprintf(&result, "%s%s_%s_%s%s", prefix, id, name, CURRENT_TIME_STRING, suffix);
            }
            else
            {
                length = drev_asprintf(&result, "%s%s_unknown_%s%s", prefix, id, CURRENT_TIME_STRING, suffix);
            }
        }
        else
        {
            // The other two options carry neither log name nor time, so the same identifier gives
            // the same file name each time.
            length = drev_asprintf(&result, "%s%s%s", prefix, id, suffix);
        }
        if (length < 0)
        {
            safe_Free(&result);
        }
    }
    // All parts are released here on success and failure alike, so a failed allocation above needs
    // no exit of its own.
    safe_Free(&prefix);
    safe_Free(&id);
    safe_Free(&name);
    safe_Free(&ext);
    safe_Free(&suffix);
    return result;
}

// Once the open was attempted, *fileInfo holds its record even on INSECURE_PATH or FAILURE, so the
// caller can read the exact error and must free it. On BAD_PARAMETER *fileInfo is left untouched.
eReturnValues create_And_Open_Secure_Log_File(const char* deviceIdentifier, size_t deviceIdentifierLength,
                                              secureFileInfo** fileInfo, int namingOption, const char* logPath,
                                              size_t logPathLength, const char* logName, size_t logNameLength,
                                              const char* logExt, size_t logExtLength)
{
    if (deviceIdentifier == nullptr || deviceIdentifierLength == 0 || fileInfo == nullptr ||
        logPathLength > SECURE_FILE_PATH_MAX || logNameLength > RSIZE_MAX || logExtLength > RSIZE_MAX)
    {
        return BAD_PARAMETER;
    }
    char* name = generate_Log_Name(namingOption, deviceIdentifier, deviceIdentifierLength, logPath, logPathLength,
                                   logName, logNameLength, logExt, logExtLength);
    if (name == nullptr)
    {
        return MEMORY_FAILURE;
    }
    *fileInfo = secure_Open_File(name, "wxb", nullptr, nullptr, nullptr);
    safe_Free(&name);
    if (*fileInfo == nullptr)
    {
        return MEMORY_FAILURE;
    }
    if ((*fileInfo)->error == SFE_INSECURE_PATH)
    {
        return INSECURE_PATH;
    }
    // Includes SFE_FILE_EXISTS: the mode asks for a new file, so an existing log of the same name
    // is neither overwritten nor appended to.
    if ((*fileInfo)->error != SFE_SUCCESS)
    {
        return FAILURE;
    }
    return SUCCESS;
}
