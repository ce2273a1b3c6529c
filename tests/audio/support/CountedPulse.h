#pragma once

#include <string>

namespace ostrel::testing {

// The client library handed to an output under test in place of libpulse:
// the real library underneath, with a count of the output's tries to reach
// a server, of the connections it gave up (after a failure, or at its end)
// and of its streams that came up ready, each since this object was made.
class CountedPulse {
public:
    CountedPulse();
    ~CountedPulse();
    CountedPulse(const CountedPulse&) = delete;
    CountedPulse& operator=(const CountedPulse&) = delete;

    // What to load in place of libpulse.
    static std::string file();

    int tries() const;
    int givenUp() const;
    int readyStreams() const;

private:
    struct Counts {
        int tries = 0;
        int givenUp = 0;
        int readyStreams = 0;
    };
    Counts now() const;

    void* library_;
    int (*tries_)() = nullptr;
    int (*givenUp_)() = nullptr;
    int (*readyStreams_)() = nullptr;
    Counts start_;
};

} // namespace ostrel::testing
