// A round of the real program heard from a private PulseAudio server's null
// sink: each shown tile's tone starts with its light and has its pitch, the
// dark gaps are silent, presses sound their tiles, Ctrl+M silences the game
// in the middle of a show, and a wrong press buzzes. And a server that takes
// the connection and never answers delays no tile.
//
//   e2e_sound PATH/TO/ostrel2     (inside x11-session.sh)

#include "audio/Phrase.h"
#include "support/MonitorRecorder.h"
#include "support/PrivateSoundServer.h"
#include "support/SilentSocket.h"
#include "support/Spectrum.h"
#include "tests/e2e/game/BoardWatcher.h"
#include "tests/e2e/game/GameWindows.h"
#include "tests/e2e/program/ProgramUnderTest.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>

using namespace ostrel::xdriver;
using namespace ostrel::e2e;
using ostrel::testing::MonitorRecorder;
using ostrel::testing::PrivateSoundServer;
using ostrel::testing::SilentSocket;

namespace {

constexpr auto kWindowTimeout = 15s;
constexpr auto kShowTimeout = 30s;
constexpr KeySymbol kTileKeys[] = {XK_q, XK_w, XK_e, XK_a, XK_s, XK_d};
constexpr int kRate = MonitorRecorder::kRate;
// Louder than this is sound; the tones peak near 0.4.
constexpr double kAudible = 0.01;
// Generous bounds for a loaded machine: the board's pixels are read every
// few milliseconds, and the recording is stamped to about one. The bench
// measures the real figures.
constexpr auto kOnsetSlack = 60ms;

long long ms(Clock::duration d)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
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
        game_.emplace(Process::launch({programUnderTest()}, environment));
        std::string why;
        auto window = waitForMainWindow(display_, *game_, kWindowTimeout, why);
        ASSERT_TRUE(window.has_value()) << why;
        main_.emplace(display_, *window);
        watcher_.emplace(display_, *main_);
        ASSERT_TRUE(waitFocused(display_, main_->window(), kWindowTimeout));
    }

    void TearDown() override
    {
        if (game_ && game_->running())
            game_->kill();
        recorder_.reset();
        server_.reset();
        std::filesystem::remove_all(folder_);
    }

    // Returns when Enter started the game.
    Clock::time_point startEasyGame()
    {
        pressKey(display_, XK_n, Control);
        auto dialog = findWindow(display_, {.title = "Новая игра", .pid = game_->pid()}, kWindowTimeout);
        EXPECT_TRUE(dialog.has_value() && waitFocused(display_, *dialog, kWindowTimeout));
        const Clock::time_point started = Clock::now();
        pressKey(display_, XK_Return); // Лёгкий is the default
        EXPECT_TRUE(dialog && waitNotViewable(display_, dialog->client, kWindowTimeout));
        return started;
    }

    // The recording from `from` for `length`, waiting until it is all in.
    std::vector<float> heard(Clock::time_point from, Clock::duration length)
    {
        const Clock::time_point until = from + length;
        EXPECT_TRUE(waitUntil([&] { return recorder_->samples().size() > recorder_->frameAt(until); }, 10s));
        const std::vector<float> all = recorder_->samples();
        const std::size_t begin = std::min(recorder_->frameAt(from), all.size());
        const std::size_t end = std::min(recorder_->frameAt(until), all.size());
        return {all.begin() + static_cast<long>(begin), all.begin() + static_cast<long>(end)};
    }

    // When sound first rises above kAudible after `from`, if it does before `until`.
    std::optional<Clock::time_point> onsetBetween(Clock::time_point from, Clock::time_point until)
    {
        const std::vector<float> samples = heard(from, until - from);
        for (std::size_t i = 0; i < samples.size(); ++i)
            if (std::abs(samples[i]) > kAudible)
                return recorder_->timeOf(recorder_->frameAt(from) + i);
        return std::nullopt;
    }

    double pitchFrom(Clock::time_point from, Clock::duration length)
    {
        return ostrel::testing::strongestFrequency(heard(from, length), 60, 2000, kRate);
    }

    std::filesystem::path folder_;
    std::optional<PrivateSoundServer> server_;
    std::optional<MonitorRecorder> recorder_;
    Connection display_;
    std::optional<Process> game_;
    std::optional<MainWindowOnScreen> main_;
    std::optional<BoardWatcher> watcher_;
};

TEST_F(SoundTest, TonesFollowTheShowAndThePlayerAndCtrlMSilencesThem)
{
    ASSERT_NO_FATAL_FAILURE(startWithServer());
    startEasyGame();
    const ShowOnScreen show = watcher_->watchShow(kShowTimeout);
    ASSERT_TRUE(show.problem.empty() && show.reachedInput) << show.describe();
    ASSERT_EQ(show.tiles.size(), 2U) << show.describe();

    for (std::size_t k = 0; k < show.tiles.size(); ++k) {
        const int tile = show.tiles[k];
        SCOPED_TRACE(testing::Message() << "shown tile " << k + 1 << " (tile " << tile << ")");
        const Clock::time_point lit = show.litAt[k];
        const auto onset = onsetBetween(lit - 300ms, lit + 300ms);
        ASSERT_TRUE(onset.has_value()) << "no tone within 300 ms of the light";
        std::cout << "tile " << tile << ": tone began " << ms(*onset - lit) << " ms after the first lit pixel\n";
        EXPECT_LT(std::abs(ms(*onset - lit)), ms(kOnsetSlack)) << "tone began " << ms(*onset - lit) << " ms after the light";
        EXPECT_NEAR(pitchFrom(lit + 50ms, 300ms), ostrel::audio::tileFrequency(tile), 3.0);
        // Silent from the darkening plus the release to the next tile's light.
        const Clock::time_point dark = lit + show.litFor[k];
        const Clock::time_point next = k + 1 < show.tiles.size() ? show.litAt[k + 1] : dark + 400ms;
        EXPECT_LT(ostrel::testing::peak(heard(dark + kOnsetSlack, next - dark - 2 * kOnsetSlack)), kAudible)
            << "the dark gap after it is not silent";
    }

    // The player's presses sound their tiles.
    for (const int tile : show.tiles) {
        const Clock::time_point pressed = Clock::now();
        pressKey(display_, kTileKeys[tile - 1]);
        EXPECT_TRUE(onsetBetween(pressed, pressed + 300ms).has_value()) << "the press of tile " << tile << " is silent";
        EXPECT_NEAR(pitchFrom(pressed + 80ms, 150ms), ostrel::audio::tileFrequency(tile), 5.0);
        std::this_thread::sleep_for(300ms); // one tone at a time, to hear each
    }

    // Ctrl+M in the middle of the next show's first tone, and the rest of the show is silent.
    ASSERT_TRUE(waitUntil([&] { return BoardWatcher::litTile(watcher_->look()) > 0; }, kShowTimeout));
    const int firstOfRound2 = BoardWatcher::litTile(watcher_->look());
    std::this_thread::sleep_for(200ms);
    const Clock::time_point muted = Clock::now();
    pressKey(display_, XK_m, Control);
    const ShowOnScreen rest = watcher_->watchShow(kShowTimeout);
    ASSERT_TRUE(rest.problem.empty() && rest.reachedInput) << rest.describe();
    EXPECT_EQ(rest.tiles.size(), 2U) << rest.describe();
    const Clock::time_point showEnded = Clock::now();
    EXPECT_LT(ostrel::testing::peak(heard(muted + 100ms, showEnded - muted - 100ms)), kAudible)
        << "sound after Ctrl+M";
    std::ifstream settings(folder_ / "config" / "ostrel2" / "ostrel2.conf");
    const std::string saved((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("enabled=false"), std::string::npos) << "the choice was not saved: " << saved;

    // Sound back on, and a wrong press buzzes low instead of sounding its tile.
    pressKey(display_, XK_m, Control);
    const int wrong = firstOfRound2 % 6 + 1;
    const Clock::time_point pressed = Clock::now();
    pressKey(display_, kTileKeys[wrong - 1]);
    EXPECT_TRUE(onsetBetween(pressed, pressed + 300ms).has_value()) << "the wrong press is silent";
    EXPECT_LT(pitchFrom(pressed + 80ms, 300ms), ostrel::audio::tileFrequency(1) / 2);
    EXPECT_TRUE(findWindow(display_, {.title = "Результат игры", .pid = game_->pid()}, kWindowTimeout).has_value());
}

TEST_F(SoundTest, HungServerDelaysNoTile)
{
    // Takes the game's connection and never answers it.
    const SilentSocket hung(folder_ / "socket", false);
    ASSERT_NO_FATAL_FAILURE(launch({{"PULSE_SERVER", "unix:" + (folder_ / "socket").string()}}));
    for (const std::size_t length : {2U, 3U}) {
        SCOPED_TRACE(testing::Message() << "round of " << length);
        const Clock::time_point started = length == 2 ? startEasyGame() : Clock::now();
        const ShowOnScreen show = watcher_->watchShow(kShowTimeout);
        ASSERT_TRUE(show.problem.empty() && show.reachedInput) << show.describe();
        ASSERT_EQ(show.tiles.size(), length) << show.describe();
        // The first tile is due 1400 ms after the start, each lit for 800 ms.
        // The game gives up on a silent server after seconds, so a GUI thread
        // that waited for it would be late by that much; these bounds only
        // leave room for a loaded machine.
        EXPECT_LT(ms(show.litAt.front() - started), 1400 + 600);
        for (const Clock::duration lit : show.litFor)
            EXPECT_LT(ms(lit), 800 + 400);
        for (const int tile : show.tiles)
            pressKey(display_, kTileKeys[tile - 1]);
    }
    EXPECT_TRUE(game_->running());
}

} // namespace
