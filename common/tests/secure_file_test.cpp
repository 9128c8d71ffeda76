// Secure file records on real files: opening rules, the stream operations and their error
// codes, deletion by name, and log-file naming and creation.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "memory_safety.h"
#include "secure_file.h"
#include "secure_temp_dir_fixture.h"
#include "temp_dir.h"
#include "time_utils.h"
#include "virtual_clock.h"

namespace
{
// Reads through a separate stream, so bytes still buffered in an open record are not seen until it
// is flushed or closed. A file that can't be opened gives an empty string, just as an empty file
// does.
std::string read_All(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// lstat doesn't follow a symbolic link, so a link whose target is gone still counts as existing.
bool exists(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// Hands any format on to the va_list form, so that tests can pass what the compiler would refuse.
eSecureFileError write_Unchecked(secureFileInfo* file, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The result is kept in a variable because va_end has to run before the function returns.
    eSecureFileError result = secure_vfprintf_File(file, format, args);
    va_end(args);
    return result;
}

// Owns a record and frees it (after closing) at the end of the test.
struct Record
{
    // Takes over the record, so a test must not free the same pointer itself. A null pointer is
    // accepted.
    explicit Record(secureFileInfo* info) : ptr(info) {}
    ~Record()
    {
        // After a failed close the stream is already released, so such a record is only freed. Any
        // other record is closed first, including one whose open was refused or that the test has
        // closed already.
        if (ptr != nullptr && ptr->error != SFE_CLOSE_FAILED)
        {
            secure_Close_File(ptr);
        }
        free_Secure_File_Info(&ptr);
    }
    // Copying is ruled out because two owners would free the same record.
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    // There is no null check here; ptr has to be non-null before a field is read.
    secureFileInfo* operator->() const { return ptr; }
    secureFileInfo* ptr;
};

// Adds a shortcut for tests that need a readable file with known content in the fixture's own
// directory. The returned record belongs to the caller, which wraps it in Record.
class SecureFile : public SecureTempDirFixture<>
{
  protected:
    // A file opened for reading whose content is known.
    secureFileInfo* open_Text(const std::string& content, const char* mode = "rb")
    {
        // The file name is fixed, so two calls in one test would work on the same file.
        std::string path = dir_->write_File("data.bin", content);
        EXPECT_FALSE(path.empty());
        secureFileInfo* info = secure_Open_File(path.c_str(), mode, nullptr, nullptr, nullptr);
        // EXPECT is used because the ASSERT macros return without a value and can't be used in a
        // function that returns one. The null check below therefore has to guard the access to the
        // error field.
        EXPECT_NE(nullptr, info);
        if (info != nullptr)
        {
            EXPECT_EQ(SFE_SUCCESS, info->error);
        }
        return info;
    }
};

TEST_F(SecureFile, OpenForReadingFillsTheRecord)
{
    std::string path = dir_->write_File("sub.bin", "0123456789");
    ASSERT_FALSE(path.empty());
    // Through a detour in the path: the record holds the resolved path.
    ASSERT_FALSE(dir_->make_Dir("other").empty());
    // The directory "other" has to exist, since the path can only be resolved if each part of it
    // does.
    std::string detour = dir_->path() + "/other/../sub.bin";
    Record file(secure_Open_File(detour.c_str(), "rb", nullptr, nullptr, nullptr));
    ASSERT_NE(nullptr, file.ptr);
    ASSERT_EQ(SFE_SUCCESS, file->error);
    EXPECT_TRUE(file->isOpen);
    EXPECT_NE(nullptr, file->file);
    EXPECT_STREQ(path.c_str(), file->fullpath);
    EXPECT_STREQ("sub.bin", file->filename);
    EXPECT_EQ(fileno(file->file), file->descriptor);
    EXPECT_EQ(10u, file->fileSize);

    // The expected inode, device and mode come from a separate stat call, so the record is
    // compared with the system's own answer.
    struct stat st;
    ASSERT_EQ(0, stat(path.c_str(), &st));
    ASSERT_NE(nullptr, file->attributes);
    EXPECT_EQ(static_cast<uint64_t>(st.st_ino), file->attributes->inode);
    EXPECT_EQ(static_cast<uint64_t>(st.st_dev), file->attributes->deviceID);
    EXPECT_EQ(static_cast<uint32_t>(st.st_mode), file->attributes->filemode);
    EXPECT_EQ(10, file->attributes->filesize);
    ASSERT_NE(nullptr, file->uniqueID);
    EXPECT_EQ(static_cast<uint64_t>(st.st_ino), file->uniqueID->inode);
    EXPECT_EQ(static_cast<uint64_t>(st.st_dev), file->uniqueID->deviceID);
    // The identity is the inode and device pair; the third number stays 0, as in the identities
    // built by hand in ExpectedAttributesAndIdentity.
    EXPECT_EQ(0u, file->uniqueID->reserved);
}

// Each row pairs a path and mode with the one error it must give. A refusal still returns a record
// that carries the error, without a stream, so the caller has something to inspect and must free
// it.
TEST_F(SecureFile, OpenRefusals)
{
    std::string data = dir_->write_File("data.bin", "abc");
    std::string subdir = dir_->make_Dir("subdir");
    ASSERT_FALSE(data.empty());
    ASSERT_FALSE(subdir.empty());
    std::string missing = dir_->file("missing.bin");
    std::string inMissingDir = dir_->file("nodir/new.bin");
    // The rows hold pointers into the strings above, which therefore have to outlive the loop.
    struct Case
    {
        const char* path;
        const char* mode;
        eSecureFileError expected;
    } cases[] = {
        {data.c_str(), "x", SFE_INVALID_MODE},
        {data.c_str(), "rx", SFE_INVALID_MODE},
        {missing.c_str(), "rb", SFE_PATH_UNRESOLVED},
        {subdir.c_str(), "rb", SFE_FAILURE},
        {data.c_str(), "wxb", SFE_FILE_EXISTS},
        {inMissingDir.c_str(), "wb", SFE_PATH_UNRESOLVED},
        // Its directory part is empty.
        {"/drev-never-created.bin", "wb", SFE_PATH_UNRESOLVED},
        {nullptr, "rb", SFE_OTHER_ERROR},
        {data.c_str(), nullptr, SFE_OTHER_ERROR},
    };
    for (const Case& c : cases)
    {
        Record file(secure_Open_File(c.path, c.mode, nullptr, nullptr, nullptr));
        ASSERT_NE(nullptr, file.ptr);
        // Null paths and modes are replaced before printing, because sending a null char pointer
        // to a stream is undefined.
        EXPECT_EQ(c.expected, file->error) << (c.path ? c.path : "(null)") << " " << (c.mode ? c.mode : "(null)");
        EXPECT_EQ(nullptr, file->file);
        EXPECT_FALSE(file->isOpen);
    }
    // Should the refusal fail to work, the file would appear in the root directory, outside the
    // fixture's own directory.
    EXPECT_FALSE(exists("/drev-never-created.bin"));
    EXPECT_EQ("abc", read_All(data)); // "wxb" left it alone
}

TEST_F(SecureFile, ExclusiveCreationMakesANewFile)
{
    // The inner block matters: leaving it closes the record and so writes out the buffered bytes
    // before the file is read back.
    std::string path = dir_->file("new.bin");
    {
        Record file(secure_Open_File(path.c_str(), "wxb", nullptr, nullptr, nullptr));
        ASSERT_EQ(SFE_SUCCESS, file->error);
        EXPECT_STREQ(path.c_str(), file->fullpath);
        EXPECT_STREQ("new.bin", file->filename);
        const char data[] = "hello";
        size_t written = 0;
        // The buffer size is 6, because the array includes the terminating zero, but 5 elements of
        // 1 byte are requested. Only "hello" reaches the file.
        EXPECT_EQ(SFE_SUCCESS, secure_Write_File(file.ptr, data, sizeof(data), 1, 5, &written));
        EXPECT_EQ(5u, written);
    }
    EXPECT_EQ("hello", read_All(path));
}

TEST_F(SecureFile, NameWithoutDirectoryIsWrittenInTheWorkingDirectory)
{
    // The working directory belongs to the whole process, so it is saved here and restored before
    // anything is checked. An ASSERT that failed in between would return early and leave later
    // tests in the wrong directory.
    char saved[4096];
    ASSERT_NE(nullptr, getcwd(saved, sizeof(saved)));
    ASSERT_EQ(0, chdir(dir_->path().c_str()));
    eSecureFileError error = SFE_FAILURE;
    std::string fullpath;
    {
        Record file(secure_Open_File("plain.bin", "wxb", nullptr, nullptr, nullptr));
        // Error and path are copied out because the record is gone by the time they are compared.
        error = file->error;
        fullpath = file->fullpath;
    }
    ASSERT_EQ(0, chdir(saved));
    EXPECT_EQ(SFE_SUCCESS, error);
    EXPECT_EQ(dir_->file("plain.bin"), fullpath);
    EXPECT_TRUE(exists(dir_->file("plain.bin")));
}

// A list ends with a null extension, and the flag beside each extension says whether case is
// ignored. A null list means no restriction, while a list holding just the end marker refuses
// every file tried here.
TEST_F(SecureFile, AllowedExtensions)
{
    std::string upper = dir_->write_File("LOG.BIN", "x");
    std::string lower = dir_->write_File("log.bin", "x");
    std::string noDot = dir_->write_File("LOG", "x");
    const fileExt anyCase[] = {{".bin", true}, {nullptr, false}};
    const fileExt exact[] = {{".bin", false}, {nullptr, false}};
    // The match is on the second entry, so the search has to go past the first. ".BIN" without the
    // flag accepts LOG.BIN and refuses log.bin.
    const fileExt several[] = {{".txt", false}, {".BIN", false}, {nullptr, false}};
    const fileExt none[] = {{nullptr, false}};
    struct Case
    {
        const std::string* path;
        const fileExt* list;
        eSecureFileError expected;
    } cases[] = {
        {&upper, anyCase, SFE_SUCCESS},
        {&upper, exact, SFE_EXTENSION_REFUSED},
        {&lower, exact, SFE_SUCCESS},
        {&upper, several, SFE_SUCCESS},
        {&lower, several, SFE_EXTENSION_REFUSED},
        {&noDot, anyCase, SFE_EXTENSION_REFUSED},
        {&upper, none, SFE_EXTENSION_REFUSED},
        {&noDot, nullptr, SFE_SUCCESS},
    };
    for (const Case& c : cases)
    {
        Record file(secure_Open_File(c.path->c_str(), "rb", c.list, nullptr, nullptr));
        EXPECT_EQ(c.expected, file->error) << *c.path;
    }
}

// The caller can state which file it expects, by attributes, by identity or by both, and the open
// fails if the file found is a different one. Each row changes one thing, so the error shows which
// comparison caught it.
TEST_F(SecureFile, ExpectedAttributesAndIdentity)
{
    std::string path = dir_->write_File("one.bin", "1");
    std::string other = dir_->write_File("two.bin", "2");
    secureFileAttributes* attrs = os_Get_File_Attributes_By_Name(path.c_str());
    secureFileAttributes* otherAttrs = os_Get_File_Attributes_By_Name(other.c_str());
    ASSERT_NE(nullptr, attrs);
    ASSERT_NE(nullptr, otherAttrs);
    // Built from inode and device, with 0 as the third number, to match what the library records
    // on opening.
    secureFileUniqueId id = {attrs->inode, attrs->deviceID, 0};
    secureFileUniqueId otherId = {otherAttrs->inode, otherAttrs->deviceID, 0};
    // A copy of the true attributes with only the owner changed, so that nothing else can cause
    // the refusal.
    secureFileAttributes wrongOwner = *attrs;
    wrongOwner.userID += 1;
    secureFileAttributes wrongGroup = *attrs;
    wrongGroup.groupID += 1;
    // Size, times and mode are not compared.
    secureFileAttributes changedSize = *attrs;
    changedSize.filesize += 100;
    changedSize.fileModificationTime += 100;

    struct Case
    {
        const secureFileAttributes* attributes;
        const secureFileUniqueId* id;
        eSecureFileError expected;
    } cases[] = {
        {attrs, &id, SFE_SUCCESS},
        {&changedSize, nullptr, SFE_SUCCESS},
        {otherAttrs, nullptr, SFE_ATTRIBUTES_DIFFER},
        {&wrongOwner, nullptr, SFE_ATTRIBUTES_DIFFER},
        {&wrongGroup, nullptr, SFE_ATTRIBUTES_DIFFER},
        {nullptr, &otherId, SFE_UNIQUE_ID_DIFFERS},
        {attrs, &otherId, SFE_UNIQUE_ID_DIFFERS},
    };
    // The last row has matching attributes and a foreign identity: passing the first comparison
    // does not make up for failing the second.
    for (const Case& c : cases)
    {
        Record file(secure_Open_File(path.c_str(), "rb", nullptr, c.attributes, c.id));
        EXPECT_EQ(c.expected, file->error);
        // The stream has to be present on success and absent on every refusal.
        EXPECT_EQ(c.expected == SFE_SUCCESS, file->file != nullptr);
    }
    // Freed only now, since the rows of the table point at these attributes. The call takes the
    // pointer's address and sets it to null.
    free_File_Attributes(&attrs);
    free_File_Attributes(&otherAttrs);
    EXPECT_EQ(nullptr, attrs);
}

// The directory that holds the file is what counts, not the file's own mode. Both existing and new
// files are tried, because a refusal must come before a file is truncated or created.
TEST_F(SecureFile, InsecureDirectoryIsRefusedWithItsReason)
{
    struct Case
    {
        const char* name;
        // 0770 gives the group write permission and others none; 0757 gives it to others but not
        // to the group. Each mode therefore triggers just one of the two reasons.
        mode_t mode;
        const char* reasonStart;
    } cases[] = {
        {"g_w", 0770, "writable by group"},
        {"o_w", 0757, "writable by others"},
    };
    for (const Case& c : cases)
    {
        std::string sub = dir_->make_Dir(c.name, c.mode);
        ASSERT_FALSE(sub.empty());
        std::string path = dir_->write_File(std::string(c.name) + "/file.bin", "x");
        ASSERT_FALSE(path.empty());
        for (const char* mode : {"rb", "wb", "wxb"})
        {
            // Of the three modes only "wxb" has x as its second letter. It needs a name that does
            // not exist yet, or the refusal could come from the existing file instead.
            std::string target = mode[1] == 'x' ? sub + "/fresh.bin" : path;
            // Earlier buffered output is flushed first, because the message is expected at
            // position 0 of the captured text.
            fflush(stdout);
            testing::internal::CaptureStdout();
            Record file(secure_Open_File(target.c_str(), mode, nullptr, nullptr, nullptr));
            // The capture ends before the checks, so failure messages from them go to the real
            // output.
            std::string out = testing::internal::GetCapturedStdout();
            EXPECT_EQ(SFE_INSECURE_PATH, file->error) << c.name << " " << mode;
            EXPECT_EQ(nullptr, file->file);
            std::string expected = "Insecure path detected: Error: Directory (" + sub + ") " + c.reasonStart;
            EXPECT_EQ(0u, out.find(expected)) << out;
            EXPECT_EQ("\n\n", out.substr(out.size() - 2)) << out; // the reason's newline, then the message's
        }
        EXPECT_FALSE(exists(sub + "/fresh.bin"));
        EXPECT_EQ("x", read_All(path)); // "wb" did not truncate it
    }
}

// Size checks come before any reading. After that the result depends on how many whole elements
// arrived: all of them is success, some is end of file, and none is an incomplete transfer.
TEST_F(SecureFile, ReadResults)
{
    Record file(open_Text("0123456789"));
    ASSERT_NE(nullptr, file.ptr);
    char buffer[64] = {0};
    size_t count = 99;

    // 10 elements of 4 bytes do not fit 39 bytes: nothing is read.
    EXPECT_EQ(SFE_BUFFER_TOO_SMALL, secure_Read_File(file.ptr, buffer, 39, 4, 10, &count));
    EXPECT_EQ(0, secure_Tell_File(file.ptr));
    // An element size x count that wraps around is refused too.
    EXPECT_EQ(SFE_BUFFER_TOO_SMALL, secure_Read_File(file.ptr, buffer, sizeof(buffer), SIZE_MAX / 2 + 1, 2, &count));
    // In the call above, (SIZE_MAX / 2 + 1) * 2 wraps around to 0, which would seem to fit the
    // 64-byte buffer. Position 0 shows that no read was attempted.
    EXPECT_EQ(0, secure_Tell_File(file.ptr));
    EXPECT_EQ(SFE_NULL_BUFFER, secure_Read_File(file.ptr, nullptr, sizeof(buffer), 1, 1, &count));
    // The record keeps the same code that the call returned.
    EXPECT_EQ(SFE_NULL_BUFFER, file->error);

    // Asking for zero elements is a success, with a count of 0.
    EXPECT_EQ(SFE_SUCCESS, secure_Read_File(file.ptr, buffer, sizeof(buffer), 1, 0, &count));
    EXPECT_EQ(0u, count);
    // Two elements of 2 bytes move the position from 0 to 4, which sets up the partial read that
    // follows.
    EXPECT_EQ(SFE_SUCCESS, secure_Read_File(file.ptr, buffer, sizeof(buffer), 2, 2, &count));
    EXPECT_EQ(2u, count);
    EXPECT_EQ(0, memcmp(buffer, "0123", 4));
    // 6 bytes remain: one full element of 4 is read, then the end of the file.
    EXPECT_EQ(SFE_END_OF_FILE, secure_Read_File(file.ptr, buffer, sizeof(buffer), 4, 3, &count));
    // The count is in whole elements: bytes 4 to 7 make one, and the remaining "89" is too short
    // for a second. Those two bytes are used up by the attempt all the same, so the next read
    // finds nothing.
    EXPECT_EQ(1u, count);
    EXPECT_EQ(0, memcmp(buffer, "4567", 4));
    // Nothing left at all.
    EXPECT_EQ(SFE_INCOMPLETE_TRANSFER, secure_Read_File(file.ptr, buffer, sizeof(buffer), 1, 1, nullptr));
    // The last call passed a null count, which is allowed when the caller only needs the result
    // code.
    EXPECT_EQ(SFE_INCOMPLETE_TRANSFER, file->error);
}

TEST_F(SecureFile, WriteResults)
{
    Record file(secure_Open_File(dir_->file("out.bin").c_str(), "w+b", nullptr, nullptr, nullptr));
    ASSERT_EQ(SFE_SUCCESS, file->error);
    const char data[] = "abcdefgh";
    size_t count = 99;
    // Two elements of 4 bytes need 8 bytes, one more than the stated buffer size of 7.
    EXPECT_EQ(SFE_BUFFER_TOO_SMALL, secure_Write_File(file.ptr, data, 7, 4, 2, &count));
    EXPECT_EQ(SFE_NULL_BUFFER, secure_Write_File(file.ptr, nullptr, 8, 1, 8, &count));
    // An element size of 0 is a success that writes nothing. The file content checked below would
    // be longer otherwise.
    EXPECT_EQ(SFE_SUCCESS, secure_Write_File(file.ptr, data, 8, 0, 8, &count));
    EXPECT_EQ(SFE_SUCCESS, secure_Write_File(file.ptr, data, 8, 4, 2, &count));
    EXPECT_EQ(2u, count);
    // The flush has to come before the file is read back, since the reader uses a stream of its
    // own.
    EXPECT_EQ(SFE_SUCCESS, secure_Flush_File(file.ptr));
    EXPECT_EQ("abcdefgh", read_All(file->fullpath));

    // A stream opened for reading takes nothing.
    Record readOnly(open_Text("x"));
    EXPECT_EQ(SFE_INCOMPLETE_TRANSFER, secure_Write_File(readOnly.ptr, data, 8, 1, 8, &count));
    EXPECT_EQ(0u, count);
}

// On Linux, writes to /dev/full fail as if no space were left, which makes it possible to provoke
// real write errors. The device lies outside any temporary directory, so the test does without the
// fixture.
TEST(SecureFileDevice, WriteAndFlushErrorsOfAFullDevice)
{
    // The directory check is needed because opening would otherwise be refused for /dev itself,
    // and the test would not reach the write errors.
    if (!os_Is_Directory_Secure("/dev", nullptr) || access("/dev/full", W_OK) != 0)
    {
        GTEST_SKIP() << "no usable /dev/full";
    }
    {
        Record full(secure_Open_File("/dev/full", "wb", nullptr, nullptr, nullptr));
        ASSERT_EQ(SFE_SUCCESS, full->error);
        static const char data[10] = {0};
        // Ten bytes fit in the stream's buffer, so the write succeeds. The device's refusal
        // appears only when the flush passes them on.
        EXPECT_EQ(SFE_SUCCESS, secure_Write_File(full.ptr, data, sizeof(data), 1, sizeof(data), nullptr));
        EXPECT_EQ(SFE_FLUSH_ERROR, secure_Flush_File(full.ptr));
    }
    {
        // A fresh record is used, because the first one still has its failed output pending.
        Record full(secure_Open_File("/dev/full", "wb", nullptr, nullptr, nullptr));
        ASSERT_EQ(SFE_SUCCESS, full->error);
        // Larger than the stream buffer: some elements land in the buffer, then the device refuses.
        static const char big[100000] = {0};
        size_t count = 0;
        eSecureFileError result = secure_Write_File(full.ptr, big, sizeof(big), 1000, 100, &count);
        ASSERT_LT(count, 100u);
        // How many elements are accepted before the failure depends on the C library's buffering,
        // so either code is correct, provided it matches the count.
        EXPECT_EQ(count == 0 ? SFE_INCOMPLETE_TRANSFER : SFE_WRITE_ERROR, result);
    }
}

// The steps build on each other's position, so their order can't be changed without changing the
// expected numbers.
TEST_F(SecureFile, PositioningOperations)
{
    Record file(open_Text("0123456789"));
    ASSERT_NE(nullptr, file.ptr);
    EXPECT_EQ(SFE_SUCCESS, secure_Seek_File(file.ptr, 5, SEEK_SET));
    EXPECT_EQ(5, secure_Tell_File(file.ptr));
    // Two bytes before the end of a 10-byte file is position 8.
    EXPECT_EQ(SFE_SUCCESS, secure_Seek_File(file.ptr, -2, SEEK_END));
    EXPECT_EQ(8, secure_Tell_File(file.ptr));
    // The target would lie before the start of the file. The seek fails and the position stays at
    // 8, which the next relative seek relies on to reach 10.
    EXPECT_EQ(SFE_SEEK_ERROR, secure_Seek_File(file.ptr, -20, SEEK_SET));
    EXPECT_EQ(SFE_SEEK_ERROR, file->error);
    EXPECT_EQ(SFE_SUCCESS, secure_Seek_File(file.ptr, 2, SEEK_CUR));
    EXPECT_EQ(10, secure_Tell_File(file.ptr));
    // A later success replaces the earlier seek error in the record.
    EXPECT_EQ(SFE_SUCCESS, file->error);

    // Reading into the end sets the end-of-file indicator; rewinding clears it.
    char buffer[4];
    EXPECT_EQ(SFE_INCOMPLETE_TRANSFER, secure_Read_File(file.ptr, buffer, sizeof(buffer), 1, 4, nullptr));
    EXPECT_TRUE(feof(file->file));
    EXPECT_EQ(SFE_SUCCESS, secure_Rewind_File(file.ptr));
    EXPECT_FALSE(feof(file->file));
    EXPECT_EQ(0, secure_Tell_File(file.ptr));

    fpos_t pos;
    // The position is saved at 3 and the stream moved to 7, so getting 3 back can only come from
    // the restore.
    EXPECT_EQ(SFE_SUCCESS, secure_Seek_File(file.ptr, 3, SEEK_SET));
    EXPECT_EQ(SFE_SUCCESS, secure_GetPos_File(file.ptr, &pos));
    EXPECT_EQ(SFE_SUCCESS, secure_Seek_File(file.ptr, 7, SEEK_SET));
    EXPECT_EQ(SFE_SUCCESS, secure_SetPos_File(file.ptr, &pos));
    EXPECT_EQ(3, secure_Tell_File(file.ptr));
    EXPECT_EQ(SFE_NULL_BUFFER, secure_GetPos_File(file.ptr, nullptr));
    EXPECT_EQ(SFE_NULL_BUFFER, secure_SetPos_File(file.ptr, nullptr));
    EXPECT_EQ(SFE_NULL_BUFFER, file->error);
}

// A record that was closed cleanly stays usable as an object: closing it again succeeds, while
// operations that need the stream report a failure.
TEST_F(SecureFile, ClosingTwiceAndOperationsWithoutStream)
{
    Record file(open_Text("abc"));
    ASSERT_NE(nullptr, file.ptr);
    EXPECT_EQ(SFE_SUCCESS, secure_Close_File(file.ptr));
    EXPECT_EQ(nullptr, file->file);
    EXPECT_FALSE(file->isOpen);
    EXPECT_EQ(SFE_SUCCESS, secure_Close_File(file.ptr));

    char buffer[4];
    fpos_t pos;
    EXPECT_EQ(SFE_FAILURE, secure_Read_File(file.ptr, buffer, sizeof(buffer), 1, 1, nullptr));
    EXPECT_EQ(SFE_FAILURE, secure_Write_File(file.ptr, buffer, sizeof(buffer), 1, 1, nullptr));
    EXPECT_EQ(SFE_FAILURE, secure_Seek_File(file.ptr, 0, SEEK_SET));
    EXPECT_EQ(SFE_FAILURE, secure_Rewind_File(file.ptr));
    EXPECT_EQ(SFE_FAILURE, secure_Flush_File(file.ptr));
    EXPECT_EQ(SFE_FAILURE, secure_GetPos_File(file.ptr, &pos));
    EXPECT_EQ(SFE_FAILURE, secure_SetPos_File(file.ptr, &pos));
    // This call returns a position, not an error code, so -1 is its only sign of failure.
    EXPECT_EQ(-1, secure_Tell_File(file.ptr));
    // Formatted writing reports a missing stream with the code for a null record, unlike the other
    // operations, which give SFE_FAILURE.
    EXPECT_EQ(SFE_NULL_RECORD, secure_fprintf_File(file.ptr, "text"));
}

// Every operation that takes a record is called with null and must answer with a code instead of
// touching the record.
TEST(SecureFileNull, NullRecordIsRefusedEverywhere)
{
    char buffer[4];
    fpos_t pos;
    EXPECT_EQ(SFE_NULL_RECORD, secure_Close_File(nullptr));
    EXPECT_EQ(SFE_NULL_RECORD, secure_Read_File(nullptr, buffer, sizeof(buffer), 1, 1, nullptr));
    EXPECT_EQ(SFE_NULL_RECORD, secure_Write_File(nullptr, buffer, sizeof(buffer), 1, 1, nullptr));
    EXPECT_EQ(SFE_NULL_RECORD, secure_Seek_File(nullptr, 0, SEEK_SET));
    EXPECT_EQ(SFE_NULL_RECORD, secure_Rewind_File(nullptr));
    EXPECT_EQ(SFE_NULL_RECORD, secure_Flush_File(nullptr));
    EXPECT_EQ(SFE_NULL_RECORD, secure_GetPos_File(nullptr, &pos));
    // With both arguments null the record is checked first; a null position alone gives
    // SFE_NULL_BUFFER, as the positioning test shows.
    EXPECT_EQ(SFE_NULL_RECORD, secure_GetPos_File(nullptr, nullptr));
    EXPECT_EQ(SFE_NULL_RECORD, secure_SetPos_File(nullptr, &pos));
    EXPECT_EQ(SFE_NULL_RECORD, secure_Remove_File(nullptr));
    EXPECT_EQ(SFE_NULL_RECORD, secure_fprintf_File(nullptr, "text"));
    EXPECT_EQ(-1, secure_Tell_File(nullptr));
    secureFileInfo* none = nullptr;
    // Freeing accepts both the address of a null pointer and a null address.
    free_Secure_File_Info(&none);
    free_Secure_File_Info(nullptr);
}

// SFE_CLOSE_FAILED is a final state: each later operation returns it unchanged and does nothing
// else. Record depends on this code to skip closing.
TEST_F(SecureFile, AfterAFailedCloseTheRecordIsDeadForGood)
{
    std::string path = dir_->file("closed.bin");
    // A plain pointer is used so that the test itself can free the record and check that the
    // pointer becomes null.
    secureFileInfo* file = secure_Open_File(path.c_str(), "wxb", nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, file);
    ASSERT_EQ(SFE_SUCCESS, file->error);
    // Closing the descriptor underneath makes fclose fail; the stream is released anyway.
    ASSERT_EQ(0, close(file->descriptor));
    EXPECT_EQ(SFE_CLOSE_FAILED, secure_Close_File(file));
    EXPECT_EQ(nullptr, file->file);

    char buffer[4] = {0};
    fpos_t pos;
    // Unlike after a clean close, closing again does not report success.
    EXPECT_EQ(SFE_CLOSE_FAILED, secure_Close_File(file));
    EXPECT_EQ(SFE_CLOSE_FAILED, secure_Read_File(file, buffer, sizeof(buffer), 1, 1, nullptr));
    EXPECT_EQ(SFE_CLOSE_FAILED, secure_Write_File(file, buffer, sizeof(buffer), 1, 1, nullptr));
    EXPECT_EQ(SFE_CLOSE_FAILED, secure_Seek_File(file, 0, SEEK_SET));
    EXPECT_EQ(SFE_CLOSE_FAILED, secure_Rewind_File(file));
    EXPECT_EQ(SFE_CLOSE_FAILED, secure_Flush_File(file));
    EXPECT_EQ(SFE_CLOSE_FAILED, secure_GetPos_File(file, &pos));
    EXPECT_EQ(SFE_CLOSE_FAILED, secure_SetPos_File(file, &pos));
    EXPECT_EQ(SFE_CLOSE_FAILED, secure_Remove_File(file));
    EXPECT_EQ(SFE_CLOSE_FAILED, secure_fprintf_File(file, "text"));
    EXPECT_EQ(-1, secure_Tell_File(file));
    EXPECT_EQ(SFE_CLOSE_FAILED, file->error);
    // The refused removal above must have left the file in place.
    EXPECT_TRUE(exists(path));
    free_Secure_File_Info(&file);
    EXPECT_EQ(nullptr, file);
}

TEST_F(SecureFile, RemoveWhileOpenAndAfterClose)
{
    Record open(secure_Open_File(dir_->file("a.bin").c_str(), "wxb", nullptr, nullptr, nullptr));
    ASSERT_EQ(SFE_SUCCESS, open->error);
    // On POSIX systems an open file can be unlinked: the name disappears at once, while the stream
    // stays valid until it is closed.
    EXPECT_EQ(SFE_SUCCESS, secure_Remove_File(open.ptr));
    EXPECT_FALSE(exists(dir_->file("a.bin")));
    EXPECT_EQ(SFE_OTHER_ERROR, secure_Remove_File(open.ptr)); // already gone

    Record closed(secure_Open_File(dir_->file("b.bin").c_str(), "wxb", nullptr, nullptr, nullptr));
    ASSERT_EQ(SFE_SUCCESS, closed->error);
    // Removal works from the path kept in the record, so it needs no open stream.
    EXPECT_EQ(SFE_SUCCESS, secure_Close_File(closed.ptr));
    EXPECT_EQ(SFE_SUCCESS, secure_Remove_File(closed.ptr));
    EXPECT_FALSE(exists(dir_->file("b.bin")));

    // A record whose path never resolved.
    Record unresolved(secure_Open_File(dir_->file("missing.bin").c_str(), "rb", nullptr, nullptr, nullptr));
    // The failed open left no resolved path to delete, and the removal reports that same reason.
    EXPECT_EQ(SFE_PATH_UNRESOLVED, secure_Remove_File(unresolved.ptr));
}

// A format and its arguments are checked before anything is written, so a refused call leaves no
// partial line behind. The final comparison of the whole file proves it.
TEST_F(SecureFile, FormattedWrites)
{
    Record file(secure_Open_File(dir_->file("text.txt").c_str(), "w", nullptr, nullptr, nullptr));
    ASSERT_EQ(SFE_SUCCESS, file->error);
    EXPECT_EQ(SFE_SUCCESS, secure_fprintf_File(file.ptr, "Done\n"));
    EXPECT_EQ(SFE_SUCCESS, secure_fprintf_File(file.ptr, "%d items of %s, 100%%\n", 3, "bytes"));
    // Refused pairs write nothing.
    const char* volatile noText = nullptr;
    // volatile keeps the compiler from seeing that the pointer is null and warning about the %s
    // argument. count exists just to give %n a valid target.
    int count = 0;
    EXPECT_EQ(SFE_INCOMPLETE_TRANSFER, secure_fprintf_File(file.ptr, "lost %s\n", noText));
    EXPECT_EQ(SFE_INCOMPLETE_TRANSFER, secure_fprintf_File(file.ptr, "lost%n\n", &count));
    EXPECT_EQ(SFE_INCOMPLETE_TRANSFER, file->error);
    const char* volatile noFormat = nullptr;
    // Passed through the helper, because the compiler would object to a null format in a direct
    // call.
    EXPECT_EQ(SFE_NULL_BUFFER, write_Unchecked(file.ptr, noFormat));
    EXPECT_EQ(SFE_SUCCESS, secure_Flush_File(file.ptr));
    EXPECT_EQ("Done\n3 items of bytes, 100%\n", read_All(file->fullpath));
}

// The second argument asks for deletion even if the file can't be opened. It does not override the
// directory check, as the last case shows.
TEST_F(SecureFile, DeleteByName)
{
    std::string path = dir_->write_File("gone.bin", "x");
    EXPECT_EQ(SFE_SUCCESS, secure_Delete_File_By_Name(path.c_str(), 0));
    EXPECT_FALSE(exists(path));
    // The file was deleted just above, so its path no longer resolves.
    EXPECT_EQ(SFE_PATH_UNRESOLVED, secure_Delete_File_By_Name(path.c_str(), 0));
    EXPECT_EQ(SFE_PATH_UNRESOLVED, secure_Delete_File_By_Name(nullptr, 1));

    std::string open = dir_->make_Dir("open", 0777);
    ASSERT_FALSE(open.empty());
    std::string kept = dir_->write_File("open/kept.bin", "x");
    // The directory has mode 0777, and the file must survive even with the second argument set to
    // 1.
    EXPECT_EQ(SFE_INSECURE_PATH, secure_Delete_File_By_Name(kept.c_str(), 1));
    EXPECT_TRUE(exists(kept));
}

TEST_F(SecureFile, DeleteByNameOfAFileThatCannotBeOpened)
{
    // Root opens any file, so root tests this as another user in a directory that user owns.
    const uid_t nobody = 65534;
    const bool asRoot = geteuid() == 0;
    std::string owned = dir_->make_Dir("owned", 0755);
    ASSERT_FALSE(owned.empty());
    if (asRoot)
    {
        // Ownership is handed over while the process is still root, since an ordinary user could
        // not do it.
        ASSERT_EQ(0, chown(owned.c_str(), nobody, nobody));
    }
    // Mode 0000 denies opening to everyone but root. Deleting depends on write permission for the
    // directory, not for the file, so deletion stays possible.
    std::string locked = dir_->write_File("owned/locked.bin", "x", 0000);
    ASSERT_FALSE(locked.empty());

    // Held by pointer because the switch of user happens only when running as root. It ends when
    // the function returns, on the skip path too.
    std::unique_ptr<ScopedEffectiveUser> user;
    if (asRoot)
    {
        user.reset(new ScopedEffectiveUser(nobody, nobody));
        ASSERT_TRUE(user->active());
        if (access(owned.c_str(), W_OK | X_OK) != 0)
        {
            GTEST_SKIP() << "the working directory can't be searched by another user";
        }
    }
    // With 0, a file that can't be opened counts as in use and is kept; with 1, the same file is
    // deleted.
    EXPECT_EQ(SFE_FILE_IN_USE, secure_Delete_File_By_Name(locked.c_str(), 0));
    EXPECT_TRUE(exists(locked));
    EXPECT_EQ(SFE_SUCCESS, secure_Delete_File_By_Name(locked.c_str(), 1));
    EXPECT_FALSE(exists(locked));
}

TEST_F(SecureFile, PosixHelpers)
{
    std::string file = dir_->write_File("f.bin", "12345");
    EXPECT_TRUE(os_File_Exists(file.c_str()));
    // A directory does not count as an existing file, and below a file does not count as a
    // directory.
    EXPECT_FALSE(os_File_Exists(dir_->path().c_str()));
    EXPECT_FALSE(os_File_Exists(nullptr));
    EXPECT_TRUE(os_Directory_Exists(dir_->path().c_str()));
    EXPECT_FALSE(os_Directory_Exists(file.c_str()));
    EXPECT_FALSE(os_Directory_Exists(dir_->file("missing").c_str()));

    FILE* stream = fopen(file.c_str(), "rb");
    ASSERT_NE(nullptr, stream);
    EXPECT_EQ(5, os_Get_File_Size(stream));
    secureFileAttributes* byFile = os_Get_File_Attributes_By_File(stream);
    secureFileAttributes* byName = os_Get_File_Attributes_By_Name(file.c_str());
    ASSERT_NE(nullptr, byFile);
    ASSERT_NE(nullptr, byName);
    // Raw bytes are compared, padding included, so both functions have to fill the whole structure
    // in the same way.
    EXPECT_EQ(0, memcmp(byFile, byName, sizeof(secureFileAttributes)));
    // The mask 07777 removes the file type bits and leaves the permissions.
    EXPECT_EQ(0644u, byFile->filemode & 07777);
    EXPECT_EQ(1u, byFile->numberOfLinks);
    free_File_Attributes(&byFile);
    free_File_Attributes(&byName);
    fclose(stream);
    EXPECT_EQ(-1, os_Get_File_Size(nullptr));
    EXPECT_EQ(nullptr, os_Get_File_Attributes_By_File(nullptr));
    EXPECT_EQ(nullptr, os_Get_File_Unique_Identifying_Information(nullptr));
    EXPECT_EQ(nullptr, os_Get_File_Attributes_By_Name(dir_->file("missing").c_str()));

    std::string made = dir_->file("made");
    EXPECT_EQ(SUCCESS, os_Create_Directory(made.c_str()));
    EXPECT_TRUE(os_Directory_Exists(made.c_str()));
    // Creating a directory that is already there is a failure, not a silent success.
    EXPECT_EQ(FAILURE, os_Create_Directory(made.c_str()));
    // The directory the library makes passes its own check.
    EXPECT_TRUE(os_Is_Directory_Secure(made.c_str(), nullptr));

    char full[4096];
    // The path goes into "made", back out, and through a doubled slash. The result has to equal
    // the plain path of the file.
    EXPECT_EQ(SUCCESS, get_Full_Path((made + "/..//f.bin").c_str(), full));
    EXPECT_STREQ(file.c_str(), full);
    // Resolving needs an existing file, so a missing one fails instead of giving a cleaned-up
    // text.
    EXPECT_EQ(FAILURE, get_Full_Path(dir_->file("missing").c_str(), full));
    EXPECT_EQ(FAILURE, get_Full_Path(nullptr, full));
}

TEST(SecureFilePath, ReplaceFileNameInPath)
{
    // The path is edited in place, so the array has to be a full-size buffer and not just as long
    // as its text.
    char path[4096] = "/var/log/old_name.bin";
    EXPECT_EQ(SUCCESS, replace_File_Name_In_Path(path, "new.bin"));
    EXPECT_STREQ("/var/log/new.bin", path);
    char noSlash[4096] = "name.bin";
    // Without a slash there is no directory part to keep; the call fails and leaves the text as it
    // was.
    EXPECT_EQ(FAILURE, replace_File_Name_In_Path(noSlash, "x"));
    EXPECT_STREQ("name.bin", noSlash);

    // A name that does not fit is cut at the end of the buffer.
    char nearlyFull[4096];
    memset(nearlyFull, 'd', sizeof(nearlyFull));
    nearlyFull[0] = '/';
    // The last slash is at index 4090, so the name starts at 4091 and has 5 bytes left in the
    // buffer. That is room for 4 characters and the terminating zero, which is why "0123456789"
    // becomes "0123".
    nearlyFull[4090] = '/';
    strcpy(nearlyFull + 4091, "abc");
    EXPECT_EQ(SUCCESS, replace_File_Name_In_Path(nearlyFull, "0123456789"));
    EXPECT_STREQ("0123", nearlyFull + 4091);
}
} // namespace

namespace
{
// Log names carry the process's time stamp: every test starts without one, under a virtual clock.
class LogName : public ::testing::Test
{
  protected:
    // The stamp is shared by the whole process, so one left by an earlier test would show up in
    // every name generated here.
    void SetUp() override { reset_Current_Timestamp_For_Tests(); }
    void TearDown() override { reset_Current_Timestamp_For_Tests(); }

    static std::string local_Stamp(time_t when)
    {
        struct tm local;
        char text[32] = {0};
        // Local time is used, so the expected text follows the time zone of the machine. In UTC,
        // 1692143999 gives 20230815T235959.
        localtime_r(&when, &local);
        strftime(text, sizeof(text), "%Y%m%dT%H%M%S", &local);
        return text;
    }

    // Passes each part with its length, 0 for a null part, and copies the result so that the
    // generated text can be freed at once. "(null)" stands for no name generated.
    static std::string name_Of(int option, const char* id, const char* path, const char* name, const char* ext)
    {
        char* generated = generate_Log_Name(option, id, id ? strlen(id) : 0, path, path ? strlen(path) : 0, name,
                                            name ? strlen(name) : 0, ext, ext ? strlen(ext) : 0);
        std::string result = generated != nullptr ? generated : "(null)";
        safe_Free(&generated);
        return result;
    }
};

TEST_F(LogName, NamesFromTheirParts)
{
    const time_t wall = 1692143999;
    // The clock has to be in place before the first name is generated, since that is when the
    // process's stamp is fixed.
    ScopedVirtualClock clock(wall);
    const std::string stamp = local_Stamp(wall);
    // Option 0 joins identifier, name and stamp; 1 and 2 use the identifier alone, and only 2
    // accepts a missing one. Other options give no name. An empty path becomes ".", a slash or a
    // dot is added only where it is missing, and an absent log name becomes "unknown".
    struct Case
    {
        int option;
        const char* id;
        const char* path;
        const char* name;
        const char* ext;
        std::string expected;
    } cases[] = {
        {0, "ZA1B2C3D", nullptr, "SMART", "bin", "./ZA1B2C3D_SMART_" + stamp + ".bin"},
        {0, "ZA1B2C3D", "/tmp/logs", "SMART", "bin", "/tmp/logs/ZA1B2C3D_SMART_" + stamp + ".bin"},
        {0, "ZA1B2C3D", "/tmp/logs/", "SMART", ".bin", "/tmp/logs/ZA1B2C3D_SMART_" + stamp + ".bin"},
        {0, "ZA1B2C3D", "", "SMART", "", "./ZA1B2C3D_SMART_" + stamp},
        {0, "ZA1B2C3D", nullptr, nullptr, "bin", "./ZA1B2C3D_unknown_" + stamp + ".bin"},
        {0, "ZA1B2C3D", nullptr, "", nullptr, "./ZA1B2C3D_unknown_" + stamp},
        {1, "ZA1B2C3D", "logs", "SMART", "bin", "logs/ZA1B2C3D.bin"},
        {2, "ZA1B2C3D", nullptr, "SMART", "bin", "./ZA1B2C3D.bin"},
        {2, nullptr, nullptr, "SMART", "bin", "./unknown.bin"},
        {0, nullptr, nullptr, "SMART", "bin", "(null)"},
        {1, "", nullptr, "SMART", "bin", "(null)"},
        {3, "ZA1B2C3D", nullptr, "SMART", "bin", "(null)"},
        {-1, "ZA1B2C3D", nullptr, "SMART", "bin", "(null)"},
        // A drive's identifier keeps only [A-Za-z0-9_-]: it can't lead out of the directory or garble the name.
        {0, "../../etc/x", "/var/log", "SMART", "bin", "/var/log/______etc_x_SMART_" + stamp + ".bin"},
        {1,
         "A\\B\nC\x7f"
         "D\xe9",
         nullptr, nullptr, nullptr, "./A_B_C_D_"},
        {1, "ZA1 B2:C3*$(rm)", nullptr, nullptr, nullptr, "./ZA1_B2_C3___rm_"},
        {1, "SN", nullptr, nullptr, "/../x", "./SN._.._x"},
    };
    // In "../../etc/x" each of the six leading characters becomes one underscore. The literal with
    // \x7f is split in two because the D after it would be read as another hexadecimal digit. In
    // an extension slashes are replaced, but dots stay.
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.expected, name_Of(c.option, c.id, c.path, c.name, c.ext)) << c.option << " " << (c.id ? c.id : "");
    }
}

TEST_F(LogName, LengthsBoundEveryPart)
{
    ScopedVirtualClock clock(1692143999);
    // Each text is longer than its stated length, so the lengths decide: 3 gives ABC, 8 gives
    // /var/log, 5 gives SMART and the last 3 gives bin.
    char* name = generate_Log_Name(0, "ABCDEF", 3, "/var/logXYZ", 8, "SMARTDATA", 5, "binary", 3);
    ASSERT_NE(nullptr, name);
    EXPECT_EQ("/var/log/ABC_SMART_" + local_Stamp(1692143999) + ".bin", std::string(name));
    safe_Free(&name);

    // A path longer than 4095 characters is cut there.
    std::string longPath(5000, 'p');
    name = generate_Log_Name(1, "ID", 2, longPath.c_str(), longPath.size(), nullptr, 0, nullptr, 0);
    ASSERT_NE(nullptr, name);
    // The cut applies to the path alone; the slash and the identifier still follow in full.
    EXPECT_EQ(std::string(4095, 'p') + "/ID", std::string(name));
    safe_Free(&name);
}

TEST_F(LogName, EveryNameOfTheProcessCarriesTheFirstStamp)
{
    const time_t wall = 1700000000;
    ScopedVirtualClock clock(wall);
    std::string first = name_Of(0, "SN1", nullptr, "GLIST", "bin");
    // One hour passes on the virtual clock, enough to change the stamp if it were taken anew for
    // each name.
    clock->advance_Nanoseconds(3600ULL * 1000000000ULL);
    std::string second = name_Of(0, "SN1", nullptr, "GLIST", "bin");
    EXPECT_EQ(first, second);
    EXPECT_EQ("./SN1_GLIST_" + local_Stamp(wall) + ".bin", first);
    // The stamp is also held in this global text, which must agree with the one in the names.
    EXPECT_STREQ(local_Stamp(wall).c_str(), CURRENT_TIME_STRING);
}

// Combines the temporary directory with the stamp reset inherited from LogName, so file names are
// predictable and the files land in a directory of the test's own.
class LogFile : public SecureTempDirFixture<LogName>
{
  protected:
    eReturnValues create(const char* id, const std::string& path, secureFileInfo** file)
    {
        // Uses option 0, which puts the stamp in the name. The record handed back through file
        // belongs to the caller, after some failures too.
        return create_And_Open_Secure_Log_File(id, strlen(id), file, 0, path.c_str(), path.size(), "TELEMETRY", 9,
                                               "bin", 3);
    }
};

TEST_F(LogFile, CreatesTheNamedFileOnce)
{
    ScopedVirtualClock clock(1692143999);
    secureFileInfo* file = nullptr;
    ASSERT_EQ(SUCCESS, create("ZA1B2C3D", dir_->path(), &file));
    ASSERT_NE(nullptr, file);
    std::string expected = dir_->path() + "/ZA1B2C3D_TELEMETRY_" + local_Stamp(1692143999) + ".bin";
    EXPECT_STREQ(expected.c_str(), file->fullpath);
    const uint8_t data[4] = {1, 2, 3, 4};
    EXPECT_EQ(SFE_SUCCESS, secure_Write_File(file, data, sizeof(data), 1, sizeof(data), nullptr));
    // Closing writes out the buffered bytes, so it has to come before the file is read back.
    EXPECT_EQ(SFE_SUCCESS, secure_Close_File(file));
    free_Secure_File_Info(&file);
    // The explicit length builds the string from exactly 4 bytes, without searching for a
    // terminating zero.
    EXPECT_EQ(std::string("\x01\x02\x03\x04", 4), read_All(expected));

    // The same name again (same process stamp): the existing file is not touched.
    ASSERT_EQ(FAILURE, create("ZA1B2C3D", dir_->path(), &file));
    // The failure still delivers a record, because its error field tells an existing file apart
    // from other causes. It has to be freed like any other.
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(SFE_FILE_EXISTS, file->error);
    free_Secure_File_Info(&file);
    // Still 4 bytes, so the second attempt did not truncate the file.
    EXPECT_EQ(4u, read_All(expected).size());
}

TEST_F(LogFile, InsecureDirectoryGivesInsecurePath)
{
    ScopedVirtualClock clock(1692143999);
    std::string open = dir_->make_Dir("open", 0777);
    ASSERT_FALSE(open.empty());
    secureFileInfo* file = nullptr;
    fflush(stdout);
    testing::internal::CaptureStdout();
    eReturnValues result = create("SN", open, &file);
    std::string out = testing::internal::GetCapturedStdout();
    // The insecure directory has a return code of its own, while an existing file gives plain
    // FAILURE. The record carries the detailed error in both cases.
    EXPECT_EQ(INSECURE_PATH, result);
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(SFE_INSECURE_PATH, file->error);
    free_Secure_File_Info(&file);
    EXPECT_EQ(0u, out.find("Insecure path detected: Error: Directory (" + open + ") writable by group")) << out;

    // Below /tmp as well.
    TempDir tmp(0700);
    // The directory itself is made with mode 0700, so the refusal has to come from a directory
    // above it.
    ASSERT_TRUE(tmp.valid());
    fflush(stdout);
    testing::internal::CaptureStdout();
    result = create("SN", tmp.path(), &file);
    // The text is not checked this time; the call is needed to end the capture.
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(INSECURE_PATH, result);
    free_Secure_File_Info(&file);
}

TEST_F(LogFile, BadParameters)
{
    secureFileInfo* file = nullptr;
    std::string path = dir_->path();
    EXPECT_EQ(BAD_PARAMETER,
              create_And_Open_Secure_Log_File(nullptr, 2, &file, 0, path.c_str(), path.size(), "L", 1, "bin", 3));
    EXPECT_EQ(BAD_PARAMETER,
              create_And_Open_Secure_Log_File("SN", 0, &file, 0, path.c_str(), path.size(), "L", 1, "bin", 3));
    EXPECT_EQ(BAD_PARAMETER,
              create_And_Open_Secure_Log_File("SN", 2, nullptr, 0, path.c_str(), path.size(), "L", 1, "bin", 3));
    // The length alone is refused, although the actual path is shorter. generate_Log_Name, by
    // contrast, cuts a path that is too long.
    EXPECT_EQ(BAD_PARAMETER, create_And_Open_Secure_Log_File("SN", 2, &file, 0, path.c_str(), 4097, "L", 1, "bin", 3));
    EXPECT_EQ(BAD_PARAMETER, create_And_Open_Secure_Log_File("SN", 2, &file, 0, path.c_str(), path.size(), "L",
                                                             RSIZE_MAX + 1, "bin", 3));
    EXPECT_EQ(BAD_PARAMETER, create_And_Open_Secure_Log_File("SN", 2, &file, 0, path.c_str(), path.size(), "L", 1,
                                                             "bin", RSIZE_MAX + 1));
    // None of the refused calls may have stored a record, so there is nothing to free here.
    EXPECT_EQ(nullptr, file);
    // No name for an unknown naming option.
    EXPECT_EQ(MEMORY_FAILURE,
              create_And_Open_Secure_Log_File("SN", 2, &file, 7, path.c_str(), path.size(), "L", 1, "bin", 3));
    // Without a name nothing was opened, so this failure leaves the pointer null, unlike a refused
    // open.
    EXPECT_EQ(nullptr, file);
}
} // namespace
