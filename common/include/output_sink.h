#pragma once
// The one way console text leaves the drive library. Every printed line, dump and error text goes
// to the installed sink; the default one writes to the process's standard output and standard
// error. An application installs its own (per thread, so that each drive operation collects its
// own text), and tests read what was printed from a capturing sink.
#include <cstdarg>
#include <cstddef>

enum eOutputStream : int
{
    OUTPUT_STREAM_STANDARD = 0, // ordinary console text (standard output by default)
    OUTPUT_STREAM_ERROR = 1,    // error texts such as perror's (standard error by default)
};

struct drevOutputSink
{
    virtual ~drevOutputSink() = default;
    // Receives one piece of text, not terminated; pieces of one line may arrive separately.
    virtual void write(eOutputStream stream, const char* text, size_t length) = 0;
    // Pushes out what the sink buffers (the default sink flushes the C streams).
    virtual void flush() {}
};

// The sink in use on the calling thread: its own when one was installed for it, else the
// process-wide one, else the standard streams.
drevOutputSink* get_Output_Sink(void);
// Installs the process-wide sink (null restores the standard streams); returns the one it replaces.
drevOutputSink* set_Output_Sink(drevOutputSink* sink);
// Installs a sink for the calling thread only (null falls back to the process-wide one); returns
// the thread's previous one.
drevOutputSink* set_Thread_Output_Sink(drevOutputSink* sink);

// printf, vprintf, fputs, putchar and perror of the library, through the sink. The formatted
// forms return the number of characters written, or -1 when the text could not be formatted.
int drev_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int drev_vprintf(const char* format, va_list args) __attribute__((format(printf, 1, 0)));
int drev_eprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int drev_veprintf(const char* format, va_list args) __attribute__((format(printf, 1, 0)));
void drev_puts(const char* text); // the text without an added line end
void drev_putchar(char character);
// "<prefix>: <strerror(errno)>\n" (without the prefix and colon when it is null or empty) on the
// error stream, as perror does; errno is kept.
void drev_perror(const char* prefix);
// Flushes the sink in use.
void drev_flush(void);
