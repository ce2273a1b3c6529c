#pragma once

#include "tests/e2e/driver/Wait.h"

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ostrel::xdriver {

// How a process ended, with the totals the kernel kept for it.
struct ExitStatus {
    bool exited = false;  // ended by exit(); otherwise by a signal
    int code = 0;         // exit code when exited
    int signal = 0;       // terminating signal otherwise
    long peakRssKiB = 0;  // largest resident set over its life
    std::chrono::microseconds userCpu{0};
    std::chrono::microseconds systemCpu{0};

    bool succeeded() const { return exited && code == 0; }
    std::string describe() const; // "exit code 3", "killed by signal 11 (Segmentation fault)"
};

// A program under test, started with fork/exec. Its output goes where the
// test's goes, so CTest logs show it. A Process still running when it is
// destroyed is killed, so a failing test never leaves one behind.
class Process {
public:
    using Environment = std::vector<std::pair<std::string, std::string>>;

    // Starts argv[0] (searched in PATH when it has no slash) with the test's
    // environment plus `extra`; its standard error goes to `errorFile` when
    // one is named. Throws DriverError when it cannot be run.
    static Process launch(const std::vector<std::string>& argv, const Environment& extra = {},
                          const std::string& errorFile = {});

    Process(Process&& other) noexcept;
    Process& operator=(Process&& other) noexcept;
    ~Process();

    pid_t pid() const { return pid_; }
    bool running();

    // The exit status once the process has ended, or nothing if it is still
    // running after `timeout`.
    std::optional<ExitStatus> waitExit(Clock::duration timeout);

    void signal(int signal);
    // SIGKILL and reap: for cleaning up after a failed expectation.
    ExitStatus kill();

private:
    explicit Process(pid_t pid) : pid_(pid) {}
    bool reap(bool block);

    pid_t pid_ = 0;
    std::optional<ExitStatus> status_;
};

} // namespace ostrel::xdriver
