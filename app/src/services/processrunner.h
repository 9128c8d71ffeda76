#pragma once
// The door through which the application runs another program: an argument vector, no shell.
// The real one forks and calls execvp; tests install their own to answer for the program.
#include <cstddef>
#include <string>
#include <vector>

struct ProcessRunner
{
    virtual ~ProcessRunner() = default;
    // Runs arguments[0] (found on PATH) with the arguments, standard input and error on /dev/null,
    // and keeps at most `limit` bytes of its standard output. False when it could not be run.
    virtual bool run(const std::vector<std::string>& arguments, size_t limit, std::string& output) = 0;
};

ProcessRunner* get_Process_Runner();
// Installs a runner (null restores the real one) and returns the one it replaces.
ProcessRunner* set_Process_Runner(ProcessRunner* runner);
// How many times a runner was installed: answers kept from one runner are not taken for another's.
unsigned process_Runner_Installs();
