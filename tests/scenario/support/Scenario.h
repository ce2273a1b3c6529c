#pragma once

#include "audio/Cue.h"
#include "game/Phase.h"
#include "game/Scheduler.h"
#include "support/VirtualClock.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAccessibleEvent;
class QWidget;

namespace ostrel {
class MainWindow;
class ResultDialog;
namespace audio {
class SoundOutput;
}
} // namespace ostrel

namespace ostrel::testing {

// One thing that happened, in the order it happened: where the game went as
// assistive technology was told it, what the sound output was asked, what
// assistive technology read of the board right after each phase began, and
// which tile the window's pixels show lit.
struct Happening {
    enum class Kind {
        Phase,      // the game entered `phase`; `tile` lit or darkened
        Sound,      // the output was asked `sound`
        Accessible, // `text`: the board's description and the tiles read as checked
        Screen,     // the window's pixels changed to show `tile` lit (0: none)
    };
    Kind kind = Kind::Phase;
    Phase phase = Phase::Idle;
    int tile = 0;
    std::string sound = {}; // "prepare", "held 3", "press 3", "error", "fanfare", "release", "silence"
    QString text = {};
    TimePoint at{0}; // on the scenario's clock
    std::chrono::steady_clock::time_point when = {}; // in real time, for a scenario on a real clock

    std::string describe() const;
};

// The real main window in this process, on the offscreen platform, played
// like a player plays it: the New game dialog by keys, the tiles by their
// keys or by the mouse. It runs on an injected clock (a virtual one unless
// the scenario is given another) with an injected sound output (a recorder
// unless given another) and a fixed seed, and records in one timeline what
// the game tells assistive technology (a tile lit or dark, the board's
// "Смотрите", "Ваш ход" and "Игра окончена", which are the pause, the
// player's turn and the end), the sound it asks for, and what assistive
// technology then reads of the board. (Here the accessibility events reach
// the scenario alone; tests/e2e/atspi follows them on a real bus.) On the
// virtual clock nothing happens between two
// steps of the test, so what a scenario sees does not depend on how busy the
// machine is.
//
// Its steps report failures like QVERIFY and return; a test checks
// QTest::currentTestFailed() after a step it cannot go on without (see
// SCENARIO_STEP).
class Scenario {
public:
    explicit Scenario(std::uint32_t seed = 1);
    // A scenario on another clock (a QtScheduler, for real time) and output;
    // `clock` must outlive it.
    Scenario(Scheduler& clock, std::unique_ptr<audio::SoundOutput> output, std::uint32_t seed = 1);
    ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    MainWindow& window() { return *window_; }
    VirtualClock& clock() { return virtualClock_; }
    const std::vector<Happening>& timeline() const { return timeline_; }
    // The timeline from `from` on, one line each, for failure messages.
    std::string describe(std::size_t from = 0) const;

    // Ctrl+N, then `downs` presses of Down and Enter in the dialog.
    void startGame(int downs);
    // Runs the clock until the player's turn (or the end of the game) and
    // returns the tiles the show lit, in order. On a real clock it waits for
    // the event loop to get there.
    std::vector<int> watchShow();
    // A press of the tile's letter key (Q W E over A S D), or a click on it.
    void pressKey(int tile);
    void click(int tile);
    // A key to whichever widget has the focus, through the shortcuts as a
    // real key press goes.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // What the window manager does when a dialog of the game closes.
    void focusMainWindow();

    ResultDialog& result();
    // Waits (in real time: the dialog's lock runs on Qt's timers) until the
    // result's buttons take keys.
    void waitResultUnlocked();

    // The phase the game is in, as assistive technology was told it.
    Phase phase() const { return phase_; }

private:
    static void hear(QAccessibleEvent* event);
    void heard(QAccessibleEvent* event);
    void record(Happening happening);
    void recordAccessible();
    // Which tile the window's pixels show lit, once the event loop has
    // painted what it was asked to; recorded when that changes.
    void recordScreen();

    VirtualClock virtualClock_;
    Scheduler& clock_;
    std::vector<Happening> timeline_;
    Phase phase_ = Phase::Idle;
    int litOnScreen_ = 0;
    // Last: the window tells of its game as it is built.
    std::unique_ptr<MainWindow> window_;
};

} // namespace ostrel::testing

// Runs a step of a scenario and ends the test if it failed.
#define SCENARIO_STEP(step)                                                                                            \
    do {                                                                                                               \
        step;                                                                                                          \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)
