// The real main window heard through a private PulseAudio server's null
// sink, in this process on Qt's own timers: what sounds and in what order,
// against when the game lit and darkened each tile: each shown tile's tone
// begins after the tile before it went dark and before its own tile does,
// keeps its tile's pitch and has ended before the next tile lights; each
// press sounds its tile once; Ctrl+M in the middle of a tone cuts it before
// its tile goes dark, and nothing sounds until Ctrl+M again; a wrong press
// buzzes below every tile. And with a server that takes the connection and never answers,
// the game plays on at its own pace and closes.

#include "audio/Phrase.h"
#include "audio/PulseOutput.h"
#include "game/Difficulty.h"
#include "support/MonitorRecorder.h"
#include "support/PrivateSoundServer.h"
#include "support/Scenario.h"
#include "support/SilentSocket.h"
#include "support/Sounds.h"
#include "support/Spectrum.h"
#include "windows/MainWindow.h"
#include "windows/QtScheduler.h"
#include "windows/dialogs/ResultDialog.h"
#include "windows/skin/Skin.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <span>
#include <sstream>

using ostrel::Phase;
using ostrel::audio::tileFrequency;
using ostrel::testing::Happening;
using ostrel::testing::MonitorRecorder;
using ostrel::testing::PrivateSoundServer;
using ostrel::testing::Scenario;
using ostrel::testing::SilentSocket;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

// For the recording to reach a moment, or a sound to end: far longer than a
// busy machine keeps the recorder behind the sink.
constexpr int kHearMs = 10'000;
constexpr int kRate = MonitorRecorder::kRate;
// Louder than this is sound; the tones peak near 0.4.
constexpr double kAudible = 0.01;
// Quieter than kAudible for this long is a silence between two sounds.
constexpr auto kGapFrames = static_cast<std::size_t>(ostrel::testing::kSilenceBetweenSounds * kRate);
// A sound's pitch is read window by window, so that a second tone within
// it shows; the first window starts after the attack.
constexpr std::size_t kPitchWindow = kRate / 10; // 100 ms
constexpr std::size_t kAttackFrames = kRate / 100;

long long ms(Clock::duration d)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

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

// One round's show as the game made it: each tile, when it lit and when it
// went dark, on the steady clock.
struct Show {
    std::vector<int> tiles;
    std::vector<Clock::time_point> litAt;
    std::vector<Clock::time_point> darkAt;
};

Show showIn(const Scenario& game, std::size_t from)
{
    Show show;
    const auto& timeline = game.timeline();
    for (std::size_t i = from; i < timeline.size(); ++i) {
        const Happening& h = timeline[i];
        if (h.kind != Happening::Kind::Phase)
            continue;
        if (h.phase == Phase::ShowLit) {
            show.tiles.push_back(h.tile);
            show.litAt.push_back(h.when);
        } else if (show.darkAt.size() < show.litAt.size()) {
            show.darkAt.push_back(h.when);
        }
    }
    return show;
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

} // namespace

class SoundScenarioTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void tonesFollowTheShowAndThePlayerAndCtrlMSilencesThem();
    void hungServerHoldsUpNothing();

private:
    // The game on Qt's timers with the real output, which reaches for the
    // server PULSE_SERVER names.
    void start(const std::string& server);
    bool soundSaved(bool enabled) const;

    // The sounds of the recording from frame `begin` to `end`, as far as it has come.
    std::vector<Heard> soundsOf(std::size_t begin, std::size_t end) const;
    std::vector<Heard> soundsSince(Clock::time_point from) const;
    // The sounds between `from` and `until`, once the recording has reached `until`.
    std::vector<Heard> soundsBetween(Clock::time_point from, Clock::time_point until);
    // Waits, the game playing on, until something has sounded since `from`
    // and the recording has gone quiet after it; returns when that was seen.
    Clock::time_point waitForSoundToEnd(Clock::time_point from);
    void expectShowHeard(const Show& show, Clock::time_point from, const std::vector<Heard>& sounds);
    void expectTileTone(const Heard& sound, int tile);

    QTemporaryDir config_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::optional<PrivateSoundServer> server_;
    std::optional<MonitorRecorder> recorder_;
    std::optional<ostrel::QtScheduler> clock_;
    std::unique_ptr<Scenario> game_;
};

void SoundScenarioTest::initTestCase()
{
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    ostrel::Skin::activate();
}

void SoundScenarioTest::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void SoundScenarioTest::cleanup()
{
    // The window goes first, its output with it, while its server still runs.
    game_.reset();
    clock_.reset();
    recorder_.reset();
    server_.reset();
    folder_.reset();
}

void SoundScenarioTest::start(const std::string& server)
{
    qputenv("PULSE_SERVER", QByteArray::fromStdString(server));
    clock_.emplace();
    game_ = std::make_unique<Scenario>(*clock_, std::make_unique<ostrel::audio::PulseOutput>());
}

bool SoundScenarioTest::soundSaved(bool enabled) const
{
    QFile settings(config_.filePath(QStringLiteral("ostrel2/ostrel2.conf")));
    return settings.open(QIODevice::ReadOnly) && settings.readAll().contains(enabled ? "enabled=true" : "enabled=false");
}

std::vector<Heard> SoundScenarioTest::soundsOf(std::size_t begin, std::size_t end) const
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

std::vector<Heard> SoundScenarioTest::soundsSince(Clock::time_point from) const
{
    return soundsOf(recorder_->frameAt(from), std::numeric_limits<std::size_t>::max());
}

std::vector<Heard> SoundScenarioTest::soundsBetween(Clock::time_point from, Clock::time_point until)
{
    [&] { QVERIFY2(QTest::qWaitFor([&] { return recorder_->recorded() > recorder_->frameAt(until); }, kHearMs),
                   "the recording stopped"); }();
    return soundsOf(recorder_->frameAt(from), recorder_->frameAt(until));
}

Clock::time_point SoundScenarioTest::waitForSoundToEnd(Clock::time_point from)
{
    const bool ended = QTest::qWaitFor(
        [&] {
            const std::vector<Heard> sounds = soundsSince(from);
            return !sounds.empty() && sounds.back().ended;
        },
        kHearMs);
    [&] { QVERIFY2(ended, "nothing sounded, or it never ended"); }();
    return Clock::now();
}

// Each shown tile sounded once, in order: its tone began after the tile
// before it went dark (the first after `from`) and before its own tile
// did, and ended before the next tile lit. So the dark gaps hold no sound of
// their own, and no tone runs on into the next. The recording's stamps lag
// the sink by a few milliseconds; these orders hold with hundreds to spare.
void SoundScenarioTest::expectShowHeard(const Show& show, Clock::time_point from, const std::vector<Heard>& sounds)
{
    QVERIFY2(sounds.size() == show.tiles.size(),
             ("not one tone for each tile shown: " + describe(sounds, from)).c_str());
    QCOMPARE(show.darkAt.size(), show.tiles.size());
    for (std::size_t k = 0; k < show.tiles.size(); ++k) {
        const std::string which = "shown tile " + std::to_string(k + 1) + ": ";
        const Clock::time_point darkBefore = k == 0 ? from : show.darkAt[k - 1];
        QVERIFY2(sounds[k].onset > darkBefore, (which + "the tone began " + std::to_string(ms(darkBefore - sounds[k].onset)) +
                                                " ms before the tile before it went dark").c_str());
        QVERIFY2(sounds[k].onset < show.darkAt[k], (which + "the tone began " + std::to_string(ms(sounds[k].onset - show.darkAt[k])) +
                                                    " ms after its tile went dark").c_str());
        if (k + 1 < show.tiles.size()) {
            QVERIFY2(sounds[k].end < show.litAt[k + 1], (which + "the tone still sounded " +
                                                         std::to_string(ms(sounds[k].end - show.litAt[k + 1])) +
                                                         " ms after the next tile lit").c_str());
        }
    }
}

// The sound is the tone of `tile` and of no other, from its attack to its
// end: every window's pitch is nearer its note than any other tile's.
void SoundScenarioTest::expectTileTone(const Heard& sound, int tile)
{
    const std::vector<double> pitches = pitchesOf(sound);
    QVERIFY2(!pitches.empty(), "too short to tell its pitch");
    std::ostringstream all;
    bool right = true;
    for (const double pitch : pitches) {
        all << ' ' << pitch;
        right = right && nearestTile(pitch) == tile;
    }
    QVERIFY2(right, ("tile " + std::to_string(tile) + " is " + std::to_string(tileFrequency(tile)) +
                     " Hz; heard, 100 ms by 100 ms:" + all.str()).c_str());
}

void SoundScenarioTest::tonesFollowTheShowAndThePlayerAndCtrlMSilencesThem()
{
    server_.emplace(folder_->filePath(QStringLiteral("server")).toStdString());
    server_->start();
    recorder_.emplace(server_->address(), PrivateSoundServer::kSink);
    qputenv("PULSE_SINK", PrivateSoundServer::kSink);
    SCENARIO_STEP(start(server_->address()));
    Scenario& game = *game_;

    const std::size_t from = game.timeline().size();
    const Clock::time_point started = Clock::now();
    SCENARIO_STEP(game.startGame(0));
    SCENARIO_STEP(game.watchShow());
    const Show show = showIn(game, from);
    QCOMPARE(show.tiles.size(), 2U);
    // The last tone ends with the show; the presses wait for it.
    Clock::time_point quiet;
    SCENARIO_STEP(quiet = waitForSoundToEnd(started));
    std::vector<Heard> shown;
    SCENARIO_STEP(shown = soundsBetween(started, quiet));
    SCENARIO_STEP(expectShowHeard(show, started, shown));
    // The tones' pitches are told at the end: that takes time, and the
    // next show will not wait.
    std::vector<std::pair<Heard, int>> tones;
    for (std::size_t k = 0; k < shown.size(); ++k)
        tones.emplace_back(shown[k], show.tiles[k]);

    // Each press sounds its tile once, after the key, and is heard out
    // before the next press.
    for (const int tile : show.tiles) {
        const Clock::time_point pressed = Clock::now();
        // Everything recorded by now was mixed before the key.
        const std::size_t recordedBefore = recorder_->recorded();
        SCENARIO_STEP(game.pressKey(tile));
        Clock::time_point quietAgain;
        SCENARIO_STEP(quietAgain = waitForSoundToEnd(pressed));
        const std::vector<Heard> sounds = soundsBetween(quiet, quietAgain);
        QVERIFY2(sounds.size() == 1, describe(sounds, pressed).c_str());
        QVERIFY2(sounds[0].begin >= recordedBefore, "a press sounded before its key");
        tones.emplace_back(sounds[0], tile);
        quiet = quietAgain;
    }

    // Ctrl+M while the next show's first tone sounds: the tone stops before
    // its tile goes dark, and nothing sounds again until Ctrl+M turns the
    // sound back on, though the show goes on.
    const std::size_t round2 = game.timeline().size();
    QVERIFY(QTest::qWaitFor([&] { return game.phase() == Phase::ShowLit; }, kHearMs));
    QVERIFY2(QTest::qWaitFor([&] { return !soundsSince(quiet).empty(); }, kHearMs), "the tile lit in silence");
    SCENARIO_STEP(game.key(Qt::Key_M, Qt::ControlModifier));
    QVERIFY2(soundSaved(false), "the choice was not saved");
    // A tile is lit for 800 ms; the key takes a small part of that.
    QCOMPARE(game.phase(), Phase::ShowLit);
    SCENARIO_STEP(game.watchShow());
    const Show round = showIn(game, round2);
    QCOMPARE(round.tiles.size(), 3U);
    const Clock::time_point unmuted = Clock::now();
    SCENARIO_STEP(game.key(Qt::Key_M, Qt::ControlModifier));
    QVERIFY2(soundSaved(true), "the choice was not saved");
    {
        std::vector<Heard> sounds;
        SCENARIO_STEP(sounds = soundsBetween(quiet, unmuted));
        QVERIFY2(sounds.size() == 1, ("sound while muted: " + describe(sounds, quiet)).c_str());
        QVERIFY2(sounds[0].end < round.darkAt[0], ("the mute did not cut the tone: it sounded " +
                                                   std::to_string(ms(sounds[0].end - round.darkAt[0])) +
                                                   " ms after its tile went dark").c_str());
    }

    // A wrong press buzzes below every tile instead of sounding its tile.
    const std::size_t recordedBefore = recorder_->recorded();
    SCENARIO_STEP(game.pressKey(round.tiles[0] % 6 + 1));
    Clock::time_point buzzed;
    SCENARIO_STEP(buzzed = waitForSoundToEnd(unmuted));
    std::vector<Heard> sounds;
    SCENARIO_STEP(sounds = soundsBetween(unmuted, buzzed));
    QVERIFY2(sounds.size() == 1, describe(sounds, unmuted).c_str());
    QVERIFY2(sounds[0].begin >= recordedBefore, "it sounded before the press");
    const std::vector<double> pitches = pitchesOf(sounds[0]);
    QVERIFY(!pitches.empty());
    for (const double pitch : pitches)
        QVERIFY2(pitch < tileFrequency(1), std::to_string(pitch).c_str());
    QVERIFY(game.result().isVisible());

    // The shown tiles' tones, then the presses'.
    for (const auto& [tone, tile] : tones)
        SCENARIO_STEP(expectTileTone(tone, tile));
    // The window then closes with its sound in play; under the sanitizers
    // the leak check at the end covers it.
}

void SoundScenarioTest::hungServerHoldsUpNothing()
{
    // Takes the game's connections and never answers them, to the end of the test.
    const std::string socket = folder_->filePath(QStringLiteral("socket")).toStdString();
    const SilentSocket hung(socket, false);
    SCENARIO_STEP(start("unix:" + socket));
    Scenario& game = *game_;
    // Each round must take no more than the game's own pace plus half the
    // time the game gives a silent server before it stops waiting for it.
    // A GUI thread that waited on the server would lose at least that whole
    // time at every cue (or for ever, without a timeout of its own); a busy
    // machine is late by milliseconds.
    constexpr Clock::duration kSlack = ostrel::audio::PulseOutput::kConnectTimeout / 2;
    // Each round's time counts from its start: the Enter of the dialog,
    // then the player's last press.
    Clock::time_point roundStart = Clock::now();
    SCENARIO_STEP(game.startGame(0));
    std::optional<Clock::time_point> firstLight;
    for (const std::size_t length : {2U, 3U}) {
        const std::size_t from = game.timeline().size();
        SCENARIO_STEP(game.watchShow());
        const Show show = showIn(game, from);
        QCOMPARE(show.tiles.size(), length);
        const Clock::time_point turn = game.timeline().back().when;
        QVERIFY2(turn - roundStart <= nominalShow(length) + kSlack,
                 ("the round took " + std::to_string(ms(turn - roundStart)) + " ms").c_str());
        firstLight = firstLight.value_or(show.litAt.front());
        roundStart = Clock::now();
        for (const int tile : show.tiles)
            SCENARIO_STEP(game.pressKey(tile));
    }
    // The last presses counted: the next round begins on time.
    QVERIFY2(QTest::qWaitFor([&] { return game.phase() == Phase::ShowLit; },
                             static_cast<int>(ms(kFirstLight + kSlack))),
             "no next round in time");
    // All of it while the game's connection sat unanswered: it was made in
    // the first round's pause.
    const std::vector<SilentSocket::Clock::time_point> connections = hung.connections();
    QVERIFY2(!connections.empty(), "the game never reached for the server");
    QVERIFY2(connections.front() < *firstLight, "the game reached for the server only after the show began");
    // Closing ends too, the server still silent.
    game_.reset();
}

QTEST_MAIN(SoundScenarioTest)
#include "SoundScenarioTest.moc"
