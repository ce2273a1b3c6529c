/*
 * Adds up scheduler counters over a process's threads; callers compare two readings to get the use
 * in between.
 */
#include "bench/UsageProbe.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace ostrel::bench {

std::optional<SchedulerUsage> readSchedulerUsage(pid_t pid)
{
    // /proc/PID/task/TID/schedstat: "run-ns wait-ns timeslices".
    std::error_code error;
    // With an error code, a process that has gone gives nullopt instead of an exception.
    std::filesystem::directory_iterator tasks("/proc/" + std::to_string(pid) + "/task", error);
    if (error)
        return std::nullopt;
    SchedulerUsage usage;
    for (const auto& task : tasks) {
        std::ifstream stats(task.path() / "schedstat");
        long long runNs = 0, waitNs = 0;
        long slices = 0;
        // A thread that ended after being listed fails to read and is left out.
        if (stats >> runNs >> waitNs >> slices) {
            usage.runTime += std::chrono::nanoseconds(runNs);
            usage.timeSlices += slices;
        }
    }
    return usage;
}

} // namespace ostrel::bench
