#pragma once
// POSIX file services under secure_file.h: file attributes and identity from stat / fstat,
// existence tests, path resolution, and the directory security check that every open, create
// and delete of the library passes first.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "return_codes.h"

// What stat gives for a file (allocated zeroed; free with free_File_Attributes).
struct secureFileAttributes
{
    uint64_t deviceID;
    uint64_t inode;
    uint32_t filemode; // file type and permission bits
    uint64_t numberOfLinks;
    uint32_t userID;
    uint32_t groupID;
    uint64_t representedDeviceID; // device id of a special file
    int64_t filesize;
    int64_t fileLastAccessTime;   // seconds since the epoch
    int64_t fileModificationTime; // seconds since the epoch
    int64_t fileStatusChangeTime; // seconds since the epoch
};

// Identity of an open file. Two ids are equal when all their bytes are equal.
struct secureFileUniqueId
{
    uint64_t inode;
    uint64_t deviceID;
    uint64_t reserved; // stays zero
};

// New attributes of the named file (stat) or of the open stream (fstat), or null.
secureFileAttributes* os_Get_File_Attributes_By_Name(const char* filetoCheck);
secureFileAttributes* os_Get_File_Attributes_By_File(FILE* file);
// Wipes and frees the record and clears the pointer.
void free_File_Attributes(secureFileAttributes** attributes);
// New identity of the open stream (fstat), or null. Free with safe_Free.
secureFileUniqueId* os_Get_File_Unique_Identifying_Information(FILE* file);

// True when the path names a regular file / a directory.
bool os_File_Exists(const char* filetoCheck);
bool os_Directory_Exists(const char* pathToCheck);
// Size of the open stream, -1 on failure.
int64_t os_Get_File_Size(FILE* filePtr);
// mkdir with mode 0755: SUCCESS or FAILURE.
eReturnValues os_Create_Directory(const char* filePath);
// realpath of path into fullPath (4096 bytes): SUCCESS or FAILURE.
eReturnValues get_Full_Path(const char* pathAndFile, char fullPath[4096]);
// Replaces what follows the last '/' of path (4096 bytes) with newFileName, truncated to the
// buffer. FAILURE when the path has no '/'.
eReturnValues replace_File_Name_In_Path(char fullPath[4096], const char* newFileName);

// True when every directory from "/" down to fullpath belongs to the current user or root (under
// sudo: to the invoking user) and is writable by neither group nor others; symbolic links on the
// way are followed (at most 5 nested) and checked the same way. On refusal *outputError, when the
// address is non-null, gets a new reason text that the caller frees. The sticky bit earns no
// exception, so "/tmp" and everything below it is refused.
bool os_Is_Directory_Secure(const char* fullpath, char** outputError);

// Tests only: forgets the invoking user's id read from SUDO_UID, so the next check reads the
// environment again.
void reset_Sudo_Uid_For_Tests(void);
