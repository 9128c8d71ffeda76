// Build environment: architecture, byte order and compiler of this build, and their texts.
#include "env_detect.h"

#include <atomic>
#include <cstring>

#include "output_sink.h"

// The preprocessor keeps the first branch that matches, so the result is fixed at build time and
// describes the target of the build, not the machine it runs on. The order matters for PowerPC:
// 64-bit compilers may define the general macro as well, so the 64-bit test must stay ahead of it.
eBuildArchitecture get_Compiled_Architecture(void)
{
#if defined(__x86_64__) || defined(__amd64__) || defined(_M_X64)
    return ARCH_X86_64;
#elif defined(__i386__) || defined(_M_IX86)
    return ARCH_X86;
#elif defined(__aarch64__) || defined(_M_ARM64)
    return ARCH_ARM64;
#elif defined(__arm__) || defined(_M_ARM)
    return ARCH_ARM;
#elif defined(__powerpc64__) || defined(__ppc64__)
    return ARCH_PPC64;
#elif defined(__powerpc__) || defined(__ppc__)
    return ARCH_PPC;
#elif defined(__ia64__) || defined(_M_IA64)
    return ARCH_IA64;
#elif defined(__sparc__)
    return ARCH_SPARC;
#elif defined(__alpha__)
    return ARCH_ALPHA;
#elif defined(__s390__) || defined(__s390x__)
    return ARCH_SYSTEMZ;
#elif defined(__mips__)
    return ARCH_MIPS;
#else
    return ARCH_UNKNOWN;
#endif
}

// Relies on the predefined byte order macros alone. A compiler without them gives ENDIAN_UNKNOWN
// here, while calculate_Endianness can still find the order by looking at memory. PDP order stores
// 0x01020304 as 02 01 04 03, the same bytes that measure_Endianness lists for ENDIAN_BIG_WORD.
eByteOrder get_Compiled_Endianness(void)
{
#if defined(__BYTE_ORDER__) && defined(__ORDER_LITTLE_ENDIAN__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    return ENDIAN_LITTLE;
#elif defined(__BYTE_ORDER__) && defined(__ORDER_BIG_ENDIAN__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return ENDIAN_BIG;
#elif defined(__BYTE_ORDER__) && defined(__ORDER_PDP_ENDIAN__) && __BYTE_ORDER__ == __ORDER_PDP_ENDIAN__
    return ENDIAN_BIG_WORD;
#else
    return ENDIAN_UNKNOWN;
#endif
}

namespace
{
// ENDIAN_UNKNOWN + 1 means "not worked out yet".
const uint32_t ENDIANNESS_NOT_KNOWN = ENDIAN_UNKNOWN + 1;
// Holds an eByteOrder value or the marker. The marker differs from ENDIAN_UNKNOWN, so a
// measurement that matched no layout is remembered as well and not repeated.
std::atomic<uint32_t> calculatedEndianness{ENDIANNESS_NOT_KNOWN};

eByteOrder measure_Endianness(void)
{
    // Each byte has a different value, so its place in memory shows the order. A little endian
    // machine stores the lowest byte first and gives 04 03 02 01, which matches the first layout.
    const uint32_t pattern = 0x01020304;
    uint8_t bytes[sizeof(pattern)];
    memcpy(bytes, &pattern, sizeof(pattern));
    static const struct
    {
        uint8_t order[4];
        eByteOrder kind;
    } layouts[] = {
        {{0x04, 0x03, 0x02, 0x01}, ENDIAN_LITTLE},
        {{0x01, 0x02, 0x03, 0x04}, ENDIAN_BIG},
        {{0x03, 0x04, 0x01, 0x02}, ENDIAN_LITTLE_WORD},
        {{0x02, 0x01, 0x04, 0x03}, ENDIAN_BIG_WORD},
    };
    for (const auto& layout : layouts)
    {
        if (memcmp(bytes, layout.order, sizeof(bytes)) == 0)
        {
            return layout.kind;
        }
    }
    return ENDIAN_UNKNOWN;
}
} // namespace

// Measures on the first call and answers from the stored value afterwards.
eByteOrder calculate_Endianness(void)
{
    uint32_t known = calculatedEndianness.load();
    if (known == ENDIANNESS_NOT_KNOWN)
    {
        // Concurrent first calls all measure the same value.
        known = measure_Endianness();
        calculatedEndianness.store(known);
    }
    return static_cast<eByteOrder>(known);
}

// Puts the marker back, so the next calculate_Endianness call measures again.
void reset_Calculated_Endianness_For_Tests(void)
{
    calculatedEndianness.store(ENDIANNESS_NOT_KNOWN);
}

// Works out the compiler from predefined macros and fills whichever outputs are not null, so a
// caller may ask for just one of them. The order of the tests matters: Clang, MinGW and Intel
// compilers can also define __GNUC__, so the plain GCC test has to come after theirs. Branches
// that set no version leave it at 0.0.0, and an unrecognised compiler still returns SUCCESS, with
// COMPILER_UNKNOWN.
eReturnValues get_Compiler_Info(eCompilerKind* compilerUsed, compilerVersionNumber* compilerVersionInfo)
{
    eCompilerKind kind = COMPILER_UNKNOWN;
    compilerVersionNumber version = {0, 0, 0};
#if defined(__INTEL_COMPILER)
    kind = COMPILER_INTEL;
    // The macro packs both numbers in decimal: 1910 gives major 19 and minor 1.
    version.major = static_cast<uint16_t>(__INTEL_COMPILER / 100);
    version.minor = static_cast<uint16_t>((__INTEL_COMPILER % 100) / 10);
#if defined(__INTEL_COMPILER_UPDATE)
    version.patch = static_cast<uint16_t>(__INTEL_COMPILER_UPDATE);
#endif
#elif defined(__clang__)
    kind = COMPILER_CLANG;
    version.major = static_cast<uint16_t>(__clang_major__);
    version.minor = static_cast<uint16_t>(__clang_minor__);
    version.patch = static_cast<uint16_t>(__clang_patchlevel__);
#elif defined(__MINGW32__) || defined(__MINGW64__)
    kind = COMPILER_MINGW;
    version.major = static_cast<uint16_t>(__GNUC__);
    version.minor = static_cast<uint16_t>(__GNUC_MINOR__);
    version.patch = static_cast<uint16_t>(__GNUC_PATCHLEVEL__);
#elif defined(__GNUC__)
    kind = COMPILER_GCC;
    version.major = static_cast<uint16_t>(__GNUC__);
    version.minor = static_cast<uint16_t>(__GNUC_MINOR__);
    version.patch = static_cast<uint16_t>(__GNUC_PATCHLEVEL__);
#elif defined(_MSC_VER)
    kind = COMPILER_MSVC;
    // 1929 splits into major 19 and minor 29.
    version.major = static_cast<uint16_t>(_MSC_VER / 100);
    version.minor = static_cast<uint16_t>(_MSC_VER % 100);
#elif defined(__SUNPRO_C) || defined(__SUNPRO_CC)
    kind = COMPILER_SUNPRO;
#elif defined(__IBMC__) || defined(__IBMCPP__)
#if defined(__MVS__)
    kind = COMPILER_IBM_XL_SYSTEMZ;
#else
    kind = COMPILER_IBM_XL;
#endif
#elif defined(__HP_aCC)
    kind = COMPILER_HP_ACC;
#endif
    if (compilerUsed != nullptr)
    {
        *compilerUsed = kind;
    }
    if (compilerVersionInfo != nullptr)
    {
        *compilerVersionInfo = version;
    }
    return SUCCESS;
}

void print_Architecture(eBuildArchitecture arch)
{
    // Indexed by the enum value, so the order of the names must follow the enumerators; a new one
    // needs its name at the same position.
    static const char* const names[] = {"Unknown Architecture",
                                        "X86",
                                        "X86_64",
                                        "ARM",
                                        "ARM64",
                                        "PPC",
                                        "PPC64",
                                        "IA64",
                                        "SPARC",
                                        "Alpha",
                                        "SystemZ",
                                        "MIPS",
                                        "Unknown Architecture"};
    // A value beyond the table prints nothing.
    if (arch < sizeof(names) / sizeof(names[0]))
    {
        drev_printf("%s", names[arch]);
    }
}

void print_Endianness(eByteOrder endianness, bool shortPrint)
{
    static const char* const longNames[] = {"Little Endian", "Big Endian", "Little Endian (Word)", "Big Endian (Word)",
                                            "Unknown Endianness"};
    static const char* const shortNames[] = {"LSB", "MSB", "LSW", "MSW", "???"};
    // One check serves both tables, so they must keep the same number of entries.
    if (endianness < sizeof(longNames) / sizeof(longNames[0]))
    {
        drev_printf("%s", shortPrint ? shortNames[endianness] : longNames[endianness]);
    }
}

void print_OS_Type(eOSType osType)
{
    static const char* const names[] = {"Windows", "Linux",   "FreeBSD", "Solaris",       "UEFI",  "Mac OSX",    "AIX",
                                        "TRU64",   "OpenBSD", "NetBSD",  "Dragonfly BSD", "HP UX", "VMWare ESXi"};
    // The names start at OS_WINDOWS, hence the subtraction below. This needs the values from
    // OS_WINDOWS to OS_ESXI to be consecutive and in table order. Any value outside that range
    // gets a fallback text, unlike in the architecture, endianness and compiler printers, which
    // stay silent.
    if (osType >= OS_WINDOWS && osType <= OS_ESXI)
    {
        drev_printf("%s", names[osType - OS_WINDOWS]);
    }
    else
    {
        drev_printf("Unknown OS");
    }
}

// The identifier decides which member of versionType is read, so it must agree with the member
// that was filled in. A null pointer prints nothing.
void print_OS_Version(const osVersionNumber* versionNumber)
{
    if (versionNumber == nullptr)
    {
        return;
    }
    const genericVersionNumber& generic = versionNumber->versionType.genericVersion;
    switch (versionNumber->osVersioningIdentifier)
    {
    case OS_WINDOWS:
        drev_printf("%u.%u.%u", versionNumber->versionType.windowsVersion.major,
                    versionNumber->versionType.windowsVersion.minor, versionNumber->versionType.windowsVersion.build);
        break;
    case OS_LINUX:
        // Kernel 5.15.0 with build 91 prints as 5.15.0-91.
        drev_printf("%u.%u.%u-%u", versionNumber->versionType.linuxVersion.kernelMajor,
                    versionNumber->versionType.linuxVersion.kernelMinor,
                    versionNumber->versionType.linuxVersion.kernelRevision,
                    versionNumber->versionType.linuxVersion.kernelBuild);
        break;
    case OS_FREEBSD:
    case OS_UEFI:
    case OS_AIX:
    case OS_TRU64:
    case OS_OPENBSD:
    case OS_DRAGONFLYBSD:
    case OS_HPUX:
        drev_printf("%u.%u", generic.major, generic.minor);
        break;
    case OS_SOLARIS:
    {
        const solarisVersionNumber& solaris = versionNumber->versionType.solarisVersion;
        drev_printf("%u.%u.%u", solaris.sunOSMajor, solaris.sunOSMinor, solaris.sunOSRevision);
        // A zero major means that no separate Solaris version was found, so only the SunOS numbers
        // are shown. With both present the output looks like 5.11.0-11.4.0.
        if (solaris.solarisMajor != 0)
        {
            drev_printf("-%u.%u.%u", solaris.solarisMajor, solaris.solarisMinor, solaris.solarisRevision);
        }
        break;
    }
    // For OS_MACOSX the uname parser stores the Darwin kernel release, so 14.5.0 is printed here
    // and not the 10.10 of the product name.
    case OS_MACOSX:
    case OS_NETBSD:
    case OS_ESXI:
        drev_printf("%u.%u.%u", generic.major, generic.minor, generic.revision);
        break;
    default:
        drev_printf("Unknown OS Version");
        break;
    }
}

void print_Compiler(eCompilerKind compilerUsed)
{
    // Also indexed by the enum value, so the names must stay in the order of the enumerators.
    static const char* const names[] = {
        "Unknown Compiler", "Microsoft Visual C/C++",   "GCC",   "Clang", "MinGW", "Intel C/C++", "Oracle Sunpro C/C++",
        "IBM XL C/C++",     "IBM XL C/C++ for SystemZ", "HP aCC"};
    if (compilerUsed < sizeof(names) / sizeof(names[0]))
    {
        drev_printf("%s", names[compilerUsed]);
    }
}

void print_Compiler_Version_Info(const compilerVersionNumber* compilerVersionInfo)
{
    if (compilerVersionInfo != nullptr)
    {
        drev_printf("%u.%u.%u", compilerVersionInfo->major, compilerVersionInfo->minor, compilerVersionInfo->patch);
    }
}
