#pragma once
// The trace writers: the trace file with its one backup, and a callback.
#include "idrevtracer.h"

#include <cstdint>

// Appends each line to the trace file of the configuration store, moving the file to the backup
// name first once it has grown beyond the store's size limit. Lines are dropped while no store
// exists, and when the file or the backup cannot be handled; nothing is written through a
// symbolic link.
class drevTraceFileWriter : public idrevTraceWriter
{
  public:
    int32_t writeLine(const char* line) override;
    virtual ~drevTraceFileWriter() = default;
};

// Hands each line, as (first character, one past the last), to a callback; no line feed added.
class drevTracefuntionWriter : public idrevTraceWriter
{
  public:
    using Callback = uint32_t (*)(const char* begin, const char* end);

    explicit drevTracefuntionWriter(Callback callback);
    int32_t writeLine(const char* line) override;
    virtual ~drevTracefuntionWriter() = default;

  private:
    Callback callback_;
};
