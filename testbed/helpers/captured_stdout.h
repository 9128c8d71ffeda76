#pragma once
// What a piece of test code printed to stdout.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

template <typename Fn>
std::string stdout_Of(Fn fn)
{
    fflush(stdout);
    testing::internal::CaptureStdout();
    fn();
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}
