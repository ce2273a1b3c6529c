#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>

namespace ostrel::xdriver {

// A live process's memory and CPU use, read from /proc. For a process that
// has ended, Process::waitExit() gives the final totals instead.
struct ProcessUsage {
    long residentKiB = 0; // VmRSS
    long peakRssKiB = 0;  // VmHWM: the high-water mark so far
    long sharedKiB = 0;   // RssShmem: shared memory mapped in, such as the window system's images
    std::chrono::microseconds userCpu{0};
    std::chrono::microseconds systemCpu{0};

    std::chrono::microseconds totalCpu() const { return userCpu + systemCpu; }
};

// Nothing when the process is gone (or a zombie, which has no memory left).
std::optional<ProcessUsage> readProcessUsage(pid_t pid);

} // namespace ostrel::xdriver
