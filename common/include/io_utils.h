#pragma once
// Console and text helpers of the drive library: hexadecimal dumps of data buffers, allocating
// formatted print, checked parsing of typed numbers with units, and console colours.
#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "return_codes.h"

// ---- Data dumps (io_utils_dump.cpp) ----

// Hexadecimal dump with a column header and line offsets; showPrint adds the character column.
// The caller passes at least length bytes (a null buffer only with length 0).
void print_Data_Buffer(const uint8_t* dataBuffer, uint32_t bufferLen, bool showPrint);
// The same bytes without header, offsets or character column.
void print_Pipe_Data(const uint8_t* dataBuffer, uint32_t bufferLen);

// ---- Allocating formatted print (io_utils_print.cpp) ----
// glibc declares asprintf / vasprintf itself, so the library's pair carries its own names.
// Both return the number of characters (without the terminator) and a new text that the caller
// frees, or -1 with *str set to null on any failure.
int drev_vasprintf(char** str, const char* format, va_list args) __attribute__((format(printf, 2, 0)));
int drev_asprintf(char** str, const char* format, ...) __attribute__((format(printf, 2, 3)));

// ---- Typed number input (io_utils_input.cpp) ----

// Which unit texts may follow a number. The whole rest of the text must equal one of them.
enum eInputUnitKind : int
{
    INPUT_UNIT_NONE = 0,
    INPUT_UNIT_DATA_SIZE = 1,   // B KB KiB MB MiB GB GiB TB TiB BLOCKS SECTORS
    INPUT_UNIT_SECTOR_KIND = 2, // l p logical physical
    INPUT_UNIT_TIME = 3,        // ns us ms s m h
    INPUT_UNIT_POWER = 4,       // w mw
    INPUT_UNIT_VOLTAGE = 5,     // v mv
    INPUT_UNIT_CURRENT = 6,     // a ma
    INPUT_UNIT_TEMPERATURE = 7, // c f k
};

// True when unit is one of the texts allowed for the kind (false for null).
bool is_Allowed_Unit_For_Get_And_Validate_Input(const char* unit, eInputUnitKind unitType);

// Every parser takes the text, an optional end pointer, the unit kind and the result, and
// returns true when the text is valid. Integers are decimal, or hexadecimal when any of the
// characters A-F, a-f, 'x' or 'h' appears ("FF", "0xFF", "FFh"). With an end pointer, a number
// may be followed by a unit of the kind; the end pointer then points at the unit. Only the
// signed parsers accept a leading '-' or '+'. Null text or result gives false.
bool get_And_Validate_Integer_Input_ULL(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                        uint64_t* outputInteger);
bool get_And_Validate_Integer_Input_UL(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                       unsigned long* outputInteger);
bool get_And_Validate_Integer_Input_LL(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                       int64_t* outputInteger);
bool get_And_Validate_Integer_Input_L(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                      long* outputInteger);

// Fixed-width forms. A value out of range gives false with errno ERANGE; the UI, US, UC, I, C,
// Uint32, Uint16, Uint8 and Int32 forms then store the nearest limit, the S, Int16 and Int8
// forms store nothing. Uint64 and Uint32 store the parsed value even when the text is invalid;
// every other form stores only a valid, in-range value.
bool get_And_Validate_Integer_Input_UI(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                       uint32_t* outputInteger);
bool get_And_Validate_Integer_Input_US(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                       uint16_t* outputInteger);
bool get_And_Validate_Integer_Input_UC(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                       uint8_t* outputInteger);
bool get_And_Validate_Integer_Input_I(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                      int32_t* outputInteger);
bool get_And_Validate_Integer_Input_S(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                      int16_t* outputInteger);
bool get_And_Validate_Integer_Input_C(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                      int8_t* outputInteger);
bool get_And_Validate_Integer_Input_Uint64(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                           uint64_t* outputInteger);
bool get_And_Validate_Integer_Input_Uint32(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                           uint32_t* outputInteger);
bool get_And_Validate_Integer_Input_Uint16(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                           uint16_t* outputInteger);
bool get_And_Validate_Integer_Input_Uint8(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                          uint8_t* outputInteger);
bool get_And_Validate_Integer_Input_Int64(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                          int64_t* outputInteger);
bool get_And_Validate_Integer_Input_Int32(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                          int32_t* outputInteger);
bool get_And_Validate_Integer_Input_Int16(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                          int16_t* outputInteger);
bool get_And_Validate_Integer_Input_Int8(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                         int8_t* outputInteger);
// get_And_Validate_Integer_Input_Uint64 without end pointer or unit.
bool get_And_Validate_Integer_Input(const char* strToConvert, uint64_t* outputInteger);

// Floating point. The value is stored whenever a conversion happened. With an end pointer the
// number must be followed by a unit of the kind; without one, trailing text is ignored unless
// it is such a unit.
bool get_And_Validate_Float_Input(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                  float* outputFloat);
bool get_And_Validate_Double_Input(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                   double* outputDouble);
bool get_And_Validate_LDouble_Input(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                    long double* outputLDouble);

// Prints the prompt and reads one line from the terminal (standard input when there is none)
// with echo off. *userInput and *inputDataLen are managed by getline; the caller frees the line.
// BAD_PARAMETER for a null line or size address; FAILURE when the terminal can't be set up or
// no line was read.
eReturnValues get_Secure_User_Input(const char* prompt, char** userInput, size_t* inputDataLen);

// ---- Console colours (io_utils_color.cpp) ----

enum eConsoleColourCode : uint32_t
{
    CONSOLE_COLOUR_DEFAULT = 0,
    CONSOLE_COLOUR_BLACK = 1,
    CONSOLE_COLOUR_RED = 2,
    CONSOLE_COLOUR_GREEN = 3,
    CONSOLE_COLOUR_YELLOW = 4,
    CONSOLE_COLOUR_BLUE = 5,
    CONSOLE_COLOUR_MAGENTA = 6,
    CONSOLE_COLOUR_CYAN = 7,
    CONSOLE_COLOUR_WHITE = 8,
    CONSOLE_COLOUR_BRIGHT_BLACK = 9,
    CONSOLE_COLOUR_BRIGHT_RED = 10,
    CONSOLE_COLOUR_BRIGHT_GREEN = 11,
    CONSOLE_COLOUR_BRIGHT_YELLOW = 12,
    CONSOLE_COLOUR_BRIGHT_BLUE = 13,
    CONSOLE_COLOUR_BRIGHT_MAGENTA = 14,
    CONSOLE_COLOUR_BRIGHT_CYAN = 15,
    CONSOLE_COLOUR_BRIGHT_WHITE = 16,
    CONSOLE_COLOUR_CURRENT = 17, // leave this colour as it is
};

enum eTerminalKind : uint32_t
{
    TERM_KIND_UNKNOWN = 0,
    TERM_KIND_XTERM = 1,
    TERM_KIND_XTERM_256COLOR = 2,
    TERM_KIND_OTHER_256COLOR = 3,
    TERM_KIND_SUN_COLOR = 4,
    TERM_KIND_AIXTERM = 5,
    TERM_KIND_GNOME_XTERM = 6,
    TERM_KIND_GNOME = 7,
    TERM_KIND_VTE = 8,
    TERM_KIND_GENERIC_COLOR = 9,
    TERM_KIND_LINUX_CONSOLE = 10,
    TERM_KIND_LINUX_CONSOLE_256 = 11,
};

struct consoleColorCapabilities
{
    bool colorSupport;
    bool trueColorSupport; // no terminal kind sets this yet
    bool blinkSupport;     // no terminal kind sets this yet
    bool palette256Support;
    bool brightAsBold;           // bright colours are drawn as bold normal ones
    bool noPalette256Background; // the 256-colour palette is for foregrounds only
};

// Guesses the terminal from TERM, COLORTERM and COLORFGBR.
eTerminalKind get_Terminal_Type(void);
// Fills the record for the current terminal kind.
void get_Console_Color_Capabilities(consoleColorCapabilities* caps);
// Writes the escape sequences for both colours on standard output.
void set_Console_Foreground_Background_Colors(eConsoleColourCode foreground, eConsoleColourCode background);
// Sets one colour (the foreground when foreground is true) and leaves the other.
void set_Console_Colors(bool foreground, eConsoleColourCode colour);

// The running kernel's major, minor and revision numbers; false when unknown.
typedef bool (*kernelVersionSource)(uint16_t version[3]);
// Tests: replaces how the Linux-console check learns the kernel version (null restores the
// running system's); returns the previous source.
kernelVersionSource set_Kernel_Version_Source_For_Tests(kernelVersionSource source);
// Tests: forgets the colour capabilities kept since the first colour change of the process.
void reset_Console_Color_Capabilities_For_Tests(void);
