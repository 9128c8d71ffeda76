/*
 * Runs other programs without a shell and reports how they ended. Both entry points pass an
 * argument vector to spawnCommand, which starts the child, and then collect it with waitForChild
 * so that it does not stay behind as a zombie. readCommandFirstLine also puts a pipe on the
 * child's standard output and judges the outcome by what it read, not by how the child ended.
 */
#include "brannoch_process.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// The pointers borrow the strings' own storage, so argv must stay alive and unchanged while the
// result is in use.
static std::vector<char*> argumentPointers(const std::vector<std::string>& argv)
{
    std::vector<char*> pointers;
    for (const std::string& arg : argv)
    {
        pointers.push_back(const_cast<char*>(arg.c_str()));
    }
    pointers.push_back(NULL);
    return pointers;
}

static void waitForChild(pid_t pid, CommandResult* result)
{
    int status = 0;
    // A signal can interrupt the wait with EINTR while the child still runs, so only other errors
    // end the loop.
    while (waitpid(pid, &status, 0) < 0)
    {
        if (errno != EINTR)
        {
            result->spawnError = errno;
            return;
        }
    }
    if (WIFEXITED(status))
    {
        result->exited = true;
        result->exitStatus = WEXITSTATUS(status);
    }
    else if (WIFSIGNALED(status))
    {
        result->signal = WTERMSIG(status);
    }
}

// Starts argv with the given file actions (may be NULL); returns 0 or an errno value.
static int spawnCommand(const std::vector<std::string>& argv, const posix_spawn_file_actions_t* actions, pid_t* pid)
{
    // With no arguments, pointers[0] would be the terminating null instead of a program name.
    if (argv.empty())
    {
        return EINVAL;
    }
    std::vector<char*> pointers = argumentPointers(argv);
    return posix_spawnp(pid, pointers[0], actions, NULL, pointers.data(), environ);
}

CommandResult runCommand(const std::vector<std::string>& argv)
{
    CommandResult result = {0, false, 0, 0};
    pid_t pid = 0;
    int error = spawnCommand(argv, NULL, &pid);
    if (error != 0)
    {
        result.spawnError = error;
        return result;
    }
    waitForChild(pid, &result);
    return result;
}

bool commandSucceeded(const CommandResult& result)
{
    // A child killed by a signal leaves exitStatus at its initial 0, so exited has to be tested as
    // well.
    return result.spawnError == 0 && result.exited && result.exitStatus == 0;
}

std::string describeCommandResult(const CommandResult& result)
{
    if (result.spawnError != 0)
    {
        return std::string("could not start: ") + strerror(result.spawnError);
    }
    if (result.exited)
    {
        return "exit status " + std::to_string(result.exitStatus);
    }
    return "killed by signal " + std::to_string(result.signal);
}

ReadLineResult readCommandFirstLine(const std::vector<std::string>& argv, size_t maxChars, std::string* line)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
    {
        return READ_LINE_PIPE_FAILED;
    }

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
    {
        close(fds[0]);
        close(fds[1]);
        return READ_LINE_PIPE_FAILED;
    }
    // dup2 clears close-on-exec on the child's standard output only.
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    pid_t pid = 0;
    int error = spawnCommand(argv, &actions, &pid);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must be closed before reading, or the read would never
    // see the end of the output.
    close(fds[1]);
    if (error != 0)
    {
        close(fds[0]);
        return READ_LINE_PIPE_FAILED;
    }

    ReadLineResult outcome = READ_LINE_NO_OUTPUT;
    FILE* output = fdopen(fds[0], "r");
    if (output == NULL)
    {
        close(fds[0]);
        outcome = READ_LINE_PIPE_FAILED;
    }
    else
    {
        // fgets keeps one place for the terminator: with maxChars 3, "abcdef" is cut to "abc".
        std::vector<char> buffer(maxChars + 1, '\0');
        if (fgets(buffer.data(), static_cast<int>(buffer.size()), output) != NULL)
        {
            *line = buffer.data();
            outcome = READ_LINE_OK;
        }
        // Closing before the wait lets a command with more output end on a broken pipe.
        fclose(output);
    }

    CommandResult ignored = {0, false, 0, 0};
    // The child's ending is dropped, so a command that prints a line and then fails still gives
    // READ_LINE_OK.
    waitForChild(pid, &ignored);
    return outcome;
}
