#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "error_translation.h"

namespace
{
std::string capture_Return_Line(const char* name, eReturnValues value)
{
    fflush(stdout);
    testing::internal::CaptureStdout();
    print_Return_Enum(name, value);
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

std::string capture_Errno_Line(int error)
{
    fflush(stdout);
    testing::internal::CaptureStdout();
    print_Errno_To_Screen(error);
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}
} // namespace

TEST(ReturnCodes, EveryCodeHasItsFixedText)
{
    // The numbers cross into the application, so both the values and the texts are pinned.
    const char* const texts[] = {"SUCCESS",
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
    ASSERT_EQ(sizeof(texts) / sizeof(texts[0]), static_cast<size_t>(UNKNOWN) + 1);
    for (int value = SUCCESS; value <= UNKNOWN; ++value)
    {
        EXPECT_EQ(capture_Return_Line("Identify", static_cast<eReturnValues>(value)),
                  std::string("Identify returning: ") + texts[value] + "\n\n")
            << "value " << value;
    }
}

TEST(ReturnCodes, NullNameAndApplicationCodes)
{
    EXPECT_EQ(capture_Return_Line(nullptr, BAD_PARAMETER), "Unknown funtion returning: BAD PARAMETER\n\n");
    // 37 and above are the application's own codes: name part and the empty line only.
    EXPECT_EQ(capture_Return_Line("Read", static_cast<eReturnValues>(37)), "Read returning: \n");
    EXPECT_EQ(capture_Return_Line(nullptr, static_cast<eReturnValues>(52)), "Unknown funtion returning: \n");
}

TEST(ReturnCodes, ErrnoLineShowsNumberAndSystemText)
{
    EXPECT_EQ(capture_Errno_Line(EINVAL), "22 - Invalid argument\n");
    EXPECT_EQ(capture_Errno_Line(ENOENT), "2 - No such file or directory\n");
    // Numbers the system has no text for are reported as such, not as an invented text.
    EXPECT_EQ(capture_Errno_Line(99999), "99999 - <Unable to convert error to string>\n");
    EXPECT_EQ(capture_Errno_Line(-1), "-1 - <Unable to convert error to string>\n");
}
