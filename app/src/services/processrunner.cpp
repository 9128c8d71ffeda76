// Running a program by fork and execvp, its output through a pipe.
#include "processrunner.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// The child's standard descriptors, which it gets in place of the application's: input and
// errors on /dev/null, output into the pipe.
constexpr int CHILD_INPUT = 0;
constexpr int CHILD_OUTPUT = 1;
constexpr int CHILD_ERRORS = 2;

struct SystemRunner final : ProcessRunner
{
    bool run(const std::vector<std::string>& arguments, size_t limit, std::string& output) override
    {
        if (arguments.empty())
            return false;
        // Everything the child needs is prepared before the fork: it may only call async-signal-safe functions.
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        int pipeEnds[2];
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
            return false;
        const int nullFd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        const pid_t child = ::fork();
        if (child < 0)
        {
            ::close(pipeEnds[0]);
            ::close(pipeEnds[1]);
            if (nullFd >= 0)
                ::close(nullFd);
            return false;
        }
        if (child == 0)
        {
            if (nullFd >= 0)
            {
                ::dup2(nullFd, CHILD_INPUT);
                ::dup2(nullFd, CHILD_ERRORS);
            }
            ::dup2(pipeEnds[1], CHILD_OUTPUT);
            ::execvp(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(pipeEnds[1]);
        if (nullFd >= 0)
            ::close(nullFd);
        char buffer[512];
        while (output.size() < limit)
        {
            const size_t want = std::min(sizeof(buffer), limit - output.size());
            const ssize_t got = ::read(pipeEnds[0], buffer, want);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            output.append(buffer, static_cast<size_t>(got));
        }
        ::close(pipeEnds[0]); // a child with more to say gets SIGPIPE and ends
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR)
        {
        }
        return true;
    }
};

SystemRunner systemRunner;
std::atomic<ProcessRunner*> installedRunner{&systemRunner};
std::atomic<unsigned> runnerInstalls{0};
} // namespace

ProcessRunner* get_Process_Runner()
{
    return installedRunner.load(std::memory_order_acquire);
}

ProcessRunner* set_Process_Runner(ProcessRunner* runner)
{
    runnerInstalls.fetch_add(1, std::memory_order_acq_rel);
    return installedRunner.exchange(runner ? runner : &systemRunner, std::memory_order_acq_rel);
}

unsigned process_Runner_Installs()
{
    return runnerInstalls.load(std::memory_order_acquire);
}
