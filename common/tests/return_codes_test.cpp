/*
 * Pins the numbers and texts of the library's return codes and the lines printed for return codes
 * and errno values. The two capture helpers redirect stdout around one print call and hand back
 * exactly what it wrote. The table of fixed texts is indexed by the numeric code, so its order
 * matters as much as its wording.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "error_translation.h"

namespace
{
std::string capture_Return_Line(const char* name, eReturnValues value)
{
    // Text still buffered from earlier output is flushed before the capture starts, or it could
    // end up in the captured line.
    fflush(stdout);
    testing::internal::CaptureStdout();
    print_Return_Enum(name, value);
    // Flushed again so that the printed line has left the stdio buffer when the capture is read.
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// Same capture steps as for return codes. The error number is passed as an argument, so errno
// itself plays no part.
std::string capture_Errno_Line(int error)
{
    fflush(stdout);
    testing::internal::CaptureStdout();
    print_Errno_To_Screen(error);
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// The numbers cross into the application, so both the values and the texts are pinned.
const char* const FIXED_TEXTS[] = {"SUCCESS",
                                   "FAILURE",
                                   "NOT SUPPORTED",
                                   "COMMAND FAILURE",
                                   "IN PROGRESS",
                                   "ABORTED",
                                   "BAD PARAMETER",
                                   "MEMORY FAILURE",
                                   "OS PASSTHROUGH FAILURE",
                                   "LIBRARY MISMATCH",
                                   "FROZEN",
                                   "PERMISSION DENIED",
                                   "FILE OPEN ERROR",
                                   "WARNING INCOMPLETE RTFRS",
                                   "COMMAND TIMEOUT",
                                   "WARNING NOT ALL DEVICES ENUMERATED",
                                   "WARN INVALID CHECKSUM",
                                   "OS COMMAND NOT AVAILABLE",
                                   "OS COMMAND BLOCKED",
                                   "COMMAND INTERRUPTED",
                                   "VALIDATION FAILURE",
                                   "STRIP HDR FOOTER FAILURE",
                                   "PARSE FAILURE",
                                   "INVALID LENGTH",
                                   "ERROR WRITING FILE",
                                   "TIMEOUT",
                                   "OS TIMEOUT TOO LARGE",
                                   "PARSING EXCEPTION FAILURE",
                                   "DIR CREATION FAILED",
                                   "FILE READ ERROR",
                                   "POWER CYCLE REQUIRED",
                                   "DEVICE ACCESS DENIED",
                                   "NOT PARSED",
                                   "MISSING INFORMATION",
                                   "TRUNCATED FILE",
                                   "INSECURE PATH",
                                   "UNKNOWN"};
// A code added before UNKNOWN without a text here, or a text without a code, stops the build. Only
// the count is checked; a wrong order shows up in the test that compares each text.
static_assert(sizeof(FIXED_TEXTS) / sizeof(FIXED_TEXTS[0]) == static_cast<size_t>(UNKNOWN) + 1,
              "one text for each code from SUCCESS to UNKNOWN");
} // namespace

TEST(ReturnCodes, EveryCodeHasItsFixedText)
{
    // Counting with an int works because the codes run without gaps from SUCCESS, and the same
    // number indexes the table.
    for (int value = SUCCESS; value <= UNKNOWN; ++value)
    {
        const eReturnValues code = static_cast<eReturnValues>(value);
        EXPECT_STREQ(FIXED_TEXTS[value], return_Enum_Text(code)) << "value " << value;
        EXPECT_EQ(capture_Return_Line("Identify", code),
                  std::string("Identify returning: ") + FIXED_TEXTS[value] + "\n\n")
            << "value " << value;
    }
}

TEST(ReturnCodes, ValuesWithoutTextGiveAnEmptyText)
{
    // The application's own codes and anything outside the enumeration: empty, never null.
    for (int value : {37, 52, 1000, -1})
    {
        const char* text = return_Enum_Text(static_cast<eReturnValues>(value));
        // ASSERT ends the test on a null result, so the text comparison after it works on a real
        // string.
        ASSERT_NE(nullptr, text) << "value " << value;
        EXPECT_STREQ("", text) << "value " << value;
    }
}

TEST(ReturnCodes, NullNameAndApplicationCodes)
{
    // A null name is replaced by fixed words. A code with a text ends in two newlines, while a
    // code without one ends in a single newline after "returning: ".
    EXPECT_EQ(capture_Return_Line(nullptr, BAD_PARAMETER), "Unknown funtion returning: BAD PARAMETER\n\n");
    // 37 and above are the application's own codes: name part and the empty line only.
    EXPECT_EQ(capture_Return_Line("Read", static_cast<eReturnValues>(37)), "Read returning: \n");
    EXPECT_EQ(capture_Return_Line(nullptr, static_cast<eReturnValues>(52)), "Unknown funtion returning: \n");
}

TEST(ReturnCodes, ErrnoLineShowsNumberAndSystemText)
{
    // The expected number and wording are those of Linux, where EINVAL is 22 and ENOENT is 2.
    EXPECT_EQ(capture_Errno_Line(EINVAL), "22 - Invalid argument\n");
    EXPECT_EQ(capture_Errno_Line(ENOENT), "2 - No such file or directory\n");
    // Numbers the system has no text for are reported as such, not as an invented text.
    EXPECT_EQ(capture_Errno_Line(99999), "99999 - <Unable to convert error to string>\n");
    EXPECT_EQ(capture_Errno_Line(-1), "-1 - <Unable to convert error to string>\n");
}
