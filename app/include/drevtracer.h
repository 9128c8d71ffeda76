#pragma once
// Tracing of the application: TRACE_OBJECT::PRINT formats a message and hands it to the one
// tracer, which filters it by the configured level, builds the line (time, thread, line number,
// severity) and passes it to its writers.
#include "idrevtracer.h"

#include <cstdint>
#include <memory>
#include <mutex>

enum SEVERITY : int32_t
{
    INFO = 1,
    WARN = 2,
    ERRO = 3,
};

class drevTracer : public idrevTracer
{
  public:
    // Creates the tracer, with its file writer, at the first call; it lives until the process ends.
    static drevTracer* getInstance();

    int32_t writeTrace(int kind, const int& severity, const char* message, const char* file, const int& line,
                       const unsigned& depth) override;

    // An empty pointer switches that writer off.
    void setFileTraceObject(std::shared_ptr<idrevTraceWriter> writer);
    void setFunctionTraceObject(std::shared_ptr<idrevTraceWriter> writer);

  private:
    drevTracer();
    virtual ~drevTracer() = default;
    void dispatch_Line(int kind, int severity, const char* message, const char* file, int line, unsigned depth);

    std::shared_ptr<idrevTraceWriter> fileTraceObject_;
    std::shared_ptr<idrevTraceWriter> functionTraceObject_;

    static drevTracer* traceInstance_;
};

int32_t drev_print(int kind, const int& severity, const char* message, const char* file, const int& line,
                   const unsigned& depth);

class TRACE_OBJECT
{
  public:
    // printf-style; the message is cut to 1023 characters. Never fails towards the caller.
    static int32_t PRINT(SEVERITY severity, const char* format, ...) __attribute__((format(printf, 2, 3)));

  private:
    // Held for building and writing each whole line, so lines never interleave. Innermost lock:
    // nothing taken under it takes another.
    static std::mutex traceObjectMutex_;
};
