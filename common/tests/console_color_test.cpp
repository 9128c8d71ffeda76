/*
 * Checks which terminal kind and colour abilities are derived from TERM, COLORTERM, COLORFGBR and
 * the kernel version, and which escape sequences then reach stdout. The fixture swaps in a fake
 * kernel version source, and use() sets up one terminal at a time. The abilities are kept after
 * first use, so use() also resets them; without that, a table row would see the terminal of the
 * row before it. capture_Colors collects the bytes printed for a pair of colours.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "env_detect.h"
#include "io_utils.h"
#include "scoped_environ.h"
#include "secured_env_vars.h"

namespace
{
uint16_t fakeKernel[3] = {0, 0, 0};
// While false, the fake source reports failure, which stands for a kernel version that can't be
// read.
bool fakeKernelKnown = false;

bool fake_Kernel_Version(uint16_t version[3])
{
    if (!fakeKernelKnown)
    {
        return false;
    }
    for (int index = 0; index < 3; ++index)
    {
        version[index] = fakeKernel[index];
    }
    return true;
}

// The terminal as the environment describes it; null leaves a variable unset.
struct TerminalEnvironment
{
    const char* term;
    const char* colorTerm;
    const char* colorFgBg;
    uint16_t kernel[3]; // all zero: the kernel version is unknown
};

std::string capture_Colors(eConsoleColourCode foreground, eConsoleColourCode background)
{
    // Text still buffered from earlier output is pushed out before the capture starts, so it can't
    // mix with the sequence under test. The second flush moves the sequence itself into the
    // capture.
    fflush(stdout);
    testing::internal::CaptureStdout();
    set_Console_Foreground_Background_Colors(foreground, background);
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}
} // namespace

class ConsoleColors : public testing::Test
{
  protected:
    void SetUp() override
    {
        // The earlier source is kept so that TearDown can put it back. The tamper flag and the
        // kept abilities outlast a single test, so both are cleared before and after each one.
        previousSource_ = set_Kernel_Version_Source_For_Tests(fake_Kernel_Version);
        reset_Environment_Tamper_Flag_For_Tests();
        reset_Console_Color_Capabilities_For_Tests();
    }
    void TearDown() override
    {
        // The scoped variables go first, so abilities read after the resets below don't come from
        // this test's terminal.
        scoped_.clear();
        set_Kernel_Version_Source_For_Tests(previousSource_);
        reset_Environment_Tamper_Flag_For_Tests();
        reset_Console_Color_Capabilities_For_Tests();
    }
    // Describes the terminal and forgets the capabilities kept from an earlier one.
    void use(const TerminalEnvironment& terminal)
    {
        // The old objects are destroyed before new ones are made for the same three names, so two
        // of them don't hold one variable at the same time.
        scoped_.clear();
        scoped_.push_back(std::make_unique<ScopedVariable>("TERM", terminal.term));
        scoped_.push_back(std::make_unique<ScopedVariable>("COLORTERM", terminal.colorTerm));
        scoped_.push_back(std::make_unique<ScopedVariable>("COLORFGBR", terminal.colorFgBg));
        // Major version 0 means unknown, so the rows with an empty kernel entry make the fake
        // source fail.
        fakeKernelKnown = terminal.kernel[0] != 0;
        for (int index = 0; index < 3; ++index)
        {
            fakeKernel[index] = terminal.kernel[index];
        }
        reset_Console_Color_Capabilities_For_Tests();
    }

  private:
    kernelVersionSource previousSource_ = nullptr;
    std::vector<std::unique_ptr<ScopedVariable>> scoped_;
};

TEST_F(ConsoleColors, TerminalKindAndCapabilitiesFromEnvironment)
{
    struct Case
    {
        TerminalEnvironment terminal;
        eTerminalKind kind;
        bool palette;
        bool brightAsBold;
        bool noPaletteBackground;
    };
    // The rows fix which variable wins. TERM=linux stays a Linux console whatever the other two
    // say, and the kernel decides its palette: 3.16 has none, 3.17 has it, and an unknown version
    // counts as old. A vte or xfce4 COLORTERM outranks screen-256color, while xterm-256color
    // outranks gnome-terminal. COLORFGBR alone is enough to turn vt100 or xterm into the generic
    // colour kind.
    const Case cases[] = {
        {{nullptr, nullptr, nullptr, {}}, TERM_KIND_UNKNOWN, false, true, false},
        {{"vt100", nullptr, nullptr, {}}, TERM_KIND_UNKNOWN, false, true, false},
        {{"xterm", nullptr, nullptr, {}}, TERM_KIND_XTERM, false, false, false},
        {{"xterm-256color", "gnome-terminal", "15;0", {}}, TERM_KIND_XTERM_256COLOR, true, false, false},
        {{"screen-256color", nullptr, nullptr, {}}, TERM_KIND_OTHER_256COLOR, true, false, false},
        {{"sun-color", "truecolor", nullptr, {}}, TERM_KIND_SUN_COLOR, true, false, false},
        {{"aixterm", nullptr, nullptr, {}}, TERM_KIND_AIXTERM, false, false, false},
        {{"xterm", "gnome-terminal", nullptr, {}}, TERM_KIND_GNOME_XTERM, true, false, false},
        {{"screen", "gnome-terminal", nullptr, {}}, TERM_KIND_GNOME, false, false, false},
        {{nullptr, "gnome-terminal", nullptr, {}}, TERM_KIND_GNOME, false, false, false},
        {{"xterm", "xfce4-terminal", nullptr, {}}, TERM_KIND_VTE, true, false, false},
        {{"screen-256color", "vte-truecolor", nullptr, {}}, TERM_KIND_VTE, true, false, false},
        {{"xterm", "truecolor", nullptr, {}}, TERM_KIND_GENERIC_COLOR, false, false, false},
        {{"rxvt-color", nullptr, nullptr, {}}, TERM_KIND_GENERIC_COLOR, false, false, false},
        {{"vt100", nullptr, "15;0", {}}, TERM_KIND_GENERIC_COLOR, false, false, false},
        {{"xterm", nullptr, "15;0", {}}, TERM_KIND_GENERIC_COLOR, false, false, false},
        {{"linux", nullptr, nullptr, {}}, TERM_KIND_LINUX_CONSOLE, false, true, true},
        {{"linux", nullptr, nullptr, {2, 6, 32}}, TERM_KIND_LINUX_CONSOLE, false, true, true},
        {{"linux", nullptr, nullptr, {3, 16, 0}}, TERM_KIND_LINUX_CONSOLE, false, true, true},
        {{"linux", nullptr, nullptr, {3, 17, 0}}, TERM_KIND_LINUX_CONSOLE_256, true, true, true},
        {{"linux", nullptr, nullptr, {4, 0, 0}}, TERM_KIND_LINUX_CONSOLE_256, true, true, true},
        {{"linux", "truecolor", "15;0", {6, 1, 0}}, TERM_KIND_LINUX_CONSOLE_256, true, true, true},
    };
    for (const Case& c : cases)
    {
        use(c.terminal);
        std::string shown = std::string("TERM=") + (c.terminal.term ? c.terminal.term : "(unset)") +
                            " COLORTERM=" + (c.terminal.colorTerm ? c.terminal.colorTerm : "(unset)") +
                            " COLORFGBR=" + (c.terminal.colorFgBg ? c.terminal.colorFgBg : "(unset)") + " kernel " +
                            std::to_string(c.terminal.kernel[0]) + "." + std::to_string(c.terminal.kernel[1]);
        EXPECT_EQ(get_Terminal_Type(), c.kind) << shown;
        consoleColorCapabilities caps;
        // Filled with set bits so that a flag the call failed to write would not pass as false
        // below.
        memset(&caps, 0xFF, sizeof(caps));
        get_Console_Color_Capabilities(&caps);
        EXPECT_TRUE(caps.colorSupport) << shown;
        EXPECT_EQ(caps.palette256Support, c.palette) << shown;
        EXPECT_EQ(caps.brightAsBold, c.brightAsBold) << shown;
        EXPECT_EQ(caps.noPalette256Background, c.noPaletteBackground) << shown;
        EXPECT_FALSE(caps.trueColorSupport) << shown;
        EXPECT_FALSE(caps.blinkSupport) << shown;
    }
}

TEST_F(ConsoleColors, TamperedEnvironmentReadsNothing)
{
    {
        // LANG appears twice, and that duplicate is what marks the environment as tampered. The
        // kind is then unknown although TERM names a 256-colour terminal.
        ScopedEnviron environment({"TERM=xterm-256color", "COLORFGBR=15;0", "LANG=C", "LANG=C.UTF-8"});
        EXPECT_EQ(get_Terminal_Type(), TERM_KIND_UNKNOWN);
    }
    // use() resets the kept abilities but not the tamper flag, so even this well-formed terminal
    // stays unknown.
    use({"xterm-256color", nullptr, nullptr, {}});
    EXPECT_EQ(get_Terminal_Type(), TERM_KIND_UNKNOWN); // the tampering is remembered
}

TEST_F(ConsoleColors, EscapeSequencesByTerminalKind)
{
    // One terminal for each way of writing colours: the 256-colour palette, the plain codes with a
    // bright range, bold for bright, a palette for the foreground only, and the fallback for an
    // unknown TERM.
    const TerminalEnvironment xterm256 = {"xterm-256color", nullptr, nullptr, {}};
    const TerminalEnvironment xterm = {"xterm", nullptr, nullptr, {}};
    const TerminalEnvironment linuxOld = {"linux", nullptr, nullptr, {2, 6, 32}};
    const TerminalEnvironment linuxNew = {"linux", nullptr, nullptr, {5, 10, 0}};
    const TerminalEnvironment unknown = {"dumb", nullptr, nullptr, {}};
    // Leaves its side alone: no sequence is written for it, and a pair of these writes nothing.
    const eConsoleColourCode keep = CONSOLE_COLOUR_CURRENT;
    struct Case
    {
        const TerminalEnvironment* terminal;
        eConsoleColourCode foreground;
        eConsoleColourCode background;
        const char* expected;
    };
    // The palette form is 38;5;n or 48;5;n. The plain form adds the colour to 30 or 40, and bright
    // ones to 90 or 100, so bright red is 91. Where bright means bold, 1 comes before the colour
    // and 22 turns bold off for a normal one. The background is written before the foreground. Two
    // defaults become a single reset, and values outside the colour range, such as 200 or 18, act
    // as the default 39 or 49. The newer Linux console uses the palette only for the foreground.
    const Case cases[] = {
        {&xterm256, CONSOLE_COLOUR_RED, keep, "\033[38;5;1m"},
        {&xterm256, keep, CONSOLE_COLOUR_BRIGHT_BLUE, "\033[48;5;12m"},
        {&xterm256, CONSOLE_COLOUR_BRIGHT_WHITE, keep, "\033[38;5;15m"},
        {&xterm256, CONSOLE_COLOUR_RED, CONSOLE_COLOUR_BLUE, "\033[48;5;4m\033[38;5;1m"},
        {&xterm256, CONSOLE_COLOUR_DEFAULT, CONSOLE_COLOUR_RED, "\033[48;5;1m\033[39m"},
        {&xterm256, CONSOLE_COLOUR_DEFAULT, CONSOLE_COLOUR_DEFAULT, "\033[0m"},
        {&xterm256, keep, keep, ""},
        {&xterm, CONSOLE_COLOUR_RED, keep, "\033[31m"},
        {&xterm, CONSOLE_COLOUR_BRIGHT_RED, keep, "\033[91m"},
        {&xterm, keep, CONSOLE_COLOUR_BRIGHT_CYAN, "\033[106m"},
        {&xterm, CONSOLE_COLOUR_BLACK, CONSOLE_COLOUR_WHITE, "\033[47m\033[30m"},
        {&xterm, static_cast<eConsoleColourCode>(200), keep, "\033[39m"},
        {&xterm, keep, static_cast<eConsoleColourCode>(18), "\033[49m"},
        {&linuxOld, CONSOLE_COLOUR_BRIGHT_GREEN, keep, "\033[1;32m"},
        {&linuxOld, CONSOLE_COLOUR_GREEN, keep, "\033[22;32m"},
        {&linuxOld, keep, CONSOLE_COLOUR_BRIGHT_RED, "\033[1;41m"},
        {&linuxOld, CONSOLE_COLOUR_GREEN, CONSOLE_COLOUR_RED, "\033[22;41m\033[22;32m"},
        {&linuxOld, CONSOLE_COLOUR_DEFAULT, keep, "\033[22;39m"},
        {&linuxNew, CONSOLE_COLOUR_RED, keep, "\033[38;5;1m"},
        {&linuxNew, keep, CONSOLE_COLOUR_RED, "\033[22;41m"},
        {&linuxNew, keep, CONSOLE_COLOUR_BRIGHT_RED, "\033[1;41m"},
        {&unknown, CONSOLE_COLOUR_BRIGHT_YELLOW, keep, "\033[1;33m"},
        {&unknown, CONSOLE_COLOUR_DEFAULT, CONSOLE_COLOUR_DEFAULT, "\033[0m"},
    };
    for (const Case& c : cases)
    {
        use(*c.terminal);
        EXPECT_EQ(capture_Colors(c.foreground, c.background), c.expected)
            << "TERM=" << c.terminal->term << " fg " << c.foreground << " bg " << c.background;
    }
}

TEST_F(ConsoleColors, SingleColourLeavesTheOther)
{
    use({"xterm", nullptr, nullptr, {}});
    fflush(stdout);
    testing::internal::CaptureStdout();
    // true selects the foreground (33) and false the background (43). Each call writes only its
    // own sequence, so the output is just the two in call order.
    set_Console_Colors(true, CONSOLE_COLOUR_YELLOW);
    set_Console_Colors(false, CONSOLE_COLOUR_YELLOW);
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\033[33m\033[43m");
}

TEST_F(ConsoleColors, CapabilitiesAreKeptAfterFirstUse)
{
    use({"xterm", nullptr, nullptr, {}});
    EXPECT_EQ(capture_Colors(CONSOLE_COLOUR_RED, CONSOLE_COLOUR_CURRENT), "\033[31m");
    // Changes TERM without a reset, so the old plain sequence must still come out; only after the
    // reset does the palette form appear. This object is destroyed at the end of the test body,
    // before TearDown drops the variables that use() made.
    ScopedVariable changed("TERM", "xterm-256color");
    EXPECT_EQ(capture_Colors(CONSOLE_COLOUR_RED, CONSOLE_COLOUR_CURRENT), "\033[31m");
    reset_Console_Color_Capabilities_For_Tests();
    EXPECT_EQ(capture_Colors(CONSOLE_COLOUR_RED, CONSOLE_COLOUR_CURRENT), "\033[38;5;1m");
}

TEST_F(ConsoleColors, LinuxConsoleAsksTheRunningKernel)
{
    use({"linux", nullptr, nullptr, {}});
    // With no fake source set, the terminal check has to agree with the version that the system
    // itself reports below. TearDown puts the earlier source back.
    set_Kernel_Version_Source_For_Tests(nullptr);
    osVersionNumber running;
    memset(&running, 0, sizeof(running));
    ASSERT_EQ(get_Operating_System_Version_And_Name(&running, nullptr), SUCCESS);
    const linuxVersionNumber& kernel = running.versionType.linuxVersion;
    // The same limit as in the table above: 3.17 and later, or any higher major version, has the
    // palette. The expected kind is worked out from the running kernel, so the test holds on old
    // and new systems.
    bool newer = kernel.kernelMajor > 3 || (kernel.kernelMajor == 3 && kernel.kernelMinor > 16);
    EXPECT_EQ(get_Terminal_Type(), newer ? TERM_KIND_LINUX_CONSOLE_256 : TERM_KIND_LINUX_CONSOLE);
}
