#pragma once

#include <filesystem>
#include <thread>

namespace ostrel::testing {

// A sound server that is not one: a unix socket that takes connections into
// its backlog and never answers (a hung server), or, with `refuse`, closes
// each one at once.
class SilentSocket {
public:
    SilentSocket(const std::filesystem::path& path, bool refuse);
    ~SilentSocket();
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;

private:
    int fd_ = -1;
    std::thread thread_;
};

} // namespace ostrel::testing
