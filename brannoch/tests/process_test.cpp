/*
 * Runs real commands to check how their endings and first output lines are reported. The tests
 * need true, sh, printf and yes to be found through PATH, and a name that no installed command
 * has.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include "brannoch_process.h"

namespace
{

TEST(RunCommand, ReportsHowTheCommandEnded)
{
    CommandResult ok = runCommand({"true"});
    EXPECT_TRUE(commandSucceeded(ok));
    EXPECT_EQ("exit status 0", describeCommandResult(ok));

    CommandResult failed = runCommand({"sh", "-c", "exit 3"});
    EXPECT_FALSE(commandSucceeded(failed));
    EXPECT_TRUE(failed.exited);
    EXPECT_EQ(3, failed.exitStatus);
    EXPECT_EQ("exit status 3", describeCommandResult(failed));

    // The shell replaces $$ with its own process id, so the direct child dies by the signal
    // instead of exiting with a status.
    CommandResult killed = runCommand({"sh", "-c", "kill -9 $$"});
    EXPECT_FALSE(commandSucceeded(killed));
    EXPECT_FALSE(killed.exited);
    EXPECT_EQ(SIGKILL, killed.signal);
    EXPECT_EQ("killed by signal 9", describeCommandResult(killed));
}

TEST(RunCommand, MissingCommandIsAFailure)
{
    CommandResult missing = runCommand({"brannoch-test-no-such-command"});
    EXPECT_FALSE(commandSucceeded(missing));
    EXPECT_EQ(ENOENT, missing.spawnError);
    // rfind with position 0 can match only at the start, which leaves the system's error text
    // after the prefix unchecked.
    EXPECT_EQ(0u, describeCommandResult(missing).rfind("could not start: ", 0));

    // An empty vector is refused before anything is started.
    EXPECT_EQ(EINVAL, runCommand({}).spawnError);
}

TEST(ReadCommandFirstLine, ReturnsTheFirstLineOnly)
{
    std::string line;
    ASSERT_EQ(READ_LINE_OK, readCommandFirstLine({"printf", "2024 12 31 23 59\nnext\n"}, 1022, &line));
    EXPECT_EQ("2024 12 31 23 59\n", line);

    // The limit counts characters without the terminator, and a line cut by it still counts as
    // read.
    ASSERT_EQ(READ_LINE_OK, readCommandFirstLine({"printf", "abcdef"}, 3, &line));
    EXPECT_EQ("abc", line);

    // The argument reaches printf untouched: no shell expands it.
    ASSERT_EQ(READ_LINE_OK, readCommandFirstLine({"printf", "%s\n", "$(echo hi); x"}, 1022, &line));
    EXPECT_EQ("$(echo hi); x\n", line);

    // A command with endless output ends once the pipe is closed.
    ASSERT_EQ(READ_LINE_OK, readCommandFirstLine({"yes"}, 1022, &line));
    EXPECT_EQ("y\n", line);
}

TEST(ReadCommandFirstLine, NoOutputAndNoCommand)
{
    // The starting text shows that line is left alone when nothing could be read.
    std::string line = "kept";
    EXPECT_EQ(READ_LINE_NO_OUTPUT, readCommandFirstLine({"true"}, 1022, &line));
    EXPECT_EQ("kept", line);
    EXPECT_EQ(READ_LINE_PIPE_FAILED, readCommandFirstLine({"brannoch-test-no-such-command"}, 1022, &line));
    EXPECT_EQ("kept", line);
}

} // namespace
