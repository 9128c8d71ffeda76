// Build and running-system detection: what this build and machine are, the printed texts, and
// the parsing of uname, os-release and distribution-file text.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <sys/utsname.h>
#include <unistd.h>

#include "env_detect.h"
#include "secure_temp_dir_fixture.h"
#include "temp_dir.h"

namespace
{
// Returns what print writes to stdout. The first flush keeps text buffered earlier out of the
// capture, and the second pushes out text still in the stdio buffer before the capture ends.
// Captures can't be nested, so print must not start one itself.
std::string printed(const std::function<void()>& print)
{
    fflush(stdout);
    testing::internal::CaptureStdout();
    print();
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

TEST(BuildEnvironment, ThisBuild)
{
#if defined(__x86_64__)
    EXPECT_EQ(ARCH_X86_64, get_Compiled_Architecture());
#endif
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    EXPECT_EQ(ENDIAN_LITTLE, get_Compiled_Endianness());
    // The order is worked out at run time and may be remembered. The reset between the two calls
    // forces a second calculation, so both the first use and a repeated one are covered.
    EXPECT_EQ(ENDIAN_LITTLE, calculate_Endianness());
    reset_Calculated_Endianness_For_Tests();
    EXPECT_EQ(ENDIAN_LITTLE, calculate_Endianness());
#endif
    // Holds for any byte order, so it also covers builds that the block above leaves out.
    EXPECT_EQ(get_Compiled_Endianness(), calculate_Endianness());

    eCompilerKind kind = COMPILER_UNKNOWN;
    compilerVersionNumber version = {0, 0, 0};
    EXPECT_EQ(SUCCESS, get_Compiler_Info(&kind, &version));
#if defined(__clang__)
    // Clang defines __GNUC__ as well, so it has to be tested first; otherwise a Clang build would
    // be expected to report GCC.
    EXPECT_EQ(COMPILER_CLANG, kind);
    EXPECT_EQ(__clang_major__, version.major);
#elif defined(__GNUC__)
    EXPECT_EQ(COMPILER_GCC, kind);
    EXPECT_EQ(__GNUC__, version.major);
    EXPECT_EQ(__GNUC_MINOR__, version.minor);
    EXPECT_EQ(__GNUC_PATCHLEVEL__, version.patch);
#endif
    // Both outputs are optional, and leaving out both is still a success.
    EXPECT_EQ(SUCCESS, get_Compiler_Info(nullptr, nullptr));
}

TEST(BuildEnvironment, ArchitectureAndCompilerTexts)
{
    // The position in the table is the enum value, so reordering the enum breaks the test. Index
    // 12 is a second value printed as unknown, and index 13 lies past the known ones and prints
    // nothing. The comparison is exact, so a trailing newline would fail too.
    const char* architectures[] = {"Unknown Architecture",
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
                                   "Unknown Architecture",
                                   ""};
    for (uint32_t i = 0; i < sizeof(architectures) / sizeof(architectures[0]); ++i)
    {
        EXPECT_EQ(architectures[i], printed([i] { print_Architecture(static_cast<eBuildArchitecture>(i)); })) << i;
    }
    // Indexed by enum value like the architectures. Here the unknown text belongs to index 0
    // alone, and index 10 prints nothing.
    const char* compilers[] = {"Unknown Compiler",
                               "Microsoft Visual C/C++",
                               "GCC",
                               "Clang",
                               "MinGW",
                               "Intel C/C++",
                               "Oracle Sunpro C/C++",
                               "IBM XL C/C++",
                               "IBM XL C/C++ for SystemZ",
                               "HP aCC",
                               ""};
    for (uint32_t i = 0; i < sizeof(compilers) / sizeof(compilers[0]); ++i)
    {
        EXPECT_EQ(compilers[i], printed([i] { print_Compiler(static_cast<eCompilerKind>(i)); })) << i;
    }
    compilerVersionNumber version = {12, 2, 0};
    EXPECT_EQ("12.2.0", printed([&] { print_Compiler_Version_Info(&version); }));
}

TEST(BuildEnvironment, EndiannessTexts)
{
    const char* longForms[] = {"Little Endian",     "Big Endian",         "Little Endian (Word)",
                               "Big Endian (Word)", "Unknown Endianness", ""};
    const char* shortForms[] = {"LSB", "MSB", "LSW", "MSW", "???", ""};
    // Both tables have six entries, and this bound must grow with them. Index 5 is past the named
    // byte orders and prints nothing in either form.
    for (uint32_t i = 0; i < 6; ++i)
    {
        EXPECT_EQ(longForms[i], printed([i] { print_Endianness(static_cast<eByteOrder>(i), false); })) << i;
        EXPECT_EQ(shortForms[i], printed([i] { print_Endianness(static_cast<eByteOrder>(i), true); })) << i;
    }
}

TEST(RunningSystem, OsTypeAndVersionTexts)
{
    // Unlike the architecture and compiler printers, this one falls back to the unknown text for
    // index 14, past the last named system, instead of printing nothing.
    const char* types[] = {"Unknown OS", "Windows",       "Linux", "FreeBSD",     "Solaris",
                           "UEFI",       "Mac OSX",       "AIX",   "TRU64",       "OpenBSD",
                           "NetBSD",     "Dragonfly BSD", "HP UX", "VMWare ESXi", "Unknown OS"};
    for (uint32_t i = 0; i < sizeof(types) / sizeof(types[0]); ++i)
    {
        EXPECT_EQ(types[i], printed([i] { print_OS_Type(static_cast<eOSType>(i)); })) << i;
    }

    osVersionNumber version;
    memset(&version, 0, sizeof(version));
    // The identifier decides which member of versionType is printed, so each case sets the two
    // together.
    version.osVersioningIdentifier = OS_WINDOWS;
    version.versionType.windowsVersion = {10, 0, 19045};
    EXPECT_EQ("10.0.19045", printed([&] { print_OS_Version(&version); }));
    version.osVersioningIdentifier = OS_LINUX;
    // The fourth number is the build and is joined with a dash, as in a kernel release string.
    version.versionType.linuxVersion = {5, 15, 0, 91};
    EXPECT_EQ("5.15.0-91", printed([&] { print_OS_Version(&version); }));
    version.osVersioningIdentifier = OS_SOLARIS;
    // The Solaris numbers come first in the struct and the SunOS numbers last, but the SunOS part
    // is printed first. With the Solaris numbers at 0 their part is left out, giving "5.11.0";
    // with 11, 4, 0 it follows after a dash.
    version.versionType.solarisVersion = {0, 0, 0, 5, 11, 0};
    EXPECT_EQ("5.11.0", printed([&] { print_OS_Version(&version); }));
    version.versionType.solarisVersion = {11, 4, 0, 5, 11, 0};
    EXPECT_EQ("5.11.0-11.4.0", printed([&] { print_OS_Version(&version); }));
    for (eOSType twoNumbers : {OS_FREEBSD, OS_UEFI, OS_AIX, OS_TRU64, OS_OPENBSD, OS_DRAGONFLYBSD, OS_HPUX})
    {
        memset(&version.versionType, 0, sizeof(version.versionType));
        version.osVersioningIdentifier = twoNumbers;
        // The third number is set to 7 so that the test would notice if it were printed; these
        // systems show only major and minor.
        version.versionType.genericVersion = {13, 2, 7};
        EXPECT_EQ("13.2", printed([&] { print_OS_Version(&version); })) << twoNumbers;
    }
    for (eOSType threeNumbers : {OS_MACOSX, OS_NETBSD, OS_ESXI})
    {
        version.osVersioningIdentifier = threeNumbers;
        version.versionType.genericVersion = {7, 0, 3};
        EXPECT_EQ("7.0.3", printed([&] { print_OS_Version(&version); })) << threeNumbers;
    }
    version.osVersioningIdentifier = OS_UNKNOWN;
    EXPECT_EQ("Unknown OS Version", printed([&] { print_OS_Version(&version); }));
}

// The parser skips the prefix, then reads up to count numbers split by the delimiters. Text that
// ends early is a success and leaves the rest at 0, so "6.1.0" fills three of four. A wrong
// character fails only while more numbers are wanted: "6.1.0+" fails for four and passes for
// three. Text without digits also succeeds, so true does not mean that a number was found.
TEST(RunningSystem, VersionNumbersFromUnameText)
{
    struct Case
    {
        const char* text;
        const char* prefix;
        const char* delimiters;
        size_t count;
        // On failure the numbers read before the bad character are still expected, as in "4.2x"
        // giving 4 and 2.
        bool expected;
        uint16_t numbers[4];
    } cases[] = {
        {"5.15.0-91-generic", nullptr, ".-", 4, true, {5, 15, 0, 91}},
        {"6.1.0", nullptr, ".-", 4, true, {6, 1, 0, 0}},
        {"6.1.0+", nullptr, ".-", 4, false, {6, 1, 0, 0}},
        {"6.1.0+", nullptr, ".-", 3, true, {6, 1, 0, 0}}, // the rest after the last number is not looked at
        {"4.2x", nullptr, ".", 3, false, {4, 2, 0, 0}},
        {"13.2-RELEASE", nullptr, ".-", 2, true, {13, 2, 0, 0}},
        {"V5.1", "V", ".", 2, true, {5, 1, 0, 0}},
        {"B.11.31", "B.", ".", 2, true, {11, 31, 0, 0}},
        {"B", "B.", ".", 2, true, {0, 0, 0, 0}}, // a prefix longer than the text stops at its end
        {"generic", nullptr, ".", 3, true, {0, 0, 0, 0}},
        {"", nullptr, ".", 3, true, {0, 0, 0, 0}},
        {"65535.1", nullptr, ".", 2, true, {65535, 1, 0, 0}},
    };
    for (const Case& c : cases)
    {
        // Starts at 0 so that places the parser does not fill compare equal to the zeros in the
        // table.
        uint16_t numbers[4] = {0, 0, 0, 0};
        EXPECT_EQ(c.expected, get_Version_From_Uname_Str(c.text, c.prefix, c.delimiters, numbers, c.count)) << c.text;
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_EQ(c.numbers[i], numbers[i]) << c.text << " number " << i;
        }
    }

    uint16_t numbers[3] = {0, 0, 0};
    // 70000 is a valid number but exceeds the 65535 that a uint16_t holds; the second text is too
    // long even for the widest integer type. Both must be reported in the same way.
    for (const char* tooLarge : {"5.70000.1", "99999999999999999999999.1"})
    {
        // Library calls do not clear errno on success, so an ERANGE left from the previous round
        // would make the check below pass without reason.
        errno = 0;
        EXPECT_FALSE(get_Version_From_Uname_Str(tooLarge, nullptr, ".", numbers, 3)) << tooLarge;
        EXPECT_EQ(ERANGE, errno) << tooLarge;
    }
    EXPECT_FALSE(get_Version_From_Uname_Str(nullptr, nullptr, ".", numbers, 3));
    EXPECT_FALSE(get_Version_From_Uname_Str("1.2", nullptr, nullptr, numbers, 3));
    EXPECT_FALSE(get_Version_From_Uname_Str("1.2", nullptr, ".", nullptr, 3));
    // All pointers are valid here, so the refusal is due to the count of 0 alone.
    EXPECT_FALSE(get_Version_From_Uname_Str("1.2", nullptr, ".", numbers, 0));
}

// Each system takes its numbers from different texts. AIX has the major number in version and the
// minor in release, so "2" and "7" give 7.2. For Darwin the name is looked up from the kernel's
// major number: 15 is OS X 10.11 and 8 is 10.4. A kernel without a known name, such as 22, still
// succeeds and keeps its numbers.
TEST(RunningSystem, OtherSystemsFromUnameTexts)
{
    struct Case
    {
        const char* sysname;
        const char* release;
        const char* version;
        eReturnValues result;
        eOSType type;
        uint16_t numbers[3];
        const char* name;
    } cases[] = {
        {"FreeBSD", "13.2-RELEASE", "FreeBSD 13.2", SUCCESS, OS_FREEBSD, {13, 2, 0}, "FreeBSD 13.2"},
        {"FreeBSD", "70000.1", "", FAILURE, OS_FREEBSD, {0, 0, 0}, "Unknown FreeBSD OS Version"},
        {"Darwin", "15.6.0", "", SUCCESS, OS_MACOSX, {15, 6, 0}, "OS X 10.11 El Capitan"},
        {"Darwin", "8.11.1", "", SUCCESS, OS_MACOSX, {8, 11, 1}, "Mac OS X 10.4 Tiger"},
        {"Darwin", "5.1.0", "", SUCCESS, OS_MACOSX, {5, 1, 0}, "Mac OS X 10.1 Puma"},
        {"Darwin", "12.0.0", "", SUCCESS, OS_MACOSX, {12, 0, 0}, "OS X 10.8 Mountain Lion"},
        {"Darwin", "22.1.0", "", SUCCESS, OS_MACOSX, {22, 1, 0}, "Unknown Mac OS X Version"},
        {"AIX", "2", "7", SUCCESS, OS_AIX, {7, 2, 0}, "AIX 7.2"},
        {"OpenBSD", "7.3", "GENERIC.MP#1263", SUCCESS, OS_OPENBSD, {7, 3, 0}, "OpenBSD 7.3"},
        {"DragonFly", "6.4-RELEASE", "", SUCCESS, OS_DRAGONFLYBSD, {6, 4, 0}, "Dragonfly BSD 6.4"},
        {"DragonFly", "6x4", "", FAILURE, OS_DRAGONFLYBSD, {0, 0, 0}, "Unknown Dragonfly BSD Version"},
        {"NetBSD", "9.3", "", SUCCESS, OS_NETBSD, {9, 3, 0}, "NetBSD 9.3"},
        {"NetBSD", "9_3", "", FAILURE, OS_NETBSD, {0, 0, 0}, "Unknown NetBSD Version"},
        {"OSF1", "V5.1", "", SUCCESS, OS_TRU64, {5, 1, 0}, "Tru64 V5.1"},
        {"HP-UX", "B.11.31", "", SUCCESS, OS_HPUX, {11, 31, 0}, "HP-UX 11.31"},
        {"HP-UX", "B.11,31", "", FAILURE, OS_HPUX, {0, 0, 0}, "Unknown HP-UX Version"},
        {"VMkernel", "7.0.3", "", SUCCESS, OS_ESXI, {7, 0, 3}, "ESXi 7.0.3"},
    };
    for (const Case& c : cases)
    {
        // Left uninitialised, so the type and numbers compared below must come from the call, also
        // when it fails.
        osVersionNumber version;
        char name[OS_NAME_SIZE] = "unchanged";
        EXPECT_EQ(c.result, get_OS_Version_And_Name_From_Uname_Texts(c.sysname, c.release, c.version, &version, name))
            << c.sysname << " " << c.release;
        // The type is expected even on failure, since the system was recognised and only its
        // release text could not be read.
        EXPECT_EQ(c.type, version.osVersioningIdentifier) << c.sysname;
        // After a failure the numbers must be 0, not half read: "6x4" begins with a readable 6,
        // yet 0 is expected.
        EXPECT_EQ(c.numbers[0], version.versionType.genericVersion.major) << c.sysname << " " << c.release;
        EXPECT_EQ(c.numbers[1], version.versionType.genericVersion.minor) << c.sysname << " " << c.release;
        EXPECT_EQ(c.numbers[2], version.versionType.genericVersion.revision) << c.sysname << " " << c.release;
        EXPECT_STREQ(c.name, name) << c.sysname << " " << c.release;
    }

    osVersionNumber version;
    char name[OS_NAME_SIZE] = "unchanged";
    // SunOS numbers come from the release and Solaris numbers from the version text. Only the
    // first three parts of "11.4.0.15.0" are stored as numbers, while the name keeps the text
    // whole.
    EXPECT_EQ(SUCCESS, get_OS_Version_And_Name_From_Uname_Texts("SunOS", "5.11", "11.4.0.15.0", &version, name));
    EXPECT_EQ(OS_SOLARIS, version.osVersioningIdentifier);
    // A reference into version, so its contents change with the next call that fills the struct.
    const solarisVersionNumber& solaris = version.versionType.solarisVersion;
    EXPECT_EQ(5, solaris.sunOSMajor);
    EXPECT_EQ(11, solaris.sunOSMinor);
    EXPECT_EQ(0, solaris.sunOSRevision);
    EXPECT_EQ(11, solaris.solarisMajor);
    EXPECT_EQ(4, solaris.solarisMinor);
    EXPECT_EQ(0, solaris.solarisRevision);
    EXPECT_STREQ("Solaris 11.4.0.15.0", name);
    // A version text that does not start with a digit leaves the Solaris numbers at 0.
    EXPECT_EQ(SUCCESS, get_OS_Version_And_Name_From_Uname_Texts("SunOS", "5.10", "Generic_147148-26", &version, name));
    EXPECT_EQ(0, version.versionType.solarisVersion.solarisMajor);
    EXPECT_EQ(10, version.versionType.solarisVersion.sunOSMinor);
    EXPECT_STREQ("Solaris Generic_147148-26", name);

    // A system that is not recognised has its own result, distinct from FAILURE for a known system
    // with unreadable numbers.
    EXPECT_EQ(NOT_SUPPORTED, get_OS_Version_And_Name_From_Uname_Texts("Plan9", "4", "", &version, name));
    // Without a name buffer only the numbers are filled.
    EXPECT_EQ(SUCCESS, get_OS_Version_And_Name_From_Uname_Texts("FreeBSD", "14.0", "", &version, nullptr));
    EXPECT_EQ(14, version.versionType.genericVersion.major);
    EXPECT_EQ(BAD_PARAMETER, get_OS_Version_And_Name_From_Uname_Texts("Linux", "6.1.0", "", nullptr, name));
}

// The system name is matched without regard to case. "6.1.0+" can't be parsed as four numbers, as
// the parser test shows, but must succeed here with build 0, so three numbers are enough. In the
// WSL2 release the fourth number follows a dot instead of a dash. A number beyond 16 bits fails
// and leaves all four at 0.
TEST(RunningSystem, LinuxKernelNumbersFromUnameTexts)
{
    struct Case
    {
        const char* sysname;
        const char* release;
        eReturnValues result;
        uint16_t numbers[4];
    } cases[] = {
        {"Linux", "5.15.0-91-generic", SUCCESS, {5, 15, 0, 91}},
        {"Linux", "6.1.0", SUCCESS, {6, 1, 0, 0}},
        {"linux", "6.1.0+", SUCCESS, {6, 1, 0, 0}},
        {"LINUX", "5.15.90.1-microsoft-standard-WSL2", SUCCESS, {5, 15, 90, 1}},
        {"Linux", "5.70000.1", FAILURE, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        osVersionNumber version;
        EXPECT_EQ(c.result, get_OS_Version_And_Name_From_Uname_Texts(c.sysname, c.release, "#1 SMP", &version, nullptr))
            << c.release;
        EXPECT_EQ(OS_LINUX, version.osVersioningIdentifier);
        const linuxVersionNumber& linuxVersion = version.versionType.linuxVersion;
        EXPECT_EQ(c.numbers[0], linuxVersion.kernelMajor) << c.release;
        EXPECT_EQ(c.numbers[1], linuxVersion.kernelMinor) << c.release;
        EXPECT_EQ(c.numbers[2], linuxVersion.kernelRevision) << c.release;
        EXPECT_EQ(c.numbers[3], linuxVersion.kernelBuild) << c.release;
    }
}

TEST(RunningSystem, ThisMachine)
{
    struct utsname self;
    ASSERT_EQ(0, uname(&self));
    // The rest of the test assumes Linux and stops here on any other system.
    ASSERT_STREQ("Linux", self.sysname);
    uint16_t expected[4] = {0, 0, 0, 0};
    // Tries four numbers and falls back to three, for releases such as "6.1.0+" that have other
    // text where the build number would be.
    if (!get_Version_From_Uname_Str(self.release, nullptr, ".-", expected, 4))
    {
        // The failed attempt may have stored some numbers already, so they are cleared before the
        // second one.
        memset(expected, 0, sizeof(expected));
        ASSERT_TRUE(get_Version_From_Uname_Str(self.release, nullptr, ".-", expected, 3));
    }

    osVersionNumber version;
    char name[OS_NAME_SIZE] = {0};
    EXPECT_EQ(SUCCESS, get_Operating_System_Version_And_Name(&version, name));
    EXPECT_EQ(OS_LINUX, version.osVersioningIdentifier);
    EXPECT_EQ(expected[0], version.versionType.linuxVersion.kernelMajor);
    EXPECT_EQ(expected[1], version.versionType.linuxVersion.kernelMinor);
    EXPECT_EQ(expected[2], version.versionType.linuxVersion.kernelRevision);
    EXPECT_EQ(expected[3], version.versionType.linuxVersion.kernelBuild);
    EXPECT_GT(strlen(name), 0u);

    // With an os-release file, the name is its PRETTY_NAME.
    std::ifstream osRelease("/etc/os-release");
    if (!osRelease)
    {
        // A successful open clears the error state left by the first attempt, so the test of the
        // stream below answers for whichever file was opened.
        osRelease.open("/usr/lib/os-release");
    }
    if (osRelease)
    {
        std::stringstream content;
        content << osRelease.rdbuf();
        char pretty[OS_NAME_SIZE] = {0};
        // Without a PRETTY_NAME entry the name comes from another source, so there is nothing to
        // compare it with.
        if (parse_OS_Release_Pretty_Name(content.str().c_str(), pretty, sizeof(pretty)))
        {
            EXPECT_STREQ(pretty, name);
        }
    }

    EXPECT_EQ(SUCCESS, get_Operating_System_Version_And_Name(&version, nullptr));
    EXPECT_EQ(BAD_PARAMETER, get_Operating_System_Version_And_Name(nullptr, name));
    // Either the real or the effective user being root counts as elevated, so a process that has
    // lowered only its effective user still does.
    EXPECT_EQ(getuid() == 0 || geteuid() == 0, is_Running_Elevated());
}

// The key must start the line and be followed directly by '=', so the indented entry and
// PRETTY_NAME_X do not match. The first match wins. Quotes and a carriage return are removed, and
// a missing closing quote is accepted. An empty value counts as found and empties the name, while
// a missing key leaves the buffer as it was.
TEST(RunningSystem, PrettyNameFromOsRelease)
{
    struct Case
    {
        const char* content;
        bool found;
        const char* name;
    } cases[] = {
        {"NAME=\"Example\"\nPRETTY_NAME=\"Example Linux 1.0\"\nID=example\n", true, "Example Linux 1.0"},
        {"PRETTY_NAME='Single Quoted'\n", true, "Single Quoted"},
        {"PRETTY_NAME=Unquoted", true, "Unquoted"},
        {"PRETTY_NAME=\"Windows Line\"\r\n", true, "Windows Line"},
        {"PRETTY_NAME=\"Unclosed\n", true, "Unclosed"},
        {"PRETTY_NAME=\n", true, ""},
        {"PRETTY_NAME=\"\"\n", true, ""},
        {"PRETTY_NAME=\"First\"\nPRETTY_NAME=\"Second\"\n", true, "First"},
        {"NAME=x\n PRETTY_NAME=\"Indented\"\nPRETTY_NAME_X=\"Other key\"\n", false, "unchanged"},
        {"", false, "unchanged"},
    };
    for (const Case& c : cases)
    {
        char name[OS_NAME_SIZE] = "unchanged";
        EXPECT_EQ(c.found, parse_OS_Release_Pretty_Name(c.content, name, sizeof(name))) << c.content;
        EXPECT_STREQ(c.name, name) << c.content;
    }
    // Six bytes hold five characters and the terminator, so "Long Name" is cut to "Long ". Cutting
    // still counts as found.
    char small[6] = {0};
    EXPECT_TRUE(parse_OS_Release_Pretty_Name("PRETTY_NAME=\"Long Name\"", small, sizeof(small)));
    EXPECT_STREQ("Long ", small);
    EXPECT_FALSE(parse_OS_Release_Pretty_Name(nullptr, small, sizeof(small)));
}

// Runs the search for distribution files on a directory filled by each test instead of the real
// system one.
class DistributionFiles : public SecureTempDirFixture<>
{
  protected:
    // Returns the buffer and stores the call's answer in found_, so found_ is meaningful only
    // after this has run. The buffer starts as "unchanged" to show whether the search wrote to it.
    std::string name_From_Directory()
    {
        char name[OS_NAME_SIZE] = "unchanged";
        found_ = get_Linux_Info_From_Distribution_Files_In(dir_->path().c_str(), name, sizeof(name));
        return name;
    }

    bool found_ = false;
};

// Among the release files the first by name wins, so alpha comes before zeta although it was
// written later. aaa-release would sort ahead of both but is a directory and is passed over. Tabs
// and newlines each become one space, which explains the space at the end of the expected name.
TEST_F(DistributionFiles, ReleaseFileOtherThanLsbComesFirst)
{
    dir_->write_File("lsb-release", "DISTRIB_ID=Lsb\n");
    dir_->write_File("debian_version", "12.4\n");
    dir_->write_File("zeta-release", "Zeta Linux\n");
    dir_->write_File("alpha-release", "Alpha Linux 2\tfinal\n");
    dir_->make_Dir("aaa-release"); // not a regular file
    EXPECT_EQ("Alpha Linux 2 final ", name_From_Directory());
    EXPECT_TRUE(found_);
}

// Each removal uncovers the next choice: first debian_version, then lsb-release, then nothing.
// notes.txt matches neither naming pattern, so the buffer stays untouched and the search reports
// no result.
TEST_F(DistributionFiles, VersionFileThenLsbRelease)
{
    dir_->write_File("lsb-release", "DISTRIB_ID=Lsb\n");
    dir_->write_File("debian_version", "12.4\n");
    EXPECT_EQ("12.4 ", name_From_Directory());
    EXPECT_TRUE(found_);

    // The file must really be gone, or the following checks would only see the earlier choice
    // again.
    ASSERT_EQ(0, unlink(dir_->file("debian_version").c_str()));
    EXPECT_EQ("DISTRIB_ID=Lsb ", name_From_Directory());
    EXPECT_TRUE(found_);

    ASSERT_EQ(0, unlink(dir_->file("lsb-release").c_str()));
    dir_->write_File("notes.txt", "nothing to see");
    EXPECT_EQ("unchanged", name_From_Directory());
    EXPECT_FALSE(found_);
}

// The link's own name carries the -release ending while its target is called real.txt, so the name
// in the directory decides. The 600 characters are more than the buffer takes, and the result
// keeps OS_NAME_SIZE - 1 of them plus the terminator.
TEST_F(DistributionFiles, LinkedReleaseFileCountsAndLongContentIsCut)
{
    std::string target = dir_->write_File("real.txt", std::string(600, 'n'));
    dir_->make_Symlink("linked-release", target);
    EXPECT_EQ(std::string(OS_NAME_SIZE - 1, 'n'), name_From_Directory());
    EXPECT_TRUE(found_);
}

TEST_F(DistributionFiles, FilesInAnInsecureDirectoryAreNotRead)
{
    // Mode 0777 makes the directory fail the ownership and permission check. The file inside has a
    // matching name, so only that check can keep it from being read.
    std::string open = dir_->make_Dir("open", 0777);
    ASSERT_FALSE(open.empty());
    dir_->write_File("open/evil-release", "Evil Linux\n");
    char name[OS_NAME_SIZE] = "unchanged";
    // Flushed first so that earlier buffered output can't land in front of the warning, which is
    // expected at position 0.
    fflush(stdout);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(get_Linux_Info_From_Distribution_Files_In(open.c_str(), name, sizeof(name)));
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_STREQ("unchanged", name);
    // Position 0 means the output begins with the warning; the details printed after it are not
    // compared.
    EXPECT_EQ(0u, out.find("Insecure path detected: ")) << out;
}
} // namespace
