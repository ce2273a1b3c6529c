// Measures how the real game's sound keeps up, at a private sound server
// (PulseAudio with a null sink that never rewinds, or PipeWire), driving the
// game through X as a player would:
//   - holes: the game is frozen (SIGSTOP, then SIGCONT) in the middle of
//     every shown tile's tone; a hole is a stretch of exact silence inside
//     the tone;
//   - answers: each round is answered 400 ms after its show, and then one
//     press every 80 ms, so the first press sounds after silence and every
//     other one cuts the tone before it; each press's tone is found to the
//     frame and timed against the moment its key was sent;
//   - mute: Ctrl+M 100 ms into the last press's tone, timed until the sound
//     stays below −40 dBFS.
//
//   ostrel-sound-bench --program PATH/ostrel2 [--server pulseaudio|pipewire]
//                      [--rounds N] [--freeze-ms N] [--recording FILE]

#include "bench/Lateness.h"
#include "bench/Player.h"
#include "bench/Report.h"
#include "bench/SoundProbe.h"
#include "bench/Startup.h"
#include "support/ToneTimeline.h"

#include <X11/keysym.h>

#include <signal.h>

#include <fstream>
#include <iostream>
#include <thread>

using namespace ostrel::bench;
using namespace ostrel::xdriver;
using ostrel::audio::Cue;
using ostrel::audio::Mixer;
using ostrel::testing::MonitorRecorder;
using ostrel::testing::ToneTimeline;
using std::chrono::milliseconds;

namespace {

struct Options {
    std::string program;
    SoundProbe::Server server = SoundProbe::Server::PulseAudio;
    int rounds = 6;
    milliseconds freeze{25};
    std::string recording; // raw 32-bit float samples, 48 kHz mono
};

constexpr milliseconds kFreezeInto{300};  // into each shown tone
constexpr milliseconds kSilenceBefore{400};
constexpr milliseconds kPressEvery{80};   // well inside a press's 250 ms tone
constexpr milliseconds kMuteInto{100};
constexpr milliseconds kUnmuteAfter{200};
// A tone crosses zero in one sample; a stalled stream leaves many in a row.
constexpr float kSilent = 1e-4f;
constexpr std::size_t kHoleFrames = MonitorRecorder::kRate / 2000; // 0.5 ms
constexpr float kMinus40dB = 0.01f;

double toMs(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--program")
            options.program = value;
        else if (name == "--server" && (value == "pulseaudio" || value == "pipewire"))
            options.server = value == "pipewire" ? SoundProbe::Server::PipeWire : SoundProbe::Server::PulseAudio;
        else if (name == "--rounds")
            options.rounds = std::stoi(value);
        else if (name == "--freeze-ms")
            options.freeze = milliseconds{std::stoi(value)};
        else if (name == "--recording")
            options.recording = value;
        else
            throw DriverError("unknown option " + name);
    }
    if (options.program.empty() || options.rounds < 1 || argc % 2 == 0)
        throw DriverError("usage: ostrel-sound-bench --program PATH [--server pulseaudio|pipewire] [--rounds N] "
                          "[--freeze-ms N] [--recording FILE]");
    return options;
}

// What the bench did in one round and when.
struct RoundPlay {
    RoundRecord show;
    std::vector<int> tiles;
    std::vector<Clock::time_point> presses;
    Clock::time_point mute;
};

// Freezes the whole game once in each shown tone of the round.
std::thread freezeEachTone(pid_t pid, Clock::time_point origin, milliseconds interval, int length,
                           milliseconds freeze)
{
    return std::thread([=] {
        for (int step = 1; step <= length; ++step) {
            std::this_thread::sleep_until(origin + nominalLit(interval, step) + kFreezeInto);
            ::kill(pid, SIGSTOP);
            std::this_thread::sleep_for(freeze);
            ::kill(pid, SIGCONT);
        }
    });
}

std::vector<RoundPlay> play(Player& player, pid_t pid, const Options& options)
{
    const Level& level = kLevels[0];
    std::vector<RoundPlay> rounds;
    auto origin = player.startFromDialog(0);
    for (int r = 0; r < options.rounds; ++r) {
        const int length = level.baseLength + r;
        RoundPlay round;
        std::thread freezer = freezeEachTone(pid, origin, level.interval, length, options.freeze);
        round.show = player.watchRound(origin, level.interval, length);
        freezer.join();
        latenessOf(round.show); // throws unless the show was seen whole
        round.tiles = shownTiles(round.show);
        const auto answerAt = round.show.seen.back().at + kSilenceBefore;
        for (std::size_t i = 0; i < round.tiles.size(); ++i) {
            std::this_thread::sleep_until(answerAt + static_cast<long>(i) * kPressEvery);
            round.presses.push_back(player.pressTile(round.tiles[i]));
        }
        std::this_thread::sleep_until(round.presses.back() + kMuteInto);
        round.mute = player.pressAndStamp(XK_m, Control);
        std::this_thread::sleep_for(kUnmuteAfter);
        player.pressAndStamp(XK_m, Control);
        origin = round.presses.back();
        rounds.push_back(std::move(round));
    }
    return rounds;
}

struct Figures {
    int tones = 0;
    int tonesWithHoles = 0;
    double longestHoleMs = 0;
    std::vector<double> afterSilence;
    std::vector<double> cutting;
    std::vector<double> muteFaded;
    int unlocated = 0;
};

std::size_t longestSilentRun(const std::vector<float>& samples, std::size_t from, std::size_t until)
{
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t i = from; i < std::min(until, samples.size()); ++i) {
        run = std::abs(samples[i]) < kSilent ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

void measureHoles(const MonitorRecorder& recorder, const std::vector<float>& samples, const RoundPlay& round,
                  Figures& figures)
{
    for (std::size_t i = 0; i + 1 < round.show.seen.size(); i += 2) {
        // Past the tone's attack, and up to its darkening, which starts its release.
        const std::size_t from = recorder.frameAt(round.show.seen[i].at + 20ms);
        const std::size_t until = recorder.frameAt(round.show.seen[i + 1].at);
        const std::size_t hole = longestSilentRun(samples, from, until);
        ++figures.tones;
        if (hole >= kHoleFrames)
            ++figures.tonesWithHoles;
        figures.longestHoleMs = std::max(figures.longestHoleMs, 1000.0 * static_cast<double>(hole) / MonitorRecorder::kRate);
    }
}

void measureAnswers(const MonitorRecorder& recorder, const std::vector<float>& samples, const RoundPlay& round,
                    Figures& figures)
{
    const std::size_t start = recorder.frameAt(round.presses.front() - 50ms);
    ToneTimeline timeline(samples, start);
    const auto timed = [&](const ToneTimeline::Event& event, Clock::time_point key) -> std::optional<std::size_t> {
        const auto frame = timeline.locate(event, recorder.frameAt(key - 5ms), recorder.frameAt(key + 200ms));
        if (!frame)
            ++figures.unlocated;
        return frame;
    };
    for (std::size_t i = 0; i < round.presses.size(); ++i) {
        const Cue cue{Cue::Kind::TilePress, round.tiles[i]};
        const auto frame = timed([&](Mixer& mixer) { mixer.play(cue); }, round.presses[i]);
        if (!frame)
            return;
        (i == 0 ? figures.afterSilence : figures.cutting).push_back(toMs(recorder.timeOf(*frame) - round.presses[i]));
    }
    const auto muted = timed([](Mixer& mixer) { mixer.silence(); }, round.mute);
    if (!muted)
        return;
    const std::size_t quiet = timeline.quietFrom(*muted, recorder.frameAt(round.mute + kUnmuteAfter - 20ms), kMinus40dB);
    figures.muteFaded.push_back(toMs(recorder.timeOf(quiet) - round.mute));
}

int run(const Options& options)
{
    const SoundProbe sound(options.server);
    Launch game = launchAndWatchStartup(options.program);
    std::vector<RoundPlay> rounds;
    {
        Player player(game.mainWindow);
        player.focus();
        rounds = play(player, game.process.pid(), options);
    }
    std::this_thread::sleep_for(1s); // the recording catches up
    const MonitorRecorder& recorder = sound.recorder();
    const std::vector<float> samples = recorder.samples();
    requestClose(Connection(), game.mainWindow.client);
    game.process.waitExit(5s);

    if (!options.recording.empty())
        std::ofstream(options.recording, std::ios::binary)
            .write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    Figures figures;
    for (const RoundPlay& round : rounds) {
        measureHoles(recorder, samples, round, figures);
        measureAnswers(recorder, samples, round, figures);
    }
    std::cout << "server: " << (options.server == SoundProbe::Server::PipeWire ? "PipeWire" : "PulseAudio")
              << "; " << options.rounds << " easy rounds; load average " << std::ifstream("/proc/loadavg").rdbuf()
              << "shown tones frozen " << options.freeze.count() << " ms each: " << figures.tones << ", with a hole "
              << figures.tonesWithHoles << ", longest hole " << figures.longestHoleMs << " ms\n"
              << "presses or mutes not found in the recording: " << figures.unlocated << "\n"
              << "the recorder's own latency, measured and counted out: " << toMs(sound.recorderLatency()) << " ms\n\n";
    std::cout << "from the key sent to the sound at the server, ms:\n";
    printSummaryHeader(std::cout, "");
    printSummaryRow(std::cout, "press after silence", summarise(figures.afterSilence));
    printSummaryRow(std::cout, "press cutting a sounding tone", summarise(figures.cutting));
    printSummaryRow(std::cout, "Ctrl+M mid-tone -> below -40 dBFS", summarise(figures.muteFaded));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(parse(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << "ostrel-sound-bench: " << error.what() << '\n';
        return 1;
    }
}
