// A round of the real program heard from a private PulseAudio server's null
// sink, checked by what sounds and in what order against what the screen
// shows: each shown tile's tone begins while its tile is lit, keeps its
// pitch and has ended before the next tile lights; each press sounds its
// tile; Ctrl+M in the middle of a show cuts the tone and nothing sounds
// until Ctrl+M again; a wrong press buzzes. And with a server that takes the
// connection and never answers, the game plays on at its own pace.
//
//   e2e_sound PATH/TO/ostrel2     (inside x11-session.sh)

#include "audio/Phrase.h"
#include "audio/PulseOutput.h"
#include "game/Difficulty.h"
#include "support/MonitorRecorder.h"
#include "support/PrivateSoundServer.h"
#include "support/SilentSocket.h"
#include "support/Sounds.h"
#include "support/Spectrum.h"
#include "tests/e2e/sound/BoardWatcher.h"
#include "tests/e2e/program/GameOnDisplay.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <span>
#include <sstream>

using namespace ostrel::xdriver;
using namespace ostrel::e2e;
using ostrel::audio::tileFrequency;
using ostrel::testing::MonitorRecorder;
using ostrel::testing::PrivateSoundServer;
using ostrel::testing::SilentSocket;

namespace {

constexpr auto kWindowTimeout = 15s;
constexpr auto kShowTimeout = 30s;
// For the recording to reach a moment, or a sound to end: far longer than a
// busy machine keeps the recorder behind the sink.
constexpr auto kHearTimeout = 10s;
constexpr int kRate = MonitorRecorder::kRate;
// Louder than this is sound; the tones peak near 0.4.
constexpr double kAudible = 0.01;
// Quieter than kAudible for this long is a silence between two sounds.
constexpr auto kGapFrames = static_cast<std::size_t>(ostrel::testing::kSilenceBetweenSounds * kRate);
// A sound's pitch is read window by window, so that a second tone within
// it shows; the first window starts after the attack.
constexpr std::size_t kPitchWindow = kRate / 10; // 100 ms
constexpr std::size_t kAttackFrames = kRate / 100;

// One sound of the recording, its frames and when the sink mixed its first
// and last audible one.
struct Heard {
    std::size_t begin = 0;
    Clock::time_point onset;
    Clock::time_point end;
    bool ended = true; // false: still sounding at the end of the stretch looked at
    std::vector<float> samples;
};

// The strongest frequency in each whole window of a sound.
std::vector<double> pitchesOf(const Heard& sound)
{
    const std::span<const float> samples(sound.samples);
    std::vector<double> pitches;
    for (std::size_t at = kAttackFrames; at + kPitchWindow <= samples.size(); at += kPitchWindow)
        pitches.push_back(ostrel::testing::strongestFrequency(samples.subspan(at, kPitchWindow), 60, 2000, kRate));
    return pitches;
}

// The tile whose note lies nearest `frequency`.
int nearestTile(double frequency)
{
    int nearest = 1;
    for (int tile = 2; tile <= 6; ++tile)
        if (std::abs(frequency - tileFrequency(tile)) < std::abs(frequency - tileFrequency(nearest)))
            nearest = tile;
    return nearest;
}

// The sound is the tone of `tile` and of no other, from its attack to its
// end: every window's pitch is nearer its note than any other tile's. (A
// recording on a busy machine can put a window a few hertz off.)
void expectTileTone(const Heard& sound, int tile)
{
    const std::vector<double> pitches = pitchesOf(sound);
    EXPECT_FALSE(pitches.empty()) << "too short to tell its pitch: " << sound.samples.size() << " frames";
    std::ostringstream all;
    bool right = true;
    for (const double pitch : pitches) {
        all << ' ' << pitch;
        right = right && nearestTile(pitch) == tile;
    }
    EXPECT_TRUE(right) << "tile " << tile << " is " << tileFrequency(tile) << " Hz; heard, 100 ms by 100 ms:" << all.str();
}

// The sounds, for a message: when each began after `origin`, how long it
// lasted and its pitch in its first window.
std::string describe(const std::vector<Heard>& sounds, Clock::time_point origin)
{
    std::ostringstream out;
    out << sounds.size() << " sounds:";
    for (const Heard& sound : sounds) {
        const std::vector<double> pitches = pitchesOf(sound);
        out << " [at " << ms(sound.onset - origin) << " ms for " << sound.samples.size() * 1000 / kRate << " ms, "
            << (pitches.empty() ? 0.0 : pitches.front()) << " Hz]";
    }
    return out.str();
}

// The game's own pace at Лёгкий, from the start of a round: a pause until
// the first tile lights, then every tile lit for two intervals and dark for
// one, the last one's dark interval being the player's turn.
constexpr auto kInterval = ostrel::kDifficulties[0].showInterval;
constexpr Clock::duration kFirstLight = 1000ms + kInterval;
Clock::duration nominalShow(std::size_t length)
{
    return kFirstLight - kInterval + 3 * kInterval * static_cast<int>(length);
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/ostrel-e2e-sound-XXXXXX";
        folder_ = ::mkdtemp(name);
    }

    void startWithServer()
    {
        server_.emplace(folder_ / "server");
        server_->start();
        recorder_.emplace(server_->address(), PrivateSoundServer::kSink);
        launch(server_->clientEnvironment());
    }

    void launch(Process::Environment environment)
    {
        environment.emplace_back("XDG_CONFIG_HOME", (folder_ / "config").string());
        game_.emplace(display_, GameOptions{.environment = environment});
        main_.emplace(game_->onScreen());
        watcher_.emplace(display_, *main_);
    }

    // Closes the game as a player would, the result first if it shows: the
    // game then quits through its exit path with its sound in play, and the
    // sanitizer build's leak check runs at the end of it.
    void expectCleanQuit() { EXPECT_EQ(game_->close().describe(), "exit code 0"); }

    void TearDown() override
    {
        game_.reset();
        recorder_.reset();
        server_.reset();
        std::filesystem::remove_all(folder_);
    }

    // Returns when Enter started the game.
    Clock::time_point startEasyGame()
    {
        pressKey(display_, XK_n, Control);
        const WindowInfo dialog = game_->waitForDialog(kNewGameTitle);
        const Clock::time_point started = Clock::now();
        pressKey(display_, XK_Return); // Лёгкий is the default
        EXPECT_TRUE(waitNotViewable(display_, dialog.client, kWindowTimeout));
        return started;
    }

    // The sounds of the recording from frame `begin` to `end`, as far as it has come.
    std::vector<Heard> soundsOf(std::size_t begin, std::size_t end) const
    {
        const std::vector<float> stretch = recorder_->samples(begin, end);
        std::vector<Heard> heard;
        for (const auto& sound : ostrel::testing::soundsIn(stretch, kAudible, kGapFrames))
            heard.push_back({begin + sound.begin, recorder_->timeOf(begin + sound.begin),
                             recorder_->timeOf(begin + sound.end - 1), sound.ended,
                             std::vector<float>(stretch.begin() + static_cast<long>(sound.begin),
                                                stretch.begin() + static_cast<long>(sound.end))});
        return heard;
    }

    // What has been recorded since `from`, so far.
    std::vector<Heard> soundsSince(Clock::time_point from) const
    {
        return soundsOf(recorder_->frameAt(from), std::numeric_limits<std::size_t>::max());
    }

    // The sounds between `from` and `until`, once the recording has reached `until`.
    std::vector<Heard> soundsBetween(Clock::time_point from, Clock::time_point until)
    {
        EXPECT_TRUE(waitUntil([&] { return recorder_->recorded() > recorder_->frameAt(until); }, kHearTimeout))
            << "the recording stopped";
        return soundsOf(recorder_->frameAt(from), recorder_->frameAt(until));
    }

    // Waits until something has sounded since `from` and the recording has
    // gone quiet after it; returns when that was seen.
    Clock::time_point waitForSoundToEnd(Clock::time_point from)
    {
        EXPECT_TRUE(waitUntil(
            [&] {
                const std::vector<Heard> sounds = soundsSince(from);
                return !sounds.empty() && sounds.back().ended;
            },
            kHearTimeout))
            << "nothing sounded, or it never ended";
        return Clock::now();
    }

    bool soundSaved(bool enabled) const
    {
        std::ifstream settings(folder_ / "config" / "ostrel2" / "ostrel2.conf");
        const std::string saved((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
        return saved.find(enabled ? "enabled=true" : "enabled=false") != std::string::npos;
    }

    // The board as it looks now: the lit tile (or 0) and when that was seen.
    std::pair<int, Clock::time_point> litNow()
    {
        const BoardFrame frame = watcher_->look();
        return {BoardWatcher::litTile(frame), frame.when};
    }

    std::filesystem::path folder_;
    std::optional<PrivateSoundServer> server_;
    std::optional<MonitorRecorder> recorder_;
    Connection display_;
    std::optional<GameOnDisplay> game_;
    std::optional<MainWindowOnScreen> main_;
    std::optional<BoardWatcher> watcher_;
};

// Each shown tile sounded once, in order: its tone began after the tile
// before it was seen dark (the first after `from`) and before its own tile
// was seen dark, and ended before the next tile was seen lit. So the dark
// gaps hold no sound of their own, and no tone runs on into the next. The
// stamps of the screen and of the recording each lag a little on a busy
// machine; these orders hold with hundreds of milliseconds to spare.
void expectShowHeard(const ShowOnScreen& show, Clock::time_point from, const std::vector<Heard>& sounds)
{
    ASSERT_EQ(sounds.size(), show.tiles.size())
        << "not one tone for each tile shown, " << show.describe() << "; " << describe(sounds, from);
    for (std::size_t k = 0; k < show.tiles.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "shown tile " << k + 1 << " (tile " << show.tiles[k] << ")");
        const Clock::time_point darkBefore = k == 0 ? from : show.litAt[k - 1] + show.litFor[k - 1];
        const Clock::time_point dark = show.litAt[k] + show.litFor[k];
        EXPECT_GT(sounds[k].onset, darkBefore)
            << "the tone began " << ms(darkBefore - sounds[k].onset) << " ms before the tile before it went dark";
        EXPECT_LT(sounds[k].onset, dark) << "the tone began " << ms(sounds[k].onset - dark) << " ms after its tile went dark";
        if (k + 1 < show.tiles.size()) {
            EXPECT_LT(sounds[k].end, show.litAt[k + 1])
                << "the tone still sounded " << ms(sounds[k].end - show.litAt[k + 1]) << " ms after the next tile lit";
        }
    }
}

TEST_F(SoundTest, TonesFollowTheShowAndThePlayerAndCtrlMSilencesThem)
{
    ASSERT_NO_FATAL_FAILURE(startWithServer());
    const Clock::time_point started = startEasyGame();
    const ShowOnScreen show = watcher_->watchShow(kShowTimeout);
    ASSERT_TRUE(show.problem.empty() && show.reachedInput) << show.describe();
    ASSERT_EQ(show.tiles.size(), 2U) << show.describe();
    // The last tone ends with the show; the presses wait for it.
    Clock::time_point quiet = waitForSoundToEnd(started);
    const std::vector<Heard> shown = soundsBetween(started, quiet);
    expectShowHeard(show, started, shown);
    // The tones' pitches are told at the end: that takes time, and the
    // next show will not wait.
    std::vector<std::pair<Heard, int>> tones;
    for (std::size_t k = 0; k < shown.size() && k < show.tiles.size(); ++k)
        tones.emplace_back(shown[k], show.tiles[k]);

    // Each press sounds its tile once, after the key, and is heard out
    // before the next press.
    for (const int tile : show.tiles) {
        SCOPED_TRACE(testing::Message() << "press of tile " << tile);
        const Clock::time_point pressed = Clock::now();
        // Everything recorded by now was mixed before the key went out.
        const std::size_t recordedBefore = recorder_->recorded();
        pressKey(display_, kTileKeys[tile - 1]);
        const Clock::time_point quietAgain = waitForSoundToEnd(pressed);
        const std::vector<Heard> sounds = soundsBetween(quiet, quietAgain);
        ASSERT_EQ(sounds.size(), 1U) << describe(sounds, pressed);
        EXPECT_GE(sounds[0].begin, recordedBefore) << "it sounded before the press";
        tones.emplace_back(sounds[0], tile);
        quiet = quietAgain;
    }

    // Ctrl+M while the next show's first tone sounds: the tone stops before
    // its tile goes dark, and nothing sounds again until Ctrl+M turns the
    // sound back on, though the show goes on.
    int firstOfRound2 = 0;
    ASSERT_TRUE(waitUntil([&] { return (firstOfRound2 = litNow().first) > 0; }, kShowTimeout, 2ms));
    ASSERT_TRUE(waitUntil([&] { return !soundsSince(quiet).empty(); }, kHearTimeout)) << "the tile lit in silence";
    pressKey(display_, XK_m, Control);
    // The game saves the choice once it has muted itself.
    ASSERT_TRUE(waitUntil([&] { return soundSaved(false); }, kWindowTimeout)) << "the choice was not saved";
    // A tile is lit for 800 ms; the key needs a small part of that.
    ASSERT_EQ(litNow().first, firstOfRound2) << "the tile went dark before the mute";
    Clock::time_point darkened;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto [lit, when] = litNow();
            darkened = when;
            return lit == 0;
        },
        kShowTimeout, 2ms));
    const ShowOnScreen rest = watcher_->watchShow(kShowTimeout);
    ASSERT_TRUE(rest.problem.empty() && rest.reachedInput) << rest.describe();
    EXPECT_EQ(rest.tiles.size(), 2U) << rest.describe();
    const Clock::time_point unmuted = Clock::now();
    pressKey(display_, XK_m, Control);
    ASSERT_TRUE(waitUntil([&] { return soundSaved(true); }, kWindowTimeout)) << "the choice was not saved";
    {
        const std::vector<Heard> sounds = soundsBetween(quiet, unmuted);
        ASSERT_EQ(sounds.size(), 1U) << "sound while muted: " << describe(sounds, quiet);
        EXPECT_LT(sounds[0].end, darkened)
            << "the mute did not cut the tone: it sounded " << ms(sounds[0].end - darkened) << " ms after its tile went dark";
    }

    // A wrong press buzzes below every tile instead of sounding its tile.
    const int wrong = firstOfRound2 % 6 + 1;
    const std::size_t recordedBefore = recorder_->recorded();
    pressKey(display_, kTileKeys[wrong - 1]);
    const std::vector<Heard> sounds = soundsBetween(unmuted, waitForSoundToEnd(unmuted));
    ASSERT_EQ(sounds.size(), 1U) << describe(sounds, unmuted);
    EXPECT_GE(sounds[0].begin, recordedBefore) << "it sounded before the press";
    const std::vector<double> pitches = pitchesOf(sounds[0]);
    EXPECT_FALSE(pitches.empty());
    for (const double pitch : pitches)
        EXPECT_LT(pitch, tileFrequency(1));
    EXPECT_TRUE(findWindow(display_, {.title = kResultTitle, .pid = game_->process().pid()}, kWindowTimeout).has_value());

    // The shown tiles' tones, then the presses'.
    for (std::size_t i = 0; i < tones.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "tone " << i + 1 << " of the first round");
        expectTileTone(tones[i].first, tones[i].second);
    }
    expectCleanQuit();
}

TEST_F(SoundTest, HungServerHoldsUpNothing)
{
    // Takes the game's connections and never answers them, to the end of the test.
    const SilentSocket hung(folder_ / "socket", false);
    ASSERT_NO_FATAL_FAILURE(launch({{"PULSE_SERVER", "unix:" + (folder_ / "socket").string()}}));
    // Each wait below allows the game's own pace plus half of the time the
    // game gives a silent server before it stops waiting for it. A GUI thread
    // that waited on the server would lose at least that whole time at every
    // cue (or for ever, without a timeout of its own); a busy machine is late
    // by milliseconds.
    constexpr Clock::duration kSlack = ostrel::audio::PulseOutput::kConnectTimeout / 2;
    // Each round's time counts from the moment its start went out: the
    // Enter of the dialog, then the player's last press.
    Clock::time_point roundStart = startEasyGame();
    std::optional<Clock::time_point> firstLight;
    for (const std::size_t length : {2U, 3U}) {
        SCOPED_TRACE(testing::Message() << "round of " << length);
        const ShowOnScreen show = watcher_->watchShow(roundStart + nominalShow(length) + kSlack - Clock::now());
        ASSERT_TRUE(show.problem.empty() && show.reachedInput) << show.describe();
        ASSERT_EQ(show.tiles.size(), length) << show.describe();
        firstLight = firstLight.value_or(show.litAt.front());
        roundStart = Clock::now();
        for (const int tile : show.tiles)
            pressKey(display_, kTileKeys[tile - 1]);
    }
    // The last presses counted: the next round begins.
    EXPECT_TRUE(waitUntil([&] { return litNow().first > 0; }, roundStart + kFirstLight + kSlack - Clock::now(), 2ms))
        << "no next round";
    EXPECT_TRUE(game_->process().running());
    // All of it while the game's connection sat unanswered: it was made in
    // the first round's pause.
    const std::vector<Clock::time_point> connections = hung.connections();
    ASSERT_FALSE(connections.empty()) << "the game never reached for the server";
    EXPECT_LT(connections.front(), *firstLight) << "the game reached for the server only after the show began";
    // Quitting ends too, the server still silent.
    expectCleanQuit();
}

} // namespace
