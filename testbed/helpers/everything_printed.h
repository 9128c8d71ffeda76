#pragma once
// Everything printed while an action runs at the data-buffer verbosity: through the library's
// output sink and straight to both standard streams (for tests that a secret is never printed).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "captured_output.h"
#include "common_public.h"

inline std::string everything_Printed(tDevice* device, const std::function<void()>& action)
{
    const eVerbosity before = device->verbosity;
    device->verbosity = VERBOSITY_BUFFERS;
    fflush(stdout);
    fflush(stderr);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    std::string sunk;
    {
        capturedOutput sink;
        action();
        sunk = sink.all();
    }
    fflush(stdout);
    fflush(stderr);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    device->verbosity = before;
    return sunk + out + err;
}
