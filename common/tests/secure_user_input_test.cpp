/*
 * Runs get_Secure_User_Input in forked children, so that one has a terminal of its own and the
 * other none, and carries the verdict back to the parent as the child's exit code. In the terminal
 * case the parent plays the user on the master side of a pseudo-terminal: it waits for echo to go
 * off, types a line, drains what was shown and then reaps the child. Null arguments are checked
 * directly in the test process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "io_utils.h"

namespace
{
// Reads what the child wrote to its terminal until it closes it or nothing comes for a while.
std::string drain(int master)
{
    std::string out;
    char chunk[256];
    struct pollfd waitFor = {master, POLLIN, 0};
    // The 10000 ms limit applies to one wait, so it starts anew after each chunk.
    while (poll(&waitFor, 1, 10000) > 0)
    {
        ssize_t got = read(master, chunk, sizeof(chunk));
        // On Linux a master read fails with EIO once the child's side is closed, so an error is a
        // normal end here too.
        if (got <= 0)
        {
            break;
        }
        out.append(chunk, static_cast<size_t>(got));
    }
    return out;
}

int child_Exit_Code(pid_t pid)
{
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
    {
        // Exit codes run from 0 to 255, so -1 can't be mistaken for one.
        return -1;
    }
    return WEXITSTATUS(status);
}
} // namespace

TEST(SecureUserInput, ReadsOneLineWithEchoOff)
{
    int master = -1;
    // Unflushed output would be copied into the child, whose own flush would then print it on the
    // pseudo-terminal.
    fflush(stdout);
    pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        char* line = nullptr;
        size_t size = 0;
        eReturnValues ret = get_Secure_User_Input("Passphrase: ", &line, &size);
        int code = (ret == SUCCESS && line != nullptr && strcmp(line, "s3cret word") == 0) ? 0 : 1;
        free(line);
        fflush(stdout);
        _exit(code);
    }
    // Type only once echo is off: switching it off flushes input typed before.
    bool echoOff = false;
    // 1000 tries with 10 ms pauses give the child about ten seconds.
    for (int attempt = 0; attempt < 1000 && !echoOff; ++attempt)
    {
        struct termios now;
        if (tcgetattr(master, &now) == 0 && (now.c_lflag & ECHO) == 0)
        {
            echoOff = true;
        }
        else
        {
            poll(nullptr, 0, 10);
        }
    }
    if (echoOff)
    {
        ASSERT_EQ(write(master, "s3cret word\n", 12), 12);
    }
    std::string shown = drain(master);
    close(master);
    if (!echoOff)
    {
        // Without input the child may still be waiting for a line, and the waitpid below would
        // hang.
        kill(pid, SIGKILL);
    }
    EXPECT_EQ(child_Exit_Code(pid), 0);
    ASSERT_TRUE(echoOff);
    EXPECT_NE(shown.find("Passphrase: "), std::string::npos);
    EXPECT_EQ(shown.find("s3cret"), std::string::npos) << "the typed line was echoed";
}

TEST(SecureUserInput, FailsWithoutTerminal)
{
    fflush(stdout);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        setsid(); // no controlling terminal, so "/dev/tty" can't be opened
        int devNull = open("/dev/null", O_RDONLY);
        if (devNull < 0 || dup2(devNull, STDIN_FILENO) < 0)
        {
            // Code 2 marks a failed setup, apart from the 1 for a wrong result.
            _exit(2);
        }
        char* line = nullptr;
        size_t size = 0;
        eReturnValues ret = get_Secure_User_Input("Passphrase: ", &line, &size);
        int code = ret == FAILURE ? 0 : 1;
        free(line);
        _exit(code);
    }
    EXPECT_EQ(child_Exit_Code(pid), 0);
}

TEST(SecureUserInput, NullLineOrSizeIsRefused)
{
    char* line = nullptr;
    size_t size = 0;
    EXPECT_EQ(get_Secure_User_Input("x", nullptr, &size), BAD_PARAMETER);
    EXPECT_EQ(get_Secure_User_Input("x", &line, nullptr), BAD_PARAMETER);
}
