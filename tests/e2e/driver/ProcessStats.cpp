/*
 * Takes a snapshot of a process's memory and CPU use from two text files under /proc. Memory comes
 * from labelled lines of status, CPU time from fixed positions in stat. A missing required figure
 * makes the whole result empty rather than partly filled; shared memory is optional and stays 0.
 */
#include "tests/e2e/driver/ProcessStats.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace ostrel::xdriver {

namespace {

// "VmHWM:	   12345 kB" -> 12345
bool statusField(const std::string& line, const char* name, long& value)
{
    const std::string prefix = std::string(name) + ':';
    if (line.compare(0, prefix.size(), prefix) != 0)
        return false;
    value = std::stol(line.substr(prefix.size()));
    return true;
}

} // namespace

std::optional<ProcessUsage> readProcessUsage(pid_t pid)
{
    const std::string dir = "/proc/" + std::to_string(pid);
    ProcessUsage usage;

    std::ifstream status(dir + "/status");
    bool haveRss = false, havePeak = false;
    for (std::string line; std::getline(status, line);) {
        // The flags stay true once set, and a line for another field leaves the value alone.
        haveRss = statusField(line, "VmRSS", usage.residentKiB) || haveRss;
        havePeak = statusField(line, "VmHWM", usage.peakRssKiB) || havePeak;
        statusField(line, "RssShmem", usage.sharedKiB);
    }
    if (!haveRss || !havePeak)
        return std::nullopt;

    std::ifstream statFile(dir + "/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    // The command name (field 2) may hold spaces and parentheses; the fields
    // after the last ')' are plain. utime and stime are fields 14 and 15.
    const auto close = stat.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream fields(stat.substr(close + 1));
    std::string skip;
    // The text after the ')' starts at field 3, so eleven fields are skipped.
    for (int field = 3; field <= 13; ++field)
        fields >> skip;
    long long userTicks = 0, systemTicks = 0;
    if (!(fields >> userTicks >> systemTicks))
        return std::nullopt;
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    // Multiplying first keeps fractions of a second: 250 ticks at 100 per second become 2500000
    // microseconds.
    usage.userCpu = std::chrono::microseconds(userTicks * 1'000'000 / ticksPerSecond);
    usage.systemCpu = std::chrono::microseconds(systemTicks * 1'000'000 / ticksPerSecond);
    return usage;
}

} // namespace ostrel::xdriver
