/*
 * Converts user text into numbers of fixed width, checks the units that may follow them, and reads
 * a line from the terminal with echo switched off. Integer text is first scanned to find its base
 * and refuse stray characters, then converted by the C library in the widest type, and finally
 * narrowed by a helper that either clamps or leaves the result alone. The parsers differ in what
 * they store on failure, so a caller must go by the returned bool. Floating-point text skips the
 * scan and goes straight to the C conversion.
 */
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <termios.h>

#include "io_utils.h"
#include "output_sink.h"
#include "string_utils.h"

// The comparison is exact and case-sensitive: "KiB" passes as a data size and "kib" does not. An
// empty text matches no unit, and INPUT_UNIT_NONE accepts none.
bool is_Allowed_Unit_For_Get_And_Validate_Input(const char* unit, eInputUnitKind unitType)
{
    static const char* const dataSizeUnits[] = {"B",   "KB", "KiB", "MB",     "MiB",     "GB",
                                                "GiB", "TB", "TiB", "BLOCKS", "SECTORS", nullptr};
    static const char* const sectorKindUnits[] = {"l", "p", "logical", "physical", nullptr};
    static const char* const timeUnits[] = {"ns", "us", "ms", "s", "m", "h", nullptr};
    static const char* const powerUnits[] = {"w", "mw", nullptr};
    static const char* const voltageUnits[] = {"v", "mv", nullptr};
    static const char* const currentUnits[] = {"a", "ma", nullptr};
    static const char* const temperatureUnits[] = {"c", "f", "k", nullptr};

    if (unit == nullptr)
    {
        return false;
    }
    const char* const* allowed = nullptr;
    switch (unitType)
    {
    case INPUT_UNIT_DATA_SIZE:
        allowed = dataSizeUnits;
        break;
    case INPUT_UNIT_SECTOR_KIND:
        allowed = sectorKindUnits;
        break;
    case INPUT_UNIT_TIME:
        allowed = timeUnits;
        break;
    case INPUT_UNIT_POWER:
        allowed = powerUnits;
        break;
    case INPUT_UNIT_VOLTAGE:
        allowed = voltageUnits;
        break;
    case INPUT_UNIT_CURRENT:
        allowed = currentUnits;
        break;
    case INPUT_UNIT_TEMPERATURE:
        allowed = temperatureUnits;
        break;
    case INPUT_UNIT_NONE:
        return false;
    }
    // A unitType value outside the enumerators selects no table and is refused here, before the
    // loop would read through a null pointer.
    if (allowed == nullptr)
    {
        return false;
    }
    // Each table ends with a null pointer, which is what stops this loop; a new table needs one
    // too.
    for (; *allowed != nullptr; ++allowed)
    {
        if (strcmp(unit, *allowed) == 0)
        {
            return true;
        }
    }
    return false;
}

// Decides whether the text may be converted and in which base. The number is made of hexadecimal
// digits, 'x' and 'h'; any of them that is not a decimal digit makes it hexadecimal. Text after
// the number is accepted only as a unit of the kind, and only when the caller asked for the end.
static bool scan_Integer_Text(const char* text, bool wantUnit, eInputUnitKind unitType, bool allowSign, int* base)
{
    *base = 10;
    const char* scan = text;
    // Only the signed parsers skip a sign. For the unsigned ones "-5" is refused at its first
    // character, which matters because strtoul and strtoull accept a minus and wrap the value to a
    // huge number.
    if (allowSign && (*scan == '-' || *scan == '+'))
    {
        ++scan;
    }
    for (; *scan != '\0'; ++scan)
    {
        int c = static_cast<unsigned char>(*scan);
        // A leading zero does not mean octal: "010" is scanned as decimal and gives 10. "1Fh"
        // turns to base 16, converts to 31 and leaves the end at "h".
        if (safe_isxdigit(c) || c == 'x' || c == 'h')
        {
            if (!safe_isdigit(c))
            {
                *base = 16;
            }
            continue;
        }
        // The whole rest must be one unit, so "100MB" passes as a data size and "100MB/s" does
        // not. Blanks are not skipped, so " 5" and "5 MB" are refused.
        return wantUnit && is_Allowed_Unit_For_Get_And_Validate_Input(scan, unitType);
    }
    // An empty text also gets here; parse_Integer refuses it after the conversion.
    return true;
}

// Shared body of the four base parsers; convert is the C conversion of the result type.
template <typename T, typename Convert>
static bool parse_Integer(const char* text, const char** unit, eInputUnitKind unitType, T* result, bool isSigned,
                          Convert convert)
{
    if (text == nullptr || result == nullptr)
    {
        return false;
    }
    int base = 10;
    // Text refused here leaves both *result and *unit untouched, unlike a failure after the
    // conversion.
    if (!scan_Integer_Text(text, unit != nullptr, unitType, isSigned, &base))
    {
        return false;
    }
    char* end = nullptr;
    // The C conversions set errno on overflow but do not clear it on success, so an old ERANGE
    // would otherwise be taken for a new one.
    errno = 0;
    T value = convert(text, &end, base);
    // From here on the value is stored even if a later test refuses it. After an overflow, *result
    // therefore holds the limit of the type.
    int conversionErrno = errno;
    *result = value;
    // The end pointer points into the caller's text, is not a copy and stays valid only as long as
    // that text does. Without a trailing unit it points at the terminating null.
    if (unit != nullptr)
    {
        *unit = end;
    }
    // The limit alone is no error, since the text may spell exactly that number; only together
    // with ERANGE does it mean overflow. The lower limit is tested for signed types only, because
    // for unsigned ones it is plain 0.
    if (conversionErrno == ERANGE &&
        (value == std::numeric_limits<T>::max() || (isSigned && value == std::numeric_limits<T>::min())))
    {
        return false;
    }
    // No digit was converted. This catches the empty text and a bare unit such as "MB", both of
    // which pass the scan.
    if (end == text && value == 0)
    {
        return false;
    }
    return true;
}

bool get_And_Validate_Integer_Input_ULL(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                        uint64_t* outputInteger)
{
    // Writes straight into the caller's variable, so an overflow leaves UINT64_MAX there together
    // with a false result.
    return parse_Integer(strToConvert, unit, unitType, outputInteger, false,
                         [](const char* text, char** end, int base) -> uint64_t { return strtoull(text, end, base); });
}

bool get_And_Validate_Integer_Input_UL(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                       unsigned long* outputInteger)
{
    return parse_Integer(strToConvert, unit, unitType, outputInteger, false,
                         [](const char* text, char** end, int base) { return strtoul(text, end, base); });
}

bool get_And_Validate_Integer_Input_LL(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                       int64_t* outputInteger)
{
    // An overflow leaves INT64_MAX or INT64_MIN in the output, depending on the sign, and returns
    // false.
    return parse_Integer(strToConvert, unit, unitType, outputInteger, true,
                         [](const char* text, char** end, int base) -> int64_t { return strtoll(text, end, base); });
}

bool get_And_Validate_Integer_Input_L(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                      long* outputInteger)
{
    return parse_Integer(strToConvert, unit, unitType, outputInteger, true,
                         [](const char* text, char** end, int base) { return strtol(text, end, base); });
}

// Narrowing of an unsigned parse: above the limit stores the limit and reports ERANGE.
template <typename Wide, typename Narrow>
static bool store_Unsigned_Clamped(bool parsed, Wide value, Narrow* out)
{
    // The range test comes before the parse result on purpose of order: a wide parse that
    // overflowed returns false but hands over its own limit, which must still clamp the output and
    // report ERANGE. For a uint16_t, "70000" stores 65535 and returns false.
    if (value > std::numeric_limits<Narrow>::max())
    {
        *out = std::numeric_limits<Narrow>::max();
        errno = ERANGE;
        return false;
    }
    // Text refused by the scan arrives as the caller's initial 0, passes the range test and leaves
    // the output untouched here.
    if (!parsed)
    {
        return false;
    }
    *out = static_cast<Narrow>(value);
    return true;
}

// Narrowing of a signed parse: beyond either limit stores that limit and reports ERANGE.
template <typename Narrow>
static bool store_Signed_Clamped(bool parsed, long value, Narrow* out)
{
    // For an int8_t, 200 stores 127 and -200 stores -128, both with a false result.
    if (value > std::numeric_limits<Narrow>::max() || value < std::numeric_limits<Narrow>::min())
    {
        *out = value > 0 ? std::numeric_limits<Narrow>::max() : std::numeric_limits<Narrow>::min();
        errno = ERANGE;
        return false;
    }
    if (!parsed)
    {
        return false;
    }
    *out = static_cast<Narrow>(value);
    return true;
}

// Narrowing of a signed parse that leaves the result alone when out of range.
template <typename Narrow>
static bool store_Signed_In_Range(bool parsed, long value, Narrow* out)
{
    // For an int16_t, 40000 returns false with ERANGE and the caller's variable keeps its old
    // value.
    if (value > std::numeric_limits<Narrow>::max() || value < std::numeric_limits<Narrow>::min())
    {
        errno = ERANGE;
        return false;
    }
    if (!parsed)
    {
        return false;
    }
    *out = static_cast<Narrow>(value);
    return true;
}

bool get_And_Validate_Integer_Input_UI(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                       uint32_t* outputInteger)
{
    if (outputInteger == nullptr)
    {
        return false;
    }
    // Must start at 0: refused text leaves it unwritten, and the helper tests its range before it
    // looks at parsed.
    unsigned long value = 0;
    bool parsed = get_And_Validate_Integer_Input_UL(strToConvert, unit, unitType, &value);
    return store_Unsigned_Clamped(parsed, value, outputInteger);
}

bool get_And_Validate_Integer_Input_US(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                       uint16_t* outputInteger)
{
    if (outputInteger == nullptr)
    {
        return false;
    }
    unsigned long value = 0;
    bool parsed = get_And_Validate_Integer_Input_UL(strToConvert, unit, unitType, &value);
    return store_Unsigned_Clamped(parsed, value, outputInteger);
}

bool get_And_Validate_Integer_Input_UC(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                       uint8_t* outputInteger)
{
    if (outputInteger == nullptr)
    {
        return false;
    }
    unsigned long value = 0;
    bool parsed = get_And_Validate_Integer_Input_UL(strToConvert, unit, unitType, &value);
    return store_Unsigned_Clamped(parsed, value, outputInteger);
}

bool get_And_Validate_Integer_Input_I(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                      int32_t* outputInteger)
{
    if (outputInteger == nullptr)
    {
        return false;
    }
    long value = 0;
    bool parsed = get_And_Validate_Integer_Input_L(strToConvert, unit, unitType, &value);
    return store_Signed_Clamped(parsed, value, outputInteger);
}

bool get_And_Validate_Integer_Input_S(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                      int16_t* outputInteger)
{
    if (outputInteger == nullptr)
    {
        return false;
    }
    long value = 0;
    bool parsed = get_And_Validate_Integer_Input_L(strToConvert, unit, unitType, &value);
    // Out-of-range text leaves the output alone here, whereas the int32_t and int8_t siblings of
    // this group store the nearest limit.
    return store_Signed_In_Range(parsed, value, outputInteger);
}

bool get_And_Validate_Integer_Input_C(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                      int8_t* outputInteger)
{
    if (outputInteger == nullptr)
    {
        return false;
    }
    long value = 0;
    bool parsed = get_And_Validate_Integer_Input_L(strToConvert, unit, unitType, &value);
    return store_Signed_Clamped(parsed, value, outputInteger);
}

bool get_And_Validate_Integer_Input_Uint64(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                           uint64_t* outputInteger)
{
    if (strToConvert == nullptr || outputInteger == nullptr)
    {
        return false;
    }
    unsigned long value = 0;
    // The output is written on failure too: refused text stores 0 and an overflow stores the
    // largest unsigned long. Callers cannot keep a default value in the variable across a failed
    // call.
    bool parsed = get_And_Validate_Integer_Input_UL(strToConvert, unit, unitType, &value);
    *outputInteger = value;
    return parsed;
}

bool get_And_Validate_Integer_Input_Uint32(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                           uint32_t* outputInteger)
{
    if (strToConvert == nullptr || outputInteger == nullptr)
    {
        return false;
    }
    unsigned long value = 0;
    bool parsed = get_And_Validate_Integer_Input_UL(strToConvert, unit, unitType, &value);
    // Overflow stores the limit, as in the clamping helper, but refused text goes on to store 0
    // below instead of leaving the output alone.
    if (value > UINT32_MAX)
    {
        *outputInteger = UINT32_MAX;
        errno = ERANGE;
        return false;
    }
    *outputInteger = static_cast<uint32_t>(value);
    return parsed;
}

bool get_And_Validate_Integer_Input_Uint16(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                           uint16_t* outputInteger)
{
    if (outputInteger == nullptr)
    {
        return false;
    }
    uint32_t value = 0;
    // The 32-bit parser writes 0 into the local on refused text, so the helper leaves the caller's
    // variable as it was. Only a value that is too large changes it on failure, to 65535.
    bool parsed = get_And_Validate_Integer_Input_Uint32(strToConvert, unit, unitType, &value);
    return store_Unsigned_Clamped(parsed, value, outputInteger);
}

bool get_And_Validate_Integer_Input_Uint8(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                          uint8_t* outputInteger)
{
    if (outputInteger == nullptr)
    {
        return false;
    }
    uint32_t value = 0;
    bool parsed = get_And_Validate_Integer_Input_Uint32(strToConvert, unit, unitType, &value);
    return store_Unsigned_Clamped(parsed, value, outputInteger);
}

bool get_And_Validate_Integer_Input_Int64(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                          int64_t* outputInteger)
{
    if (outputInteger == nullptr)
    {
        return false;
    }
    long value = 0;
    // The output is written on success only; an overflow does not store a limit, as the LL parser
    // does.
    if (!get_And_Validate_Integer_Input_L(strToConvert, unit, unitType, &value))
    {
        return false;
    }
    *outputInteger = value;
    return true;
}

bool get_And_Validate_Integer_Input_Int32(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                          int32_t* outputInteger)
{
    return get_And_Validate_Integer_Input_I(strToConvert, unit, unitType, outputInteger);
}

bool get_And_Validate_Integer_Input_Int16(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                          int16_t* outputInteger)
{
    if (outputInteger == nullptr)
    {
        return false;
    }
    int32_t value = 0;
    bool parsed = get_And_Validate_Integer_Input_Int32(strToConvert, unit, unitType, &value);
    // The narrowing works in two steps. "5000000000" is first clamped to INT32_MAX, which is still
    // above the int16_t range, so it is refused with ERANGE and the output stays unchanged.
    return store_Signed_In_Range(parsed, value, outputInteger);
}

bool get_And_Validate_Integer_Input_Int8(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                         int8_t* outputInteger)
{
    if (outputInteger == nullptr)
    {
        return false;
    }
    int32_t value = 0;
    bool parsed = get_And_Validate_Integer_Input_Int32(strToConvert, unit, unitType, &value);
    // The same two steps for int8_t: 200 is refused and not stored, while
    // get_And_Validate_Integer_Input_C would store 127.
    return store_Signed_In_Range(parsed, value, outputInteger);
}

bool get_And_Validate_Integer_Input(const char* strToConvert, uint64_t* outputInteger)
{
    // With no unit pointer the number must fill the whole text, so "10KB" is refused and stores 0.
    return get_And_Validate_Integer_Input_Uint64(strToConvert, nullptr, INPUT_UNIT_NONE, outputInteger);
}

// Shared body of the floating-point parsers. An overflow to either infinity is refused.
template <typename T, typename Convert>
static bool parse_Floating(const char* text, const char** unit, eInputUnitKind unitType, T* result, Convert convert)
{
    if (text == nullptr || result == nullptr)
    {
        return false;
    }
    char* end = nullptr;
    errno = 0;
    // The C library decides what a number looks like here, so leading blanks, a sign, an exponent
    // and hexadecimal floats are accepted, and the decimal point follows the current locale.
    T value = convert(text, &end);
    int conversionErrno = errno;
    *result = value;
    if (unit != nullptr)
    {
        *unit = end;
    }
    // Nothing was converted. By now *result already holds 0 and *unit points at the start of the
    // text.
    if (end == text)
    {
        return false;
    }
    // ERANGE is also possible for results too close to zero; those are kept, because only an
    // infinity exceeds the largest finite value. A spelled-out "inf" sets no ERANGE and passes
    // this test.
    if (conversionErrno == ERANGE && std::fabs(value) > std::numeric_limits<T>::max())
    {
        return false;
    }
    bool restIsUnit = is_Allowed_Unit_For_Get_And_Validate_Input(end, unitType);
    return unit != nullptr ? restIsUnit : !restIsUnit;
}

bool get_And_Validate_Float_Input(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                  float* outputFloat)
{
    return parse_Floating(strToConvert, unit, unitType, outputFloat,
                          [](const char* text, char** end) { return strtof(text, end); });
}

bool get_And_Validate_Double_Input(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                   double* outputDouble)
{
    return parse_Floating(strToConvert, unit, unitType, outputDouble,
                          [](const char* text, char** end) { return strtod(text, end); });
}

bool get_And_Validate_LDouble_Input(const char* strToConvert, const char** unit, eInputUnitKind unitType,
                                    long double* outputLDouble)
{
    return parse_Floating(strToConvert, unit, unitType, outputLDouble,
                          [](const char* text, char** end) { return strtold(text, end); });
}

// Reads through getline, so *userInput must be null or come from malloc, and *inputDataLen must
// match its size. The buffer may be moved or enlarged and belongs to the caller, who frees it even
// after a failure. *inputDataLen returns the size of the buffer, not the length of the text.
eReturnValues get_Secure_User_Input(const char* prompt, char** userInput, size_t* inputDataLen)
{
    if (userInput == nullptr || inputDataLen == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The controlling terminal is preferred, so the prompt still works when stdin is redirected;
    // stdin is the fallback. The "e" closes the descriptor on exec.
    FILE* terminal = fopen("/dev/tty", "re");
    FILE* input = terminal != nullptr ? terminal : stdin;
    int fd = fileno(input);
    eReturnValues ret = SUCCESS;
    struct termios saved;
    memset(&saved, 0, sizeof(saved));
    // Fails when the input is not a terminal. In that case nothing is prompted or read, because
    // echo could not be switched off.
    if (tcgetattr(fd, &saved) != 0)
    {
        ret = FAILURE;
    }
    else
    {
        drev_printf("%s", prompt != nullptr ? prompt : "");
        // The prompt has no line end and could otherwise stay in a buffer while the read already
        // waits.
        drev_flush();
        struct termios noEcho = saved;
        noEcho.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // TCSAFLUSH also drops input typed before this point, so earlier keystrokes do not become
        // part of the answer. If echo cannot be switched off, no line is read.
        if (tcsetattr(fd, TCSAFLUSH, &noEcho) != 0)
        {
            drev_printf("\n");
            ret = FAILURE;
        }
        else
        {
            ssize_t lineLength = getline(userInput, inputDataLen, input);
            if (lineLength < 0)
            {
                // End of file or a read error. The code goes on instead of returning, since the
                // terminal settings must still be restored and the stream closed.
                ret = FAILURE;
            }
            else if (lineLength > 0 && (*userInput)[lineLength - 1] == '\n')
            {
                (*userInput)[lineLength - 1] = '\0';
            }
            // Restores the full saved settings, whatever the read gave. A failure here is reported
            // even though *userInput may already hold the line.
            if (tcsetattr(fd, TCSAFLUSH, &saved) != 0)
            {
                ret = FAILURE;
            }
            // The user's Enter was not echoed, so the cursor is moved to a new line here.
            drev_printf("\n");
        }
    }
    // Only the stream opened above is closed; stdin stays open for the rest of the process.
    if (terminal != nullptr)
    {
        fclose(terminal);
    }
    return ret;
}
