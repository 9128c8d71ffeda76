/*
 * Works out what colours the terminal can show and emits the matching escape sequences.
 * Environment variables, and on a Linux console the kernel version, select a terminal kind, which
 * is then mapped to a set of capability flags. The first colour change runs this detection and
 * keeps the flags for the process, so later changes of the environment have no effect until the
 * test reset is called. Two mutexes guard the shared state, one for the replaceable kernel version
 * source and one for the kept flags.
 */
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "env_detect.h"
#include "io_utils.h"
#include "memory_safety.h"
#include "output_sink.h"
#include "secured_env_vars.h"

// Default version source. It writes version only when it returns true, so the caller must not use
// the array after false.
static bool running_Kernel_Version(uint16_t version[3])
{
    osVersionNumber running;
    memset(&running, 0, sizeof(running));
    if (get_Operating_System_Version_And_Name(&running, nullptr) != SUCCESS ||
        running.osVersioningIdentifier != OS_LINUX)
    {
        return false;
    }
    version[0] = running.versionType.linuxVersion.kernelMajor;
    version[1] = running.versionType.linuxVersion.kernelMinor;
    version[2] = running.versionType.linuxVersion.kernelRevision;
    return true;
}

static std::mutex kernelSourceMutex;
static kernelVersionSource kernelSource = running_Kernel_Version;

// A null source puts the default back. The previous source is returned so that a test can restore
// it. Flags that are already kept do not change, so a test that sets colours must also reset the
// capabilities.
kernelVersionSource set_Kernel_Version_Source_For_Tests(kernelVersionSource source)
{
    std::lock_guard<std::mutex> lock(kernelSourceMutex);
    kernelVersionSource previous = kernelSource;
    kernelSource = source != nullptr ? source : running_Kernel_Version;
    return previous;
}

// Kernels after 3.16 (kernel major and minor number) get the 256-colour Linux console kind.
static eTerminalKind linux_Console_Kind(void)
{
    kernelVersionSource source = nullptr;
    {
        std::lock_guard<std::mutex> lock(kernelSourceMutex);
        // Only the pointer is copied under the lock. The source runs after the lock is released,
        // so it may itself call the setter without deadlock.
        source = kernelSource;
    }
    uint16_t version[3] = {0, 0, 0};
    if (!source(version))
    {
        return TERM_KIND_LINUX_CONSOLE;
    }
    // The minor number counts only for major 3: 3.16 stays with the plain console, while 3.17 and
    // 4.0 get the 256-colour kind.
    if (version[0] > 3 || (version[0] == 3 && version[1] > 16))
    {
        return TERM_KIND_LINUX_CONSOLE_256;
    }
    return TERM_KIND_LINUX_CONSOLE;
}

// A refused read (tampered environment) counts as an absent variable.
static char* read_Variable(const char* name)
{
    // The caller owns a non-null result and must release it with safe_Free.
    char* value = nullptr;
    if (get_Environment_Variable(name, &value) != ENV_VAR_FOUND)
    {
        safe_Free(&value);
    }
    return value;
}

// Reads the variables in order of weight, TERM first. A TERM value that names one exact terminal
// settles the kind and the later variables are not read. A vaguer value gives only a provisional
// kind, which a later variable may replace and which stands if none is set.
eTerminalKind get_Terminal_Type(void)
{
    eTerminalKind kind = TERM_KIND_UNKNOWN;
    bool settled = false;

    char* term = read_Variable("TERM");
    if (term != nullptr)
    {
        if (strcmp(term, "xterm-256color") == 0)
        {
            kind = TERM_KIND_XTERM_256COLOR;
            settled = true;
        }
        else if (strcmp(term, "aixterm") == 0)
        {
            kind = TERM_KIND_AIXTERM;
            settled = true;
        }
        else if (strcmp(term, "sun-color") == 0)
        {
            kind = TERM_KIND_SUN_COLOR;
            settled = true;
        }
        else if (strcmp(term, "xterm") == 0)
        {
            kind = TERM_KIND_XTERM; // COLORTERM may still tell a GNOME terminal
        }
        else if (strcmp(term, "linux") == 0)
        {
            kind = linux_Console_Kind();
            settled = true;
        }
        else if (strstr(term, "256color") != nullptr)
        {
            // This test must come before the plain "color" one, since each name containing
            // "256color" also contains "color". For example, "screen-256color" ends here.
            kind = TERM_KIND_OTHER_256COLOR;
        }
        else if (strstr(term, "color") != nullptr)
        {
            kind = TERM_KIND_GENERIC_COLOR;
        }
        safe_Free(&term);
    }

    if (!settled)
    {
        char* colorTerm = read_Variable("COLORTERM");
        if (colorTerm != nullptr)
        {
            if (strcmp(colorTerm, "gnome-terminal") == 0)
            {
                // Both names together give the more exact kind: TERM "xterm" with this value is
                // the GNOME xterm kind, which has the 256-colour palette, while the value without
                // it is the plain GNOME kind, which has not.
                kind = kind == TERM_KIND_XTERM ? TERM_KIND_GNOME_XTERM : TERM_KIND_GNOME;
                settled = true;
            }
            else if (strstr(colorTerm, "truecolor") == nullptr || strncmp(colorTerm, "vte", 3) == 0)
            {
                kind = TERM_KIND_VTE;
                settled = true;
            }
            else
            {
                kind = TERM_KIND_GENERIC_COLOR;
            }
            safe_Free(&colorTerm);
        }
    }

    if (!settled)
    {
        char* colorFgBg = read_Variable("COLORFGBR");
        if (colorFgBg != nullptr)
        {
            kind = TERM_KIND_GENERIC_COLOR;
            safe_Free(&colorFgBg);
        }
    }
    return kind;
}

void get_Console_Color_Capabilities(consoleColorCapabilities* caps)
{
    if (caps == nullptr)
    {
        return;
    }
    memset(caps, 0, sizeof(*caps));
    eTerminalKind kind = get_Terminal_Type();
    // Relies on the numeric order of the enumerators. A kind valued above
    // TERM_KIND_LINUX_CONSOLE_256 leaves with every flag cleared, which means no colour output at
    // all, so a new colour-capable kind must not be placed after it.
    if (kind > TERM_KIND_LINUX_CONSOLE_256)
    {
        return;
    }
    caps->colorSupport = true;
    switch (kind)
    {
    case TERM_KIND_UNKNOWN:
        caps->brightAsBold = true;
        break;
    case TERM_KIND_XTERM_256COLOR:
    case TERM_KIND_OTHER_256COLOR:
    case TERM_KIND_SUN_COLOR:
    case TERM_KIND_GNOME_XTERM:
    case TERM_KIND_VTE:
        caps->palette256Support = true;
        break;
    case TERM_KIND_LINUX_CONSOLE_256:
        caps->palette256Support = true;
        caps->brightAsBold = true;
        // The palette is used for the foreground only on this kind; backgrounds go through the
        // bold or plain codes.
        caps->noPalette256Background = true;
        break;
    case TERM_KIND_LINUX_CONSOLE:
        caps->brightAsBold = true;
        caps->noPalette256Background = true;
        break;
    case TERM_KIND_XTERM:
    case TERM_KIND_AIXTERM:
    case TERM_KIND_GNOME:
    case TERM_KIND_GENERIC_COLOR:
        break;
    }
}

static std::mutex capabilitiesMutex;
static bool capabilitiesKnown = false;
static consoleColorCapabilities keptCapabilities;

void reset_Console_Color_Capabilities_For_Tests(void)
{
    std::lock_guard<std::mutex> lock(capabilitiesMutex);
    capabilitiesKnown = false;
    memset(&keptCapabilities, 0, sizeof(keptCapabilities));
}

static consoleColorCapabilities kept_Capabilities(void)
{
    // The lock is held during the whole detection, so concurrent first callers share one result.
    // Detection takes kernelSourceMutex inside this lock, so code holding that mutex must not call
    // in here. The flags are returned as a copy, which can be read without the lock.
    std::lock_guard<std::mutex> lock(capabilitiesMutex);
    if (!capabilitiesKnown)
    {
        get_Console_Color_Capabilities(&keptCapabilities);
        capabilitiesKnown = true;
    }
    return keptCapabilities;
}

// Select-graphic-rendition codes: 30-37 / 90-97 foreground, 40-47 / 100-107 background,
// 39 / 49 the default.
static unsigned foreground_Code(eConsoleColourCode colour)
{
    if (colour >= CONSOLE_COLOUR_BLACK && colour <= CONSOLE_COLOUR_WHITE)
    {
        return 30U + (colour - CONSOLE_COLOUR_BLACK);
    }
    if (colour >= CONSOLE_COLOUR_BRIGHT_BLACK && colour <= CONSOLE_COLOUR_BRIGHT_WHITE)
    {
        return 90U + (colour - CONSOLE_COLOUR_BRIGHT_BLACK);
    }
    // Everything outside the two ranges ends here, so callers must sort out CONSOLE_COLOUR_CURRENT
    // beforehand or it would act as the default colour.
    return 39U;
}

static unsigned background_Code(eConsoleColourCode colour)
{
    // Each background code lies 10 above its foreground code: 37 gives 47, 97 gives 107 and the
    // default 39 gives 49.
    return foreground_Code(colour) + 10U;
}

// On bright-as-bold terminals a normal colour switches bold off with 22 (normal intensity)
// rather than 0, which would also reset the other colour.
void set_Console_Foreground_Background_Colors(eConsoleColourCode foreground, eConsoleColourCode background)
{
    consoleColorCapabilities caps = kept_Capabilities();
    if (!caps.colorSupport || (foreground == CONSOLE_COLOUR_CURRENT && background == CONSOLE_COLOUR_CURRENT))
    {
        return;
    }
    // Code 0 resets both colours and the bold state in one sequence. It is used only when both
    // sides go to default, because it would otherwise wipe a colour the caller wants to keep.
    if (foreground == CONSOLE_COLOUR_DEFAULT && background == CONSOLE_COLOUR_DEFAULT)
    {
        drev_printf("\033[0m");
        return;
    }
    if (background != CONSOLE_COLOUR_CURRENT)
    {
        unsigned code = background_Code(background);
        // The default has no palette index and must keep its own code; 49 - 40 would select
        // palette entry 9, a real colour.
        if (code != 49U && caps.palette256Support && !caps.noPalette256Background)
        {
            // Palette entries 0-7 are the normal colours and 8-15 the bright ones, so 47 gives 7,
            // 100 gives 8 and 107 gives 15.
            drev_printf("\033[48;5;%um", code >= 100U ? code - 92U : code - 40U);
        }
        else if (caps.brightAsBold && code > 99U)
        {
            drev_printf("\033[1;%um", code - 60U);
        }
        else if (caps.brightAsBold)
        {
            drev_printf("\033[22;%um", code);
        }
        else
        {
            drev_printf("\033[%um", code);
        }
    }
    if (foreground != CONSOLE_COLOUR_CURRENT)
    {
        unsigned code = foreground_Code(foreground);
        // The same mapping with foreground numbers: 37 gives 7, 90 gives 8 and 97 gives 15, while
        // the default 39 stays outside the palette.
        if (code != 39U && caps.palette256Support)
        {
            drev_printf("\033[38;5;%um", code >= 90U ? code - 82U : code - 30U);
        }
        else if (caps.brightAsBold && code > 89U)
        {
            // Bold plus the normal code stands in for the bright colour: 91 becomes "1;31".
            drev_printf("\033[1;%um", code - 60U);
        }
        else if (caps.brightAsBold)
        {
            drev_printf("\033[22;%um", code);
        }
        else
        {
            drev_printf("\033[%um", code);
        }
    }
}

void set_Console_Colors(bool foreground, eConsoleColourCode colour)
{
    if (foreground)
    {
        set_Console_Foreground_Background_Colors(colour, CONSOLE_COLOUR_CURRENT);
    }
    else
    {
        set_Console_Foreground_Background_Colors(CONSOLE_COLOUR_CURRENT, colour);
    }
}
