#pragma once
// Running a command found through PATH without a shell, waiting for it to end.

#include <string>
#include <vector>

struct CommandResult
{
    int spawnError; // errno when the command could not be started, else 0
    bool exited;    // ended normally; exitStatus is valid
    int exitStatus;
    int signal; // the signal that ended it, when it did not exit normally
};

// Runs argv (argv[0] looked up in PATH) and waits for it to end.
CommandResult runCommand(const std::vector<std::string>& argv);

// True when the command started and exited with status 0.
bool commandSucceeded(const CommandResult& result);

// "exit status 3", "killed by signal 9", "could not start: No such file or directory".
std::string describeCommandResult(const CommandResult& result);

enum ReadLineResult
{
    READ_LINE_OK,
    READ_LINE_PIPE_FAILED, // the pipe or the process could not be set up
    READ_LINE_NO_OUTPUT    // the command wrote nothing before ending
};

// Runs argv with its standard output on a pipe and returns its first line (at most
// maxChars characters, line end included when it fits). The command is waited for.
ReadLineResult readCommandFirstLine(const std::vector<std::string>& argv, size_t maxChars, std::string* line);
