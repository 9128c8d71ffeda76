/*
 * Sends formatted and plain text to a replaceable sink. The printf-style functions meet in one
 * formatter, which builds the whole text and hands it over in a single write, while the plain ones
 * write directly. Each write or flush looks up the sink afresh: the calling thread's own, then the
 * process-wide one, then stdout and stderr. Sinks are held as bare pointers that nothing here
 * frees, so one must outlive its last use.
 */
#include "output_sink.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{
struct standardStreamsSink final : drevOutputSink
{
    void write(eOutputStream stream, const char* text, size_t length) override
    {
        fwrite(text, 1, length, stream == OUTPUT_STREAM_ERROR ? stderr : stdout);
    }
    void flush() override
    {
        fflush(stdout);
        fflush(stderr);
    }
};

standardStreamsSink standardSink;
std::atomic<drevOutputSink*> processSink{nullptr};
thread_local drevOutputSink* threadSink = nullptr;

int format_To_Sink(eOutputStream stream, const char* format, va_list args)
{
    if (format == nullptr)
    {
        return -1;
    }
    // Most lines fit the stack buffer; longer ones are formatted a second time on the heap.
    char line[512];
    // The first vsnprintf uses up args, so the heap pass needs its own copy, which every return
    // from here on must end.
    va_list again;
    va_copy(again, args);
    const int length = vsnprintf(line, sizeof(line), format, args);
    if (length < 0)
    {
        va_end(again);
        return -1;
    }
    // The length leaves out the terminator: 511 characters still fit, 512 take the heap path.
    if (static_cast<size_t>(length) < sizeof(line))
    {
        get_Output_Sink()->write(stream, line, static_cast<size_t>(length));
    }
    else
    {
        std::vector<char> text(static_cast<size_t>(length) + 1);
        vsnprintf(text.data(), text.size(), format, again);
        get_Output_Sink()->write(stream, text.data(), static_cast<size_t>(length));
    }
    va_end(again);
    return length;
}
} // namespace

drevOutputSink* get_Output_Sink(void)
{
    if (threadSink != nullptr)
    {
        return threadSink;
    }
    drevOutputSink* process = processSink.load();
    return process != nullptr ? process : &standardSink;
}

// Returns the replaced sink, or null if none was set, so that a caller can put it back. Passing
// null goes back to the standard streams.
drevOutputSink* set_Output_Sink(drevOutputSink* sink)
{
    return processSink.exchange(sink);
}

// Outranks the process sink on the calling thread alone, until it is set back to null.
drevOutputSink* set_Thread_Output_Sink(drevOutputSink* sink)
{
    drevOutputSink* previous = threadSink;
    threadSink = sink;
    return previous;
}

int drev_vprintf(const char* format, va_list args)
{
    return format_To_Sink(OUTPUT_STREAM_STANDARD, format, args);
}

int drev_printf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = format_To_Sink(OUTPUT_STREAM_STANDARD, format, args);
    va_end(args);
    return result;
}

int drev_veprintf(const char* format, va_list args)
{
    return format_To_Sink(OUTPUT_STREAM_ERROR, format, args);
}

int drev_eprintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int result = format_To_Sink(OUTPUT_STREAM_ERROR, format, args);
    va_end(args);
    return result;
}

void drev_puts(const char* text)
{
    if (text != nullptr)
    {
        get_Output_Sink()->write(OUTPUT_STREAM_STANDARD, text, strlen(text));
    }
}

void drev_putchar(char character)
{
    // The sink gets one character without a terminator, so it must go by the length.
    get_Output_Sink()->write(OUTPUT_STREAM_STANDARD, &character, 1);
}

void drev_perror(const char* prefix)
{
    // Taken before another call can change errno, and put back at the end because printing may
    // change it too.
    const int error = errno;
    char message[256] = {};
    // The GNU strerror_r may return a static text instead of filling the buffer.
    const char* text = strerror_r(error, message, sizeof(message));
    if (prefix != nullptr && prefix[0] != '\0')
    {
        drev_eprintf("%s: %s\n", prefix, text);
    }
    else
    {
        drev_eprintf("%s\n", text);
    }
    errno = error;
}

void drev_flush(void)
{
    get_Output_Sink()->flush();
}
