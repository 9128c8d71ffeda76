#pragma once
// What the library was built with (architecture, byte order, compiler) and what it runs on
// (operating system kind, version numbers and display name, root rights).
#include <cstddef>
#include <cstdint>

#include "return_codes.h"

enum eBuildArchitecture : uint32_t
{
    ARCH_UNKNOWN = 0,
    ARCH_X86 = 1,
    ARCH_X86_64 = 2,
    ARCH_ARM = 3,
    ARCH_ARM64 = 4,
    ARCH_PPC = 5,
    ARCH_PPC64 = 6,
    ARCH_IA64 = 7,
    ARCH_SPARC = 8,
    ARCH_ALPHA = 9,
    ARCH_SYSTEMZ = 10,
    ARCH_MIPS = 11,
    ARCH_UNKNOWN_OTHER = 12,
};

enum eByteOrder : uint32_t
{
    ENDIAN_LITTLE = 0,
    ENDIAN_BIG = 1,
    ENDIAN_LITTLE_WORD = 2, // 16-bit words in little-endian order, bytes within them big-endian
    ENDIAN_BIG_WORD = 3,    // 16-bit words in big-endian order, bytes within them little-endian
    ENDIAN_UNKNOWN = 4,
};

enum eCompilerKind : uint32_t
{
    COMPILER_UNKNOWN = 0,
    COMPILER_MSVC = 1,
    COMPILER_GCC = 2,
    COMPILER_CLANG = 3,
    COMPILER_MINGW = 4,
    COMPILER_INTEL = 5,
    COMPILER_SUNPRO = 6,
    COMPILER_IBM_XL = 7,
    COMPILER_IBM_XL_SYSTEMZ = 8,
    COMPILER_HP_ACC = 9,
};

struct compilerVersionNumber
{
    uint16_t major;
    uint16_t minor;
    uint16_t patch;
};

// The operating system kinds; the same values as the device record's OS type.
enum eOSType : uint32_t
{
    OS_UNKNOWN = 0,
    OS_WINDOWS = 1,
    OS_LINUX = 2,
    OS_FREEBSD = 3,
    OS_SOLARIS = 4,
    OS_UEFI = 5,
    OS_MACOSX = 6,
    OS_AIX = 7,
    OS_TRU64 = 8,
    OS_OPENBSD = 9,
    OS_NETBSD = 10,
    OS_DRAGONFLYBSD = 11,
    OS_HPUX = 12,
    OS_ESXI = 13,
};

struct windowsVersionNumber
{
    uint32_t major;
    uint32_t minor;
    uint32_t build;
};

struct linuxVersionNumber
{
    uint16_t kernelMajor;
    uint16_t kernelMinor;
    uint16_t kernelRevision;
    uint16_t kernelBuild; // the number after '-' ("5.15.0-91-generic" gives 91)
};

struct solarisVersionNumber
{
    uint16_t solarisMajor;
    uint16_t solarisMinor;
    uint16_t solarisRevision;
    uint16_t sunOSMajor;
    uint16_t sunOSMinor;
    uint16_t sunOSRevision;
};

// Every other system: major, minor and revision.
struct genericVersionNumber
{
    uint16_t major;
    uint16_t minor;
    uint16_t revision;
};

struct osVersionNumber
{
    eOSType osVersioningIdentifier;
    union
    {
        windowsVersionNumber windowsVersion;
        linuxVersionNumber linuxVersion;
        solarisVersionNumber solarisVersion;
        genericVersionNumber genericVersion;
    } versionType;
};

// Size of the display-name buffer of get_Operating_System_Version_And_Name.
#define OS_NAME_SIZE 512

// ---- Build (env_detect.cpp) ----

eBuildArchitecture get_Compiled_Architecture(void);
eByteOrder get_Compiled_Endianness(void);
// Byte order of the running machine, worked out on the first call and kept.
eByteOrder calculate_Endianness(void);
// Tests only: forgets the byte order kept by calculate_Endianness.
void reset_Calculated_Endianness_For_Tests(void);
eReturnValues get_Compiler_Info(eCompilerKind* compilerUsed, compilerVersionNumber* compilerVersionInfo);

void print_Architecture(eBuildArchitecture arch);
void print_Endianness(eByteOrder endianness, bool shortPrint);
void print_OS_Type(eOSType osType);
void print_OS_Version(const osVersionNumber* versionNumber);
void print_Compiler(eCompilerKind compilerUsed);
void print_Compiler_Version_Info(const compilerVersionNumber* compilerVersionInfo);

// ---- Running system (posix_env_detect.cpp) ----

// Fills the version numbers from uname and, when operatingSystemName (OS_NAME_SIZE bytes) is
// non-null, the display name. SUCCESS, FAILURE (numbers unreadable) or NOT_SUPPORTED.
eReturnValues get_Operating_System_Version_And_Name(osVersionNumber* versionNumber, char* operatingSystemName);
// True when the real or the effective user id is 0.
bool is_Running_Elevated(void);

// ---- Parsing steps of the detection, exposed so they can be fed with fixed text ----

// Reads up to count decimal numbers from str after skipping the prefix's length (bounded by the
// text), each followed by one of the delimiter characters. True when the reading ended at a
// position without digits, at the end of the text or after count numbers; false for null
// arguments, count 0, an unexpected character between numbers or a number above 65535 (errno
// ERANGE).
bool get_Version_From_Uname_Str(const char* str, const char* prefix, const char* delimiters, uint16_t* numbers,
                                size_t count);
// The uname step of get_Operating_System_Version_And_Name for given system name, release and
// version texts.
eReturnValues get_OS_Version_And_Name_From_Uname_Texts(const char* sysname, const char* release, const char* version,
                                                       osVersionNumber* versionNumber, char* operatingSystemName);
// The PRETTY_NAME value of os-release content (quotes removed) into name (nameSize bytes).
// True when a PRETTY_NAME line exists.
bool parse_OS_Release_Pretty_Name(const char* content, char* name, size_t nameSize);
// The name from the "-release" and "version" files of a directory ("/etc" for the running
// system): the first "-release" file other than "lsb-release" that can be read, else the first
// "version" file, else "lsb-release"; control characters become blanks. True when found.
bool get_Linux_Info_From_Distribution_Files_In(const char* etcDirectory, char* name, size_t nameSize);
