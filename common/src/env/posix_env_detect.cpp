// Running system: kind and version numbers from uname, the Linux distribution's display name
// from os-release, the distribution's own release files or /etc/issue, and root rights.
#include "env_detect.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "io_utils.h"
#include "memory_safety.h"
#include "secure_file.h"
#include "string_utils.h"

namespace
{
// Declared apart from its definition to carry the attribute, which lets the compiler check the
// arguments against the format as it does for printf.
void set_OS_Name(char* name, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Writes at most OS_NAME_SIZE bytes with the terminator and cuts off longer text, so name must
// have room for that many. A null name is skipped, which lets callers pass on their optional name
// without a check.
void set_OS_Name(char* name, const char* format, ...)
{
    if (name == nullptr)
    {
        return;
    }
    va_list args;
    va_start(args, format);
    vsnprintf(name, OS_NAME_SIZE, format, args);
    va_end(args);
}

// The whole content of a file as a new terminated text, or null. Read through the secure open,
// so a file in a directory that others could change is not trusted.
char* read_Whole_File(const char* path)
{
    secureFileInfo* file = secure_Open_File(path, "r", nullptr, nullptr, nullptr);
    char* content = nullptr;
    if (file != nullptr && file->error == SFE_SUCCESS)
    {
        size_t size = file->fileSize;
        // The extra byte leaves room for the terminator.
        content = static_cast<char*>(safe_calloc(size + 1, sizeof(char)));
        if (content != nullptr)
        {
            size_t readCount = 0;
            eSecureFileError result = secure_Read_File(file, content, size + 1, sizeof(char), size, &readCount);
            if (result == SFE_SUCCESS || result == SFE_END_OF_FILE)
            {
                // Ends the text at the count really read, which may be below the size noted at
                // opening. Reaching the end of the file therefore counts as success.
                content[readCount] = '\0';
            }
            else
            {
                safe_Free(&content);
            }
        }
        secure_Close_File(file);
    }
    free_Secure_File_Info(&file);
    return content;
}

// Only the joined path is released here; the returned content belongs to the caller. Null means
// that either the path could not be built or the file could not be read.
char* read_File_In_Directory(const char* directory, const char* fileName)
{
    char* path = nullptr;
    if (drev_asprintf(&path, "%s/%s", directory, fileName) < 0)
    {
        return nullptr;
    }
    char* content = read_Whole_File(path);
    safe_Free(&path);
    return content;
}

char* read_Linux_etc_File_For_OS_Info(const char* fileName)
{
    return read_File_In_Directory("/etc", fileName);
}

// Copies at most nameSize - 1 characters; with blankControls every control character becomes a
// blank (release files hold newlines and tabs).
void copy_Name(char* name, size_t nameSize, const char* content, bool blankControls)
{
    if (name == nullptr || nameSize == 0)
    {
        return;
    }
    // Stops one short of the buffer size so that the terminator fits. A newline at the end of the
    // content is kept, and with blankControls it turns into a trailing blank.
    size_t length = safe_strnlen(content, nameSize - 1);
    memcpy(name, content, length);
    name[length] = '\0';
    if (blankControls)
    {
        for (size_t i = 0; i < length; ++i)
        {
            if (safe_iscntrl(static_cast<unsigned char>(name[i])))
            {
                name[i] = ' ';
            }
        }
    }
}

// The directory that lin_file_filter tests entries in, set only while one scan runs.
thread_local const char* filterDirectory = "/etc";

int lin_file_filter(const struct dirent* entry, const char* suffix)
{
    size_t nameLength = strlen(entry->d_name);
    size_t suffixLength = strlen(suffix);
    // The length test comes first because the subtraction would otherwise point before the start
    // of a short name. For "debian_version" and "version" the comparison begins at offset 7.
    if (nameLength < suffixLength || strcmp(entry->d_name + nameLength - suffixLength, suffix) != 0)
    {
        return 0;
    }
    char* path = nullptr;
    // The entry holds only the bare name, so it is joined to the directory before the file is
    // looked up. If that fails, the entry is left out of the list.
    if (drev_asprintf(&path, "%s/%s", filterDirectory, entry->d_name) < 0)
    {
        return 0;
    }
    bool regular = os_File_Exists(path);
    safe_Free(&path);
    return regular ? 1 : 0;
}

int release_file_filter(const struct dirent* entry)
{
    return lin_file_filter(entry, "-release");
}

int version_file_filter(const struct dirent* entry)
{
    return lin_file_filter(entry, "version");
}

void free_Entries(struct dirent** entries, int count)
{
    // A failed scandir leaves a count of -1, for which this loop does nothing.
    for (int i = 0; i < count; ++i)
    {
        safe_free_dirent(&entries[i]);
    }
    safe_Free(&entries);
}

// The first readable entry of the list (skipping skipName); its content or null.
char* first_Readable(const char* directory, struct dirent** entries, int count, const char* skipName)
{
    for (int i = 0; i < count; ++i)
    {
        if (skipName != nullptr && strcmp(entries[i]->d_name, skipName) == 0)
        {
            continue;
        }
        char* content = read_File_In_Directory(directory, entries[i]->d_name);
        if (content != nullptr)
        {
            return content;
        }
    }
    return nullptr;
}

bool get_Linux_Info_From_OS_Release_File(char* name)
{
    // The second path is used only when the first does not exist.
    const char* path = os_File_Exists("/etc/os-release") ? "/etc/os-release" : "/usr/lib/os-release";
    char* content = read_Whole_File(path);
    // The null test must come first. A file without a PRETTY_NAME line counts as not found, which
    // sends the caller on to its next source.
    bool found = content != nullptr && parse_OS_Release_Pretty_Name(content, name, OS_NAME_SIZE);
    safe_Free(&content);
    return found;
}

bool get_Linux_Info_From_Distribution_Specific_Files(char* name)
{
    return get_Linux_Info_From_Distribution_Files_In("/etc", name, OS_NAME_SIZE);
}

// Last source in the Linux name search. The text is copied as it stands, so line breaks in the
// file remain in the name.
bool get_Linux_Info_From_ETC_Issue(char* name)
{
    char* content = read_Linux_etc_File_For_OS_Info("issue");
    if (content == nullptr)
    {
        return false;
    }
    copy_Name(name, OS_NAME_SIZE, content, false);
    safe_Free(&content);
    return true;
}

// Clears the numbers before parsing because the parser leaves missing parts unwritten, and again
// after a failure because it may already have stored the leading ones. The flag is only ever set
// to false, so several calls can share it and one failure is enough; the caller must start it at
// true.
void read_Numbers(const char* text, const char* prefix, size_t count, uint16_t* numbers, bool* ok)
{
    memset(numbers, 0, count * sizeof(uint16_t));
    if (!get_Version_From_Uname_Str(text, prefix, ".-", numbers, count))
    {
        memset(numbers, 0, count * sizeof(uint16_t));
        *ok = false;
    }
}

const char* darwin_Name(uint16_t darwinMajor)
{
    static const char* const names[] = {
        "Mac OS X 10.1 Puma",    "Mac OS X 10.2 Jaguar",       "Mac OS X 10.3 Panther", "Mac OS X 10.4 Tiger",
        "Mac OS X 10.5 Leopard", "Mac OS X 10.6 Snow Leopard", "Mac OS X 10.7 Lion",    "OS X 10.8 Mountain Lion",
        "OS X 10.9 Mavericks",   "OS X 10.10 Yosemite",        "OS X 10.11 El Capitan",
    };
    // Darwin 5 to 15 map to the eleven names in order: major 14 takes index 9, "OS X 10.10
    // Yosemite". The bounds and the table must change together.
    if (darwinMajor >= 5 && darwinMajor <= 15)
    {
        return names[darwinMajor - 5];
    }
    return "Unknown Mac OS X Version";
}
} // namespace

// Reads up to count numbers separated by single delimiter characters. Fewer numbers still mean
// success, and the places not reached are left as they were, so callers should clear the array
// first. After a false result the array may hold the numbers read before the failure.
bool get_Version_From_Uname_Str(const char* str, const char* prefix, const char* delimiters, uint16_t* numbers,
                                size_t count)
{
    if (str == nullptr || delimiters == nullptr || numbers == nullptr || count == 0)
    {
        return false;
    }
    const char* cursor = str;
    if (prefix != nullptr)
    {
        // Never past the end of the text.
        cursor += strnlen(str, strlen(prefix));
    }
    for (size_t i = 0; i < count; ++i)
    {
        // Text that is not a number ends the list without an error. In "4.4.0-rc1" the r stops the
        // reading after three numbers.
        if (!safe_isdigit(static_cast<unsigned char>(*cursor)))
        {
            return true;
        }
        uint32_t value = 0;
        while (safe_isdigit(static_cast<unsigned char>(*cursor)))
        {
            value = value * 10 + static_cast<uint32_t>(*cursor - '0');
            // Checking after each digit keeps the value at 65535 or less before the next
            // multiplication, so 32 bits cannot overflow however many digits follow. 65536 is
            // refused.
            if (value > UINT16_MAX)
            {
                errno = ERANGE;
                return false;
            }
            ++cursor;
        }
        numbers[i] = static_cast<uint16_t>(value);
        // Once the last wanted number is read, whatever follows is ignored. The end of the text
        // must be caught here, since strchr below would also find the terminator and the cursor
        // would then step past it.
        if (*cursor == '\0' || i + 1 == count)
        {
            return true;
        }
        if (strchr(delimiters, *cursor) == nullptr)
        {
            return false;
        }
        ++cursor;
    }
    return true;
}

// Looks for the first line that begins with the key and copies its value, cut to nameSize - 1
// characters. It returns true once the line is found, even if the value is empty or there is no
// buffer to fill.
bool parse_OS_Release_Pretty_Name(const char* content, char* name, size_t nameSize)
{
    static const char key[] = "PRETTY_NAME=";
    const size_t keyLength = sizeof(key) - 1;
    if (content == nullptr)
    {
        return false;
    }
    for (const char* line = content; *line != '\0';)
    {
        const char* end = strchr(line, '\n');
        // The last line may lack a newline, in which case it runs to the end of the text.
        size_t lineLength = end != nullptr ? static_cast<size_t>(end - line) : strlen(line);
        if (lineLength >= keyLength && strncmp(line, key, keyLength) == 0)
        {
            const char* value = line + keyLength;
            size_t valueLength = lineLength - keyLength;
            // The carriage return has to go first, or the closing quote would not be the last
            // character tested below.
            if (valueLength > 0 && value[valueLength - 1] == '\r')
            {
                --valueLength;
            }
            // Values may be quoted with double or single quotes, or not at all.
            if (valueLength > 0 && (value[0] == '"' || value[0] == '\''))
            {
                char quote = value[0];
                ++value;
                --valueLength;
                // The length is tested again because a value made of one quote character is empty
                // by now. The closing quote is dropped only if it matches the opening one.
                if (valueLength > 0 && value[valueLength - 1] == quote)
                {
                    --valueLength;
                }
            }
            if (name != nullptr && nameSize > 0)
            {
                size_t copyLength = valueLength < nameSize - 1 ? valueLength : nameSize - 1;
                memcpy(name, value, copyLength);
                name[copyLength] = '\0';
            }
            return true;
        }
        if (end == nullptr)
        {
            break;
        }
        line = end + 1;
    }
    return false;
}

// Tries the files ending in "-release" first, then those ending in "version", and lsb-release
// last; the first one that can be read supplies the name. Taking the directory as a parameter lets
// the search run outside /etc.
bool get_Linux_Info_From_Distribution_Files_In(const char* etcDirectory, char* name, size_t nameSize)
{
    if (etcDirectory == nullptr)
    {
        return false;
    }
    const char* previousDirectory = filterDirectory;
    // Both filters read this during the scans, so it must be set before the first scandir and
    // restored only after the second.
    filterDirectory = etcDirectory;
    struct dirent** releaseFiles = nullptr;
    struct dirent** versionFiles = nullptr;
    int releaseCount = scandir(etcDirectory, &releaseFiles, release_file_filter, alphasort);
    int versionCount = scandir(etcDirectory, &versionFiles, version_file_filter, alphasort);
    filterDirectory = previousDirectory;

    char* content = nullptr;
    if (releaseCount > 0)
    {
        // The name lsb-release also matches this list, so it is passed over here to keep it as the
        // last choice.
        content = first_Readable(etcDirectory, releaseFiles, releaseCount, "lsb-release");
    }
    if (content == nullptr && versionCount > 0)
    {
        content = first_Readable(etcDirectory, versionFiles, versionCount, nullptr);
    }
    if (content == nullptr)
    {
        content = read_File_In_Directory(etcDirectory, "lsb-release");
    }
    // Both lists are released before the early return below, so neither outcome leaks them.
    free_Entries(releaseFiles, releaseCount);
    free_Entries(versionFiles, versionCount);
    if (content == nullptr)
    {
        return false;
    }
    // Release files may span several lines, so control characters become blanks to keep the name
    // on one line.
    copy_Name(name, nameSize, content, true);
    safe_Free(&content);
    return true;
}

// Works from the given texts without calling uname, so texts from any listed system can be parsed
// on any host. The name is optional, but a buffer must hold OS_NAME_SIZE bytes. FAILURE means that
// the system was recognised but its numbers were not readable; the identifier is set all the same.
eReturnValues get_OS_Version_And_Name_From_Uname_Texts(const char* sysname, const char* release, const char* version,
                                                       osVersionNumber* versionNumber, char* operatingSystemName)
{
    if (sysname == nullptr || release == nullptr || version == nullptr || versionNumber == nullptr)
    {
        return BAD_PARAMETER;
    }
    memset(versionNumber, 0, sizeof(osVersionNumber));
    char system[sizeof(utsname::sysname)] = {0};
    copy_Name(system, sizeof(system), sysname, false);
    // Upper case makes the comparisons below independent of how the system writes its name.
    convert_String_To_Upper_Case(system);

    bool ok = true;
    uint16_t numbers[4] = {0};
    if (strcmp(system, "LINUX") == 0)
    {
        versionNumber->osVersioningIdentifier = OS_LINUX;
        // A release of "5.15.0-91-generic" gives 5, 15, 0 and 91.
        read_Numbers(release, nullptr, 4, numbers, &ok);
        if (!ok)
        {
            // The flag must be reset, since read_Numbers never sets it back to true. Asking for
            // three numbers accepts releases whose fourth part is unusable: "5.4.0+" fails at the
            // plus sign with four, but passes with three and leaves build 0.
            ok = true;
            read_Numbers(release, nullptr, 3, numbers, &ok);
        }
        linuxVersionNumber& linux_ = versionNumber->versionType.linuxVersion;
        linux_.kernelMajor = numbers[0];
        linux_.kernelMinor = numbers[1];
        linux_.kernelRevision = numbers[2];
        linux_.kernelBuild = numbers[3];
        // Each source is tried only if the one before it gave no name. Without a name buffer no
        // file is read at all.
        if (operatingSystemName != nullptr && !get_Linux_Info_From_OS_Release_File(operatingSystemName) &&
            !get_Linux_Info_From_Distribution_Specific_Files(operatingSystemName) &&
            !get_Linux_Info_From_ETC_Issue(operatingSystemName))
        {
            set_OS_Name(operatingSystemName, "Unknown Linux OS");
        }
        return ok ? SUCCESS : FAILURE;
    }

    genericVersionNumber& generic = versionNumber->versionType.genericVersion;
    if (strcmp(system, "FREEBSD") == 0 || strcmp(system, "DRAGONFLY") == 0 || strcmp(system, "OPENBSD") == 0)
    {
        // The three accepted names start with different letters, so the first one is enough to
        // tell them apart.
        bool freeBsd = system[0] == 'F';
        bool openBsd = system[0] == 'O';
        versionNumber->osVersioningIdentifier = freeBsd ? OS_FREEBSD : (openBsd ? OS_OPENBSD : OS_DRAGONFLYBSD);
        read_Numbers(release, nullptr, 2, numbers, &ok);
        generic.major = numbers[0];
        generic.minor = numbers[1];
        const char* label = freeBsd ? "FreeBSD" : (openBsd ? "OpenBSD" : "Dragonfly BSD");
        if (ok)
        {
            set_OS_Name(operatingSystemName, "%s %u.%u", label, generic.major, generic.minor);
        }
        else if (openBsd)
        {
            // read_Numbers cleared the numbers on failure, so this gives "OpenBSD 0.0".
            set_OS_Name(operatingSystemName, "OpenBSD %u.%u", generic.major, generic.minor);
        }
        else
        {
            set_OS_Name(operatingSystemName, freeBsd ? "Unknown FreeBSD OS Version" : "Unknown Dragonfly BSD Version");
        }
    }
    else if (strcmp(system, "SUNOS") == 0)
    {
        versionNumber->osVersioningIdentifier = OS_SOLARIS;
        solarisVersionNumber& solaris = versionNumber->versionType.solarisVersion;
        read_Numbers(release, nullptr, 3, numbers, &ok);
        // Copied out now because the same array is used again for the Solaris version.
        solaris.sunOSMajor = numbers[0];
        solaris.sunOSMinor = numbers[1];
        solaris.sunOSRevision = numbers[2];
        set_OS_Name(operatingSystemName, "Solaris %s", version);
        if (safe_isdigit(static_cast<unsigned char>(version[0])))
        {
            // A separate flag keeps an unreadable Solaris version from turning the whole result
            // into FAILURE. Version texts that start with a letter are not parsed, which leaves
            // the Solaris numbers at 0 and makes print_OS_Version omit them.
            bool solarisOk = true;
            read_Numbers(version, nullptr, 3, numbers, &solarisOk);
            solaris.solarisMajor = numbers[0];
            solaris.solarisMinor = numbers[1];
            solaris.solarisRevision = numbers[2];
        }
    }
    else if (strcmp(system, "DARWIN") == 0)
    {
        versionNumber->osVersioningIdentifier = OS_MACOSX;
        read_Numbers(release, nullptr, 3, numbers, &ok);
        generic.major = numbers[0];
        generic.minor = numbers[1];
        generic.revision = numbers[2];
        // A failed parse leaves major at 0, which darwin_Name answers with its unknown text.
        set_OS_Name(operatingSystemName, "%s", darwin_Name(generic.major));
    }
    else if (strcmp(system, "AIX") == 0)
    {
        versionNumber->osVersioningIdentifier = OS_AIX;
        // AIX reports the major number in version and the minor in release: "7" and "2" become AIX
        // 7.2. Each call clears and fills one element only, so the second does not disturb the
        // first.
        read_Numbers(version, nullptr, 1, &numbers[0], &ok);
        read_Numbers(release, nullptr, 1, &numbers[1], &ok);
        generic.major = numbers[0];
        generic.minor = numbers[1];
        set_OS_Name(operatingSystemName, "AIX %u.%u", generic.major, generic.minor);
    }
    else if (strcmp(system, "NETBSD") == 0 || strcmp(system, "VMKERNEL") == 0)
    {
        bool netBsd = system[0] == 'N';
        versionNumber->osVersioningIdentifier = netBsd ? OS_NETBSD : OS_ESXI;
        read_Numbers(release, nullptr, 3, numbers, &ok);
        generic.major = numbers[0];
        generic.minor = numbers[1];
        generic.revision = numbers[2];
        if (ok)
        {
            // The name takes the release text as it stands, while the stored numbers fill up with
            // zeros: "9.3" gives the name "NetBSD 9.3" and the numbers 9, 3 and 0.
            set_OS_Name(operatingSystemName, netBsd ? "NetBSD %s" : "ESXi %s", release);
        }
        else
        {
            set_OS_Name(operatingSystemName, netBsd ? "Unknown NetBSD Version" : "Unknown ESXi Version");
        }
    }
    else if (strcmp(system, "OSF1") == 0)
    {
        versionNumber->osVersioningIdentifier = OS_TRU64;
        // The release has a leading letter, as in "V5.1", which gives 5 and 1. The name below
        // keeps the letter: "Tru64 V5.1".
        read_Numbers(release, "V", 2, numbers, &ok);
        generic.major = numbers[0];
        generic.minor = numbers[1];
        if (ok)
        {
            set_OS_Name(operatingSystemName, "Tru64 %s", release);
        }
        else
        {
            set_OS_Name(operatingSystemName, "Unknown Tru64 Version");
        }
    }
    else if (strcmp(system, "HP-UX") == 0)
    {
        versionNumber->osVersioningIdentifier = OS_HPUX;
        // Skipping two characters turns "B.11.31" into 11 and 31, and the name into "HP-UX 11.31".
        read_Numbers(release, "B.", 2, numbers, &ok);
        generic.major = numbers[0];
        generic.minor = numbers[1];
        if (ok)
        {
            set_OS_Name(operatingSystemName, "HP-UX %u.%u", generic.major, generic.minor);
        }
        else
        {
            set_OS_Name(operatingSystemName, "Unknown HP-UX Version");
        }
    }
    else
    {
        // The version structure is all zero bytes at this point, and the name buffer has not been
        // touched.
        return NOT_SUPPORTED;
    }
    return ok ? SUCCESS : FAILURE;
}

// Asks the running system through uname and leaves the parsing to the function above. The version
// structure is required; the name may be null.
eReturnValues get_Operating_System_Version_And_Name(osVersionNumber* versionNumber, char* operatingSystemName)
{
    if (versionNumber == nullptr)
    {
        return BAD_PARAMETER;
    }
    struct utsname unameData;
    memset(&unameData, 0, sizeof(unameData));
    if (uname(&unameData) != 0)
    {
        return FAILURE;
    }
    return get_OS_Version_And_Name_From_Uname_Texts(unameData.sysname, unameData.release, unameData.version,
                                                    versionNumber, operatingSystemName);
}

bool is_Running_Elevated(void)
{
    // Either id is enough, so a set-user-ID root program started by an ordinary user counts as
    // elevated, and so does a root process that has lowered only its effective id.
    return getuid() == 0 || geteuid() == 0;
}
