// The output against real servers: a private PulseAudio server, none at
// all, one that refuses, one that hangs, one that dies or comes late.
#include "audio/PulseOutput.h"
#include "support/CountedPulse.h"
#include "support/MonitorRecorder.h"
#include "support/PrivateSoundServer.h"
#include "support/SilentSocket.h"
#include "support/Sounds.h"
#include "support/Spectrum.h"
#include "support/StandardErrorTee.h"
#include "support/ToneTimeline.h"
#include "tests/e2e/driver/Wait.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace ostrel::audio {
namespace {

using namespace std::chrono_literals;
using testing::CountedPulse;
using testing::MonitorRecorder;
using testing::PrivateSoundServer;
using testing::SilentSocket;
using testing::StandardErrorTee;
using testing::ToneTimeline;
using xdriver::waitUntil;

class PulseOutputTest : public ::testing::Test {
protected:
    PulseOutputTest()
    {
        // Short: a unix socket's path must fit in 108 bytes.
        char name[] = "/tmp/ostrel-sound-XXXXXX";
        folder_ = ::mkdtemp(name);
        server_.emplace(folder_);
        ::setenv("PULSE_SERVER", server_->address().c_str(), 1);
        ::setenv("PULSE_SINK", PrivateSoundServer::kSink, 1);
    }
    ~PulseOutputTest() override
    {
        output_.reset();
        server_.reset();
        std::filesystem::remove_all(folder_);
    }

    PulseOutput& output()
    {
        if (!output_)
            output_ = std::make_unique<PulseOutput>(CountedPulse::file());
        return *output_;
    }

    // Cues sent before the output's stream is ready are dropped.
    bool streamReady() { return waitUntil([&] { return pulse_.readyStreams() == 1; }, 10s); }
    bool givenUp(int connections, xdriver::Clock::duration timeout = 10s)
    {
        return waitUntil([&] { return pulse_.givenUp() == connections; }, timeout);
    }
    // Each cue tries the server again once the last try was given up; at
    // most the first failure is told.
    void expectEveryCueFails(std::size_t reports)
    {
        for (int cue = 1; cue <= 3; ++cue) {
            output().play({Cue::Kind::TileHeld, cue});
            ASSERT_TRUE(givenUp(cue)) << "cue " << cue;
            EXPECT_EQ(pulse_.tries(), cue);
        }
        EXPECT_EQ(reportCount(), reports);
    }
    std::size_t reportCount() { return standardError_.count("no sound:"); }

    std::filesystem::path folder_;
    std::optional<PrivateSoundServer> server_;
    CountedPulse pulse_;

private:
    StandardErrorTee standardError_;
    std::unique_ptr<PulseOutput> output_;
};

// Whether the recording holds `frequency` loudly enough to hear, anywhere in 50 ms windows.
bool heard(const MonitorRecorder& recorder, double frequency)
{
    const std::vector<float> samples = recorder.samples();
    constexpr std::size_t kWindow = MonitorRecorder::kRate / 20;
    for (std::size_t at = 0; at + kWindow <= samples.size(); at += kWindow / 2) {
        const std::span<const float> window(samples.data() + at, kWindow);
        if (testing::levelAt(window, frequency, MonitorRecorder::kRate) > 0.02)
            return true;
    }
    return false;
}

TEST_F(PulseOutputTest, playsACueAndCorksItsStreamOnceQuiet)
{
    server_->start();
    MonitorRecorder recorder(server_->address(), PrivateSoundServer::kSink);
    output().prepare();
    ASSERT_TRUE(streamReady());
    EXPECT_EQ(server_->streamCorked(), std::optional<bool>(true)) << "an idle stream must not run";

    output().play({Cue::Kind::TilePress, 1});
    EXPECT_TRUE(waitUntil([&] { return heard(recorder, tileFrequency(1)); }, 10s));
    EXPECT_TRUE(waitUntil([&] { return server_->streamCorked() == std::optional<bool>(true); }, 10s));
    EXPECT_EQ(reportCount(), 0U);
}

TEST_F(PulseOutputTest, silenceStopsAToneAtTheServer)
{
    server_->start();
    MonitorRecorder recorder(server_->address(), PrivateSoundServer::kSink);
    output().prepare();
    ASSERT_TRUE(streamReady());
    // Held: without the silence it would sound for ever.
    output().play({Cue::Kind::TileHeld, 6});
    ASSERT_TRUE(waitUntil([&] { return heard(recorder, tileFrequency(6)); }, 10s));
    output().silence();
    // The output corks its stream once what it wrote has played out quiet,
    // and then the server mixes nothing of it any more.
    ASSERT_TRUE(waitUntil([&] { return server_->streamCorked() == std::optional<bool>(true); }, 10s))
        << "the tone never went quiet";
    const auto corked = MonitorRecorder::Clock::now();
    constexpr auto kGap = static_cast<std::size_t>(testing::kSilenceBetweenSounds * MonitorRecorder::kRate);
    // Until the recording runs a silence's length past it, however late a
    // busy machine hands over its blocks.
    ASSERT_TRUE(waitUntil([&] { return recorder.samples().size() > recorder.frameAt(corked) + kGap; }, 10s));

    const std::vector<float> samples = recorder.samples();
    const std::vector<testing::Sound> sounds = testing::soundsIn(samples, 0.001, kGap);
    ASSERT_EQ(sounds.size(), 1U) << "the tone came back";
    EXPECT_TRUE(sounds[0].ended);
    EXPECT_LT(sounds[0].end, recorder.frameAt(corked)) << "still sounding at the cork";
}

// Stops this whole process, the output's thread with it, for `length`: a
// child process stops it and lets it go on.
void freezeThisProcess(std::chrono::milliseconds length)
{
    const pid_t parent = ::getpid();
    const timespec pause{0, std::chrono::nanoseconds(length).count()};
    const pid_t child = ::fork();
    if (child == 0) {
        ::kill(parent, SIGSTOP);
        ::nanosleep(&pause, nullptr);
        ::kill(parent, SIGCONT);
        ::_exit(0);
    }
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

TEST_F(PulseOutputTest, freezesAndCutsLeaveExactlyTheMixersSoundWithEachCueInTurn)
{
    server_->start();
    MonitorRecorder recorder(server_->address(), PrivateSoundServer::kSink);
    output().prepare();
    ASSERT_TRUE(streamReady());
    const auto silent = MonitorRecorder::Clock::now();
    ASSERT_TRUE(waitUntil([&] { return recorder.recorded() > recorder.frameAt(silent) + 2400; }, 10s));

    struct Step {
        const char* what;
        ToneTimeline::Event event;
        MonitorRecorder::Clock::time_point sent;
    };
    std::vector<Step> steps;
    const auto cue = [&](const char* what, const Cue& c) {
        steps.push_back({what, [c](Mixer& mixer) { mixer.play(c); }, MonitorRecorder::Clock::now()});
        output().play(c);
    };
    cue("held tone", {Cue::Kind::TileHeld, 3});
    ASSERT_TRUE(waitUntil([&] { return heard(recorder, tileFrequency(3)); }, 10s));
    // Each freeze is half of what the server holds queued.
    for (int i = 0; i < 2; ++i) {
        freezeThisProcess(25ms);
        std::this_thread::sleep_for(100ms);
    }
    cue("first press, cutting the held tone", {Cue::Kind::TilePress, 6});
    std::this_thread::sleep_for(60ms);
    cue("second press, cutting the first", {Cue::Kind::TilePress, 1});
    std::this_thread::sleep_for(60ms);
    steps.push_back({"silence", [](Mixer& mixer) { mixer.silence(); }, MonitorRecorder::Clock::now()});
    output().silence();
    ASSERT_TRUE(waitUntil([&] { return server_->streamCorked() == std::optional<bool>(true); }, 10s));
    const auto corked = MonitorRecorder::Clock::now();
    ASSERT_TRUE(waitUntil([&] { return recorder.recorded() > recorder.frameAt(corked) + 4800; }, 10s));

    const std::vector<float> samples = recorder.samples();
    ToneTimeline timeline(samples, recorder.frameAt(silent));
    for (const Step& step : steps) {
        // A hole, a click or a lost attack parts the recording from the
        // mixer before the next cue was even sent.
        ASSERT_TRUE(timeline.locate(step.event, recorder.frameAt(step.sent - 20ms), samples.size()))
            << step.what << ": the recording was not the mixer's sound before it, or it never came";
    }
    EXPECT_EQ(timeline.firstDifference(samples.size()), std::nullopt) << "sound after the silence";
}

TEST_F(PulseOutputTest, noServerLeavesTheGameSilentWithoutAWord)
{
    expectEveryCueFails(0);
}

TEST_F(PulseOutputTest, refusingServerLeavesTheGameSilentWithOneReport)
{
    SilentSocket refusing(server_->socket(), true);
    expectEveryCueFails(1);
}

TEST_F(PulseOutputTest, serverWithoutAnOutputLeavesTheGameSilentWithOneReport)
{
    server_.emplace(folder_, false);
    server_->start();
    expectEveryCueFails(1);
}

TEST_F(PulseOutputTest, hungServerNeverHoldsUpTheCaller)
{
    SilentSocket hung(server_->socket(), false);
    output().prepare();
    ASSERT_TRUE(waitUntil([&] { return hung.connections().size() == 1; }, 10s));
    // Had any call waited on the server, the output would have given up on
    // it (after its connect timeout) before they all returned.
    for (int i = 0; i < 500; ++i) {
        output().play({Cue::Kind::TileHeld, i % 6 + 1});
        output().release();
        output().silence();
    }
    EXPECT_EQ(pulse_.givenUp(), 0);
    EXPECT_TRUE(givenUp(1, PulseOutput::kConnectTimeout + 10s));
    EXPECT_EQ(pulse_.tries(), 1) << "cues while connecting must not try again";
    EXPECT_EQ(reportCount(), 1U);
}

TEST_F(PulseOutputTest, serverDyingMidGameLeavesTheGameSilentWithOneReport)
{
    server_->start();
    std::optional<MonitorRecorder> recorder(std::in_place, server_->address(), PrivateSoundServer::kSink);
    output().prepare();
    ASSERT_TRUE(streamReady());
    output().play({Cue::Kind::TileHeld, 4});
    // Killed while the tone plays, so the output is writing when the server goes.
    ASSERT_TRUE(waitUntil([&] { return heard(*recorder, tileFrequency(4)); }, 10s));
    recorder.reset();
    server_->kill();
    ASSERT_TRUE(givenUp(1));
    // The next cue tries again, finds the server gone, and says no more.
    output().play({Cue::Kind::TileHeld, 5});
    ASSERT_TRUE(givenUp(2));
    EXPECT_EQ(pulse_.tries(), 2);
    EXPECT_EQ(reportCount(), 1U);
}

TEST_F(PulseOutputTest, serverAppearingLaterIsPickedUpAtTheNextCue)
{
    output().play({Cue::Kind::TileHeld, 1});
    ASSERT_TRUE(givenUp(1));
    EXPECT_EQ(reportCount(), 0U);

    server_->start();
    MonitorRecorder recorder(server_->address(), PrivateSoundServer::kSink);
    output().prepare();
    ASSERT_TRUE(streamReady());
    output().play({Cue::Kind::TilePress, 4});
    EXPECT_TRUE(waitUntil([&] { return heard(recorder, tileFrequency(4)); }, 10s));
    EXPECT_EQ(reportCount(), 0U);
}

} // namespace
} // namespace ostrel::audio
