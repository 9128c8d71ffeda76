/*
 * Turns result codes and errno numbers into text and writes them through the output sink. For a
 * result code, one function maps the code to a fixed string and another prints that string after
 * the name of the function that returned it. For an errno number, the C library supplies the text,
 * and a fixed phrase takes its place when the library reports failure. Nothing is kept between
 * calls.
 */
#include "error_translation.h"

#include <cstring>

#include "output_sink.h"

#if defined(__GLIBC__)
// With _GNU_SOURCE glibc's strerror_r is the GNU form, which never fails and invents a text for
// unknown numbers; the XSI form, which reports them, stays reachable under this name.
extern "C" int __xpg_strerror_r(int errnum, char* buf, size_t buflen) noexcept;
// The caller compares the result with 0, which fits the XSI form because it returns an int. The
// GNU form returns a pointer, so the same comparison would still compile but would only test for
// null.
#define XSI_STRERROR_R __xpg_strerror_r
#else
#define XSI_STRERROR_R strerror_r
#endif

// Returns a string literal, so the result is never null, must not be freed and stays valid for the
// whole run. A new enumerator needs its own case here, otherwise it falls through to the empty
// string.
const char* return_Enum_Text(eReturnValues ret)
{
    switch (ret)
    {
    case SUCCESS:
        return "SUCCESS";
    case FAILURE:
        return "FAILURE";
    case NOT_SUPPORTED:
        return "NOT SUPPORTED";
    case COMMAND_FAILURE:
        return "COMMAND FAILURE";
    case IN_PROGRESS:
        return "IN PROGRESS";
    case ABORTED:
        return "ABORTED";
    case BAD_PARAMETER:
        return "BAD PARAMETER";
    case MEMORY_FAILURE:
        return "MEMORY FAILURE";
    case OS_PASSTHROUGH_FAILURE:
        return "OS PASSTHROUGH FAILURE";
    case LIBRARY_MISMATCH:
        return "LIBRARY MISMATCH";
    case FROZEN:
        return "FROZEN";
    case PERMISSION_DENIED:
        return "PERMISSION DENIED";
    case FILE_OPEN_ERROR:
        return "FILE OPEN ERROR";
    case WARNING_INCOMPLETE_RTFRS:
        return "WARNING INCOMPLETE RTFRS";
    case COMMAND_TIMEOUT:
        return "COMMAND TIMEOUT";
    case WARNING_NOT_ALL_DEVICES_ENUMERATED:
        return "WARNING NOT ALL DEVICES ENUMERATED";
    case WARN_INVALID_CHECKSUM:
        return "WARN INVALID CHECKSUM";
    case OS_COMMAND_NOT_AVAILABLE:
        return "OS COMMAND NOT AVAILABLE";
    case OS_COMMAND_BLOCKED:
        return "OS COMMAND BLOCKED";
    case COMMAND_INTERRUPTED:
        return "COMMAND INTERRUPTED";
    case VALIDATION_FAILURE:
        return "VALIDATION FAILURE";
    case STRIP_HDR_FOOTER_FAILURE:
        return "STRIP HDR FOOTER FAILURE";
    case PARSE_FAILURE:
        return "PARSE FAILURE";
    case INVALID_LENGTH:
        return "INVALID LENGTH";
    case ERROR_WRITING_FILE:
        return "ERROR WRITING FILE";
    case TIMEOUT:
        return "TIMEOUT";
    case OS_TIMEOUT_TOO_LARGE:
        return "OS TIMEOUT TOO LARGE";
    case PARSING_EXCEPTION_FAILURE:
        return "PARSING EXCEPTION FAILURE";
    case DIR_CREATION_FAILED:
        return "DIR CREATION FAILED";
    case FILE_READ_ERROR:
        return "FILE READ ERROR";
    case POWER_CYCLE_REQUIRED:
        return "POWER CYCLE REQUIRED";
    case DEVICE_ACCESS_DENIED:
        return "DEVICE ACCESS DENIED";
    case NOT_PARSED:
        return "NOT PARSED";
    case MISSING_INFORMATION:
        return "MISSING INFORMATION";
    case TRUNCATED_FILE:
        return "TRUNCATED FILE";
    case INSECURE_PATH:
        return "INSECURE PATH";
    case UNKNOWN:
        return "UNKNOWN";
    }
    return ""; // application codes (37 and above) have no text here
}

void print_Return_Enum(const char* funcName, eReturnValues ret)
{
    if (funcName != nullptr)
    {
        drev_printf("%s returning: ", funcName);
    }
    else
    {
        drev_printf("Unknown funtion returning: ");
    }
    const char* text = return_Enum_Text(ret);
    // The first character can be read without a null test because the lookup returns at least an
    // empty string. A code without text gets only the line end below, while a named code ends its
    // own line first and is then followed by a blank one.
    if (text[0] != '\0')
    {
        drev_printf("%s\n", text);
    }
    drev_printf("\n");
}

void print_Errno_To_Screen(int error)
{
    char errorString[1024];
    memset(errorString, 0, sizeof(errorString));
    // Zero means the text was stored. Any other result leaves the buffer unused, and the number
    // alone is printed with the fixed phrase.
    if (XSI_STRERROR_R(error, errorString, sizeof(errorString)) == 0)
    {
        errorString[sizeof(errorString) - 1] = '\0';
        drev_printf("%d - %s\n", error, errorString);
    }
    else
    {
        drev_printf("%d - <Unable to convert error to string>\n", error);
    }
}
