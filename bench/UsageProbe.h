#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>

namespace ostrel::bench {

// CPU use of a live process, summed over its threads, finer than the clock
// ticks of /proc/PID/stat: the scheduler's own run time in nanoseconds and
// the number of times a thread was put on a CPU, which counts wake-ups.
struct SchedulerUsage {
    std::chrono::nanoseconds runTime{0};
    long timeSlices = 0;
};

std::optional<SchedulerUsage> readSchedulerUsage(pid_t pid);

} // namespace ostrel::bench
