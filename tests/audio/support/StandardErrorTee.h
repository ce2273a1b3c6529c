#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace ostrel::testing {

// Standard error, kept: while this lives, everything any thread of the
// process writes there still reaches it, and is kept to be read.
class StandardErrorTee {
public:
    StandardErrorTee();
    ~StandardErrorTee();
    StandardErrorTee(const StandardErrorTee&) = delete;
    StandardErrorTee& operator=(const StandardErrorTee&) = delete;

    // Everything written before this call.
    std::string text();
    // How often `what` was written.
    std::size_t count(const std::string& what);

private:
    void read();
    void mark(char mark);

    int original_ = -1;
    int pipe_[2] = {-1, -1};
    std::mutex mutex_;
    std::condition_variable seen_;
    std::string text_;
    std::uint64_t marksWritten_ = 0;
    std::uint64_t marksSeen_ = 0;
    std::thread reader_;
};

} // namespace ostrel::testing
