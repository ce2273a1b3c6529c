/*
 * Runs a private sound server in a temporary folder, records its sink and finds when sound began
 * or what pitch it had. Callers give moments on the bench's clock, which the recorder converts to
 * frames and back. The probe must exist before the program under test is launched, because that
 * program finds the server through the environment set here.
 */
#include "bench/SoundProbe.h"

#include "bench/RecorderLatency.h"

#include "support/Spectrum.h"

#include <cmath>
#include <cstdlib>

namespace ostrel::bench {

namespace {

using namespace std::chrono_literals;

// The tones peak near 0.4 of full scale; a quiet server records exact zeros.
constexpr float kAudible = 0.01f;

} // namespace

SoundProbe::SoundProbe(Server server)
{
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char name[] = "/tmp/ostrel-bench-sound-XXXXXX";
    if (!::mkdtemp(name))
        throw xdriver::DriverError("cannot make a folder for the sound server");
    folder_ = name;
    xdriver::Process::Environment environment;
    std::string address;
    if (server == Server::PipeWire) {
        pipeWire_.emplace(folder_ / "server");
        pipeWire_->start(testing::PrivateSoundServer::kSink);
        environment = pipeWire_->clientEnvironment();
        address = pipeWire_->address();
    } else {
        server_.emplace(folder_ / "server");
        server_->start();
        environment = server_->clientEnvironment();
        address = server_->address();
    }
    recorder_.emplace(address, testing::PrivateSoundServer::kSink);
    // The latency is measured before setOwnLatency is called, so the correction is not yet part of
    // the stamps it is derived from.
    recorderLatency_ = measureRecorderLatency(address, testing::PrivateSoundServer::kSink, *recorder_);
    recorder_->setOwnLatency(recorderLatency_);
    for (const auto& [variable, value] : environment)
        ::setenv(variable.c_str(), value.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
}

// The order matters: the recorder goes before the server it records, and both servers before their
// folder is deleted. Left to the members' own destruction, they would still be alive during
// remove_all.
SoundProbe::~SoundProbe()
{
    recorder_.reset();
    server_.reset();
    pipeWire_.reset();
    std::filesystem::remove_all(folder_);
}

std::vector<float> SoundProbe::stretch(Clock::time_point from, Clock::time_point until) const
{
    // Waits up to 5 s for the recording to pass the end of the stretch. If it never does, the
    // clamps below return the shorter part that exists, possibly nothing.
    xdriver::waitUntil([&] { return recorder_->samples().size() > recorder_->frameAt(until); }, 5s);
    const std::vector<float> all = recorder_->samples();
    const std::size_t begin = std::min(recorder_->frameAt(from), all.size());
    const std::size_t end = std::min(recorder_->frameAt(until), all.size());
    return {all.begin() + static_cast<long>(begin), all.begin() + static_cast<long>(end)};
}

std::optional<Clock::time_point> SoundProbe::onsetBetween(Clock::time_point from, Clock::time_point until) const
{
    const std::vector<float> samples = stretch(from, until);
    const std::size_t first = recorder_->frameAt(from);
    // Sample i of the stretch is frame first + i of the recording, hence the offset when turning
    // it back into a time.
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (std::abs(samples[i]) > kAudible)
            return recorder_->timeOf(first + i);
    return std::nullopt;
}

double SoundProbe::pitchOf(Clock::time_point from, Clock::duration length) const
{
    return testing::strongestFrequency(stretch(from, from + length), 60, 2000, testing::MonitorRecorder::kRate);
}

} // namespace ostrel::bench
