#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace ostrel::testing {

// A sound server that is not one: a unix socket that takes each connection
// and never answers it (a hung server), or, with `refuse`, closes each one
// at once.
class SilentSocket {
public:
    using Clock = std::chrono::steady_clock;

    SilentSocket(const std::filesystem::path& path, bool refuse);
    ~SilentSocket();
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;

    // When each connection came, in order.
    std::vector<Clock::time_point> connections() const;

private:
    int fd_ = -1;
    bool refuse_;
    mutable std::mutex mutex_;
    std::vector<Clock::time_point> connections_;
    std::vector<int> held_; // open and unanswered until the end
    std::thread thread_;
};

} // namespace ostrel::testing
