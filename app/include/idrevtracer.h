#pragma once
// The two seams of tracing: a tracer builds lines, a trace writer puts them somewhere.
#include <cstdint>

class idrevTraceWriter
{
  public:
    // Takes one finished line, without its line feed.
    virtual int32_t writeLine(const char* line) = 0;

  protected:
    // Owners hold writers by shared pointer of their own type; nobody deletes through this one.
    ~idrevTraceWriter() = default;
};

class idrevTracer
{
  public:
    // kind: 0 a plain message, 1 function entry, -1 function exit; any other kind writes nothing.
    virtual int32_t writeTrace(int kind, const int& severity, const char* message, const char* file, const int& line,
                               const unsigned& depth) = 0;

  protected:
    ~idrevTracer() = default;
};
