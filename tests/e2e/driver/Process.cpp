#include "tests/e2e/driver/Process.h"

#include "tests/e2e/driver/Error.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace ostrel::xdriver {

namespace {

std::chrono::microseconds toMicros(const timeval& tv)
{
    return std::chrono::seconds(tv.tv_sec) + std::chrono::microseconds(tv.tv_usec);
}

// Everything the child does between fork and exec must be async-signal
// safe: no allocation, just these system calls.
[[noreturn]] void execChild(char* const argv[], char* const envp[], int errorPipe, int errorFile)
{
    // The test's own process group would receive a terminal's Ctrl+C; a group
    // of its own lets the harness signal the program and whatever it starts.
    setpgid(0, 0);
    if (errorFile >= 0)
        dup2(errorFile, STDERR_FILENO);
    execvpe(argv[0], argv, envp);
    const int error = errno;
    (void)!write(errorPipe, &error, sizeof error);
    _exit(127);
}

} // namespace

std::string ExitStatus::describe() const
{
    if (exited)
        return "exit code " + std::to_string(code);
    const char* name = strsignal(signal);
    return "killed by signal " + std::to_string(signal) + " (" + (name ? name : "?") + ")";
}

Process Process::launch(const std::vector<std::string>& argv, const Environment& extra, const std::string& errorFile)
{
    if (argv.empty())
        throw DriverError("launch needs a program");
    std::vector<char*> args;
    for (const auto& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);

    // The whole environment is built before fork, so the child only execs.
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view line(*entry);
        const auto name = line.substr(0, line.find('='));
        const bool replaced = std::any_of(extra.begin(), extra.end(), [&](const auto& e) { return e.first == name; });
        if (!replaced)
            environment.emplace_back(line);
    }
    for (const auto& [name, value] : extra)
        environment.push_back(name + '=' + value);
    std::vector<char*> envp;
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    // Reports exec failure: the write end closes on a successful exec.
    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0)
        throw DriverError(std::string("pipe: ") + std::strerror(errno));
    // Opened here, since the child may not allocate; dup2 drops O_CLOEXEC.
    const int errorFd =
        errorFile.empty() ? -1 : open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (!errorFile.empty() && errorFd < 0) {
        const int openError = errno;
        close(errorPipe[0]);
        close(errorPipe[1]);
        throw DriverError("cannot write " + errorFile + ": " + std::strerror(openError));
    }

    const pid_t pid = fork();
    if (pid == 0) {
        close(errorPipe[0]);
        execChild(args.data(), envp.data(), errorPipe[1], errorFd);
    }
    const int forkError = errno;
    close(errorPipe[1]);
    if (errorFd >= 0)
        close(errorFd);
    if (pid < 0) {
        close(errorPipe[0]);
        throw DriverError(std::string("fork: ") + std::strerror(forkError));
    }

    int execError = 0;
    ssize_t got;
    do
        got = read(errorPipe[0], &execError, sizeof execError);
    while (got < 0 && errno == EINTR);
    close(errorPipe[0]);
    if (got == sizeof execError) {
        waitpid(pid, nullptr, 0);
        throw DriverError("cannot run " + argv[0] + ": " + std::strerror(execError));
    }
    return Process(pid);
}

Process::Process(Process&& other) noexcept
    : pid_(std::exchange(other.pid_, 0))
    , status_(std::move(other.status_))
{
}

Process& Process::operator=(Process&& other) noexcept
{
    if (this != &other) {
        if (pid_ && !status_)
            kill();
        pid_ = std::exchange(other.pid_, 0);
        status_ = std::move(other.status_);
    }
    return *this;
}

Process::~Process()
{
    if (pid_ && !status_)
        kill();
}

bool Process::reap(bool block)
{
    if (status_)
        return true;
    int raw = 0;
    rusage usage{};
    pid_t done;
    do
        done = wait4(pid_, &raw, block ? 0 : WNOHANG, &usage);
    while (done < 0 && errno == EINTR);
    if (done != pid_)
        return false;
    ExitStatus status;
    status.exited = WIFEXITED(raw);
    status.code = status.exited ? WEXITSTATUS(raw) : 0;
    status.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
    status.peakRssKiB = usage.ru_maxrss; // Linux reports kilobytes
    status.userCpu = toMicros(usage.ru_utime);
    status.systemCpu = toMicros(usage.ru_stime);
    status_ = status;
    return true;
}

bool Process::running()
{
    return pid_ && !reap(false);
}

std::optional<ExitStatus> Process::waitExit(Clock::duration timeout)
{
    if (!pid_)
        return std::nullopt;
    // 1 ms polling: exit times are measured by the benchmarks, so the wait
    // must not add much to them.
    waitUntil([this] { return reap(false); }, timeout, 1ms);
    return status_;
}

void Process::signal(int signal)
{
    if (pid_ && !status_)
        ::kill(pid_, signal);
}

ExitStatus Process::kill()
{
    if (!status_) {
        ::kill(pid_, SIGKILL);
        reap(true);
    }
    return *status_;
}

} // namespace ostrel::xdriver
