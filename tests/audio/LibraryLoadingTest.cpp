// The client library is loaded only when the first sound is wanted. This
// program is linked without it, so what is loaded is the output's doing.
#include "audio/PulseOutput.h"
#include "tests/e2e/driver/Wait.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>

namespace ostrel::audio {
namespace {

using namespace std::chrono_literals;

bool pulseLoaded()
{
    void* handle = ::dlopen("libpulse.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        ::dlclose(handle);
    return handle != nullptr;
}

TEST(LibraryLoading, onlyTheFirstCueLoadsTheLibraryAndAMissingOneLeavesTheGameSilent)
{
    ::setenv("PULSE_SERVER", "unix:/nonexistent/ostrel-no-server", 1);
    std::atomic<int> reports = 0;
    std::atomic<int> failures = 0;
    const auto hooks = [&](std::string library) {
        return PulseOutput::Hooks{[&](const std::string&) { ++reports; },
                                  [&](PulseOutput::State state) { failures += state == PulseOutput::State::Failed; },
                                  std::move(library)};
    };
    {
        PulseOutput missing(hooks("libostrel-no-such-library.so.0"));
        missing.prepare();
        missing.play({Cue::Kind::TileHeld, 1});
        EXPECT_EQ(failures, 2);
    }
    failures = 0;
    PulseOutput output(hooks("libpulse.so.0"));
    output.release();
    output.silence();
    EXPECT_FALSE(pulseLoaded()) << "loaded before any cue";
    output.prepare();
    EXPECT_TRUE(pulseLoaded());
    EXPECT_TRUE(xdriver::waitUntil([&] { return failures == 1; }, 10s)) << "no server, yet no failure";
    EXPECT_EQ(reports, 0);
}

} // namespace
} // namespace ostrel::audio
