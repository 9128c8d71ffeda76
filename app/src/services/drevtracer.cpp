// The tracer: level filter, the layout of a line, and PRINT.
#include "drevtracer.h"

#include "drevconfig.h"
#include "drevtraceio.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <pthread.h>
#include <string>

namespace
{
const char* severity_Word(int severity)
{
    switch (severity)
    {
    case INFO:
        return "INFO";
    case WARN:
        return "WARN";
    case ERRO:
        return "ERRO";
    // An unknown severity still gets a line; line_Head pads the empty word to four blanks.
    default:
        return "";
    }
}

// The part after the last '/', else after the last '\', else the whole text.
const char* base_Name(const char* file)
{
    if (file == nullptr)
    {
        return "";
    }
    const char* slash = std::strrchr(file, '/');
    if (slash == nullptr)
    {
        slash = std::strrchr(file, '\\');
    }
    // With neither separator the text is returned whole. The result points into the caller's
    // string, so it lives only as long as that does.
    return slash == nullptr ? file : slash + 1;
}

// "[time][TID:...][LN:...][SEVERITY:....][" with the fields at their minimum widths.
std::string line_Head(int line, const char* severityWord)
{
    // Stays empty if the local time cannot be had, and the line then starts with "[]".
    char timeText[256] = {};
    const time_t now = time(nullptr);
    struct tm local = {};
    if (localtime_r(&now, &local) != nullptr)
    {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-y2k" // the two-digit year is the line's layout
        strftime(timeText, sizeof(timeText), "%m/%d/%y - %I:%M:%S %p", &local);
#pragma GCC diagnostic pop
    }
    // The POSIX thread handle as a number; it is usually longer than six digits.
    const int64_t threadId = static_cast<int64_t>(static_cast<uint64_t>(pthread_self()));
    char head[384] = {};
    snprintf(head, sizeof(head), "[%s][TID:%6" PRId64 "][LN:%4d][SEVERITY:%4s][", timeText, threadId, line,
             severityWord);
    return head;
}
} // namespace

drevTracer* drevTracer::traceInstance_ = nullptr;
std::mutex TRACE_OBJECT::traceObjectMutex_;

drevTracer::drevTracer() : fileTraceObject_(std::make_shared<drevTraceFileWriter>()) {}

// The static local's initialiser also sets traceInstance_, which is therefore null until the first
// call.
drevTracer* drevTracer::getInstance()
{
    // Made once however many threads ask first; never deleted.
    static drevTracer* const tracer = traceInstance_ = new drevTracer();
    return tracer;
}

// An empty pointer switches this output off, since dispatch_Line tests each writer before using
// it.
void drevTracer::setFileTraceObject(std::shared_ptr<idrevTraceWriter> writer)
{
    fileTraceObject_ = std::move(writer);
}

void drevTracer::setFunctionTraceObject(std::shared_ptr<idrevTraceWriter> writer)
{
    functionTraceObject_ = std::move(writer);
}

// Filters by the configured level before any text is built: 0 drops everything, 1 drops INFO only,
// other levels pass all. Without a configuration store the level reads as 2, so lines still reach
// a function writer although the file writer drops them. The result is 0 in every case.
int32_t drevTracer::writeTrace(int kind, const int& severity, const char* message, const char* file, const int& line,
                               const unsigned& depth)
{
    const int32_t level = DrevConfig::getLogLevel();
    if (level == 0 || (level == 1 && severity == INFO))
    {
        return 0;
    }
    try
    {
        dispatch_Line(kind, severity, message, file, line, depth);
    }
    catch (...)
    {
        // Tracing never fails its caller; the line is lost.
    }
    return 0;
}

void drevTracer::dispatch_Line(int kind, int severity, const char* message, const char* file, int line, unsigned depth)
{
    std::string text;
    if (kind == 0)
    {
        text = line_Head(line, severity_Word(severity));
        // Blanks stand in for the file name and depth, so that messages line up with those of the
        // other kinds: 25 + 1 + 8 is 34 characters, as is 25 + 2 + 3 + 3 + 1 in the tail below.
        text.append(25, ' ').append("]").append(8, ' ');
    }
    else if (kind == 1 || kind == -1)
    {
        char tail[96] = {};
        // The name is padded to 25 characters but not cut there, so a longer one shifts the
        // message to the right; snprintf cuts the tail at 95 characters.
        snprintf(tail, sizeof(tail), "%25s][%s%3u]", base_Name(file), kind == 1 ? "IN:" : "OT:", depth);
        text = line_Head(line, severity_Word(severity)) + tail;
    }
    else
    {
        // Other kinds write nothing.
        return;
    }
    text.append(message == nullptr ? "" : message);
    // The function writer goes first, so an exception leaving it would also cost the file its
    // line.
    if (functionTraceObject_)
    {
        functionTraceObject_->writeLine(text.c_str());
    }
    if (fileTraceObject_)
    {
        fileTraceObject_->writeLine(text.c_str());
    }
}

int32_t drev_print(int kind, const int& severity, const char* message, const char* file, const int& line,
                   const unsigned& depth)
{
    return drevTracer::getInstance()->writeTrace(kind, severity, message, file, line, depth);
}

int32_t TRACE_OBJECT::PRINT(SEVERITY severity, const char* format, ...)
{
    // Longer messages are cut to 1023 characters.
    char message[1024] = {};
    va_list args;
    va_start(args, format);
    vsnprintf(message, sizeof(message), format, args);
    va_end(args);

    const int noLine = 0;
    const unsigned noDepth = 0;
    const int severityValue = severity;
    // Taken after formatting, so threads wait only for the writing. The mutex is not recursive: a
    // writer or its callback must not call PRINT itself. drev_print and writeTrace take no lock of
    // their own.
    std::lock_guard<std::mutex> lock(traceObjectMutex_);
    return drev_print(0, severityValue, message, nullptr, noLine, noDepth);
}
