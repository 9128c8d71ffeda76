#pragma once
// A sink that keeps what the library printed, installed for the calling thread while it lives.
#include <mutex>
#include <string>

#include "output_sink.h"

class capturedOutput final : public drevOutputSink
{
  public:
    capturedOutput() : previous_(set_Thread_Output_Sink(this)) {}
    ~capturedOutput() override { set_Thread_Output_Sink(previous_); }
    capturedOutput(const capturedOutput&) = delete;
    capturedOutput& operator=(const capturedOutput&) = delete;

    void write(eOutputStream stream, const char* text, size_t length) override
    {
        std::lock_guard<std::mutex> hold(lock_);
        (stream == OUTPUT_STREAM_ERROR ? error_ : standard_).append(text, length);
        all_.append(text, length);
    }
    std::string standard() const
    {
        std::lock_guard<std::mutex> hold(lock_);
        return standard_;
    }
    std::string error() const
    {
        std::lock_guard<std::mutex> hold(lock_);
        return error_;
    }
    // Both streams in the order they were written.
    std::string all() const
    {
        std::lock_guard<std::mutex> hold(lock_);
        return all_;
    }

  private:
    drevOutputSink* previous_;
    mutable std::mutex lock_;
    std::string standard_;
    std::string error_;
    std::string all_;
};

// What a piece of code printed on the standard stream of the library's output.
template <typename Fn>
std::string library_Output_Of(Fn fn)
{
    capturedOutput captured;
    fn();
    return captured.standard();
}
