// The library's output sink: the default streams, the process-wide and per-thread sinks, and the
// printf-like helpers that write through them.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

#include "captured_output.h"
#include "output_sink.h"

// errno is set by hand because drev_perror takes its text from it. The check afterwards shows that
// the call leaves errno unchanged, and the second call, with a null prefix, relies on that to
// print the same text alone.
TEST(OutputSink, HelpersWriteTheirTextToTheRightStream)
{
    capturedOutput captured;
    // The result is the number of characters written: "value=42" plus the newline makes 9.
    EXPECT_EQ(drev_printf("%s=%d\n", "value", 42), 9);
    drev_puts("piece");
    drev_putchar('!');
    drev_eprintf("bad %u\n", 7U);
    errno = ENOENT;
    drev_perror("open");
    EXPECT_EQ(errno, ENOENT);
    drev_perror(nullptr);
    EXPECT_EQ(captured.standard(), "value=42\npiece!");
    EXPECT_EQ(captured.error(), std::string("bad 7\nopen: ") + strerror(ENOENT) + "\n" + strerror(ENOENT) + "\n");
}

TEST(OutputSink, LongLinesArriveWhole)
{
    capturedOutput captured;
    const std::string longText(5000, 'x');
    EXPECT_EQ(drev_printf("[%s]", longText.c_str()), 5002);
    EXPECT_EQ(captured.standard(), "[" + longText + "]");
}

TEST(OutputSink, ThreadSinkWinsOverTheProcessSinkAndOnlyOnItsThread)
{
    capturedOutput processWide; // installed for this thread first; moved to process-wide below
    set_Thread_Output_Sink(nullptr);
    drevOutputSink* before = set_Output_Sink(&processWide);
    std::string otherThreadText;
    {
        capturedOutput mine;
        drev_printf("mine\n");
        std::thread other([&] {
            drev_printf("other\n");
            capturedOutput otherOwn;
            drev_printf("own\n");
            otherThreadText = otherOwn.standard();
        });
        // Joining first makes otherThreadText complete before it is compared and keeps the
        // captured locals alive while the thread uses them.
        other.join();
        EXPECT_EQ(mine.standard(), "mine\n");
    }
    drev_printf("after\n");
    // processWide is a local object, so the earlier sink must be back in place before it goes out
    // of scope.
    set_Output_Sink(before);
    EXPECT_EQ(otherThreadText, "own\n");
    EXPECT_EQ(processWide.standard(), "other\nafter\n");
}
