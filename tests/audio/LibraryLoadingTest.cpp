// The client library is loaded only when the first sound is wanted. This
// program is linked without it, so what is loaded is the output's doing.
#include "audio/PulseOutput.h"
#include "support/StandardErrorTee.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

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
    testing::StandardErrorTee standardError;
    {
        PulseOutput missing("libostrel-no-such-library.so.0");
        missing.prepare();
        missing.play({Cue::Kind::TileHeld, 1});
        missing.release();
    }
    EXPECT_EQ(standardError.text(), "") << "a missing library is no server, nothing to tell";

    PulseOutput output;
    output.release();
    output.silence();
    EXPECT_FALSE(pulseLoaded()) << "loaded before any cue";
    output.prepare();
    EXPECT_TRUE(pulseLoaded());
}

} // namespace
} // namespace ostrel::audio
