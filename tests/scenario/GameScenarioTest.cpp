// A player's games on the real main window, in this process on a virtual
// clock: the New game dialog by keys, a show watched through what the game
// tells assistive technology, answered by mouse and by keys, the result with its lock, and what
// the sound and assistive technology were told along the way.

#include "game/Difficulty.h"
#include "support/Scenario.h"
#include "support/Timeline.h"
#include "windows/MainWindow.h"
#include "windows/dialogs/ResultDialog.h"
#include "windows/skin/Skin.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using ostrel::Millis;
using ostrel::Phase;
using ostrel::kDifficulties;
using ostrel::testing::Happening;
using ostrel::testing::Scenario;

namespace {

Millis litFor(std::size_t difficulty)
{
    return 2 * kDifficulties[difficulty].showInterval;
}

// The next tile after `tile`, round the board: never `tile` itself.
int wrongFor(int tile)
{
    return tile % 6 + 1;
}

} // namespace

class GameScenarioTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { scenario_ = std::make_unique<Scenario>(); }
    void cleanup() { scenario_.reset(); }

    void easyGameByMouseToTheResultThenUnrealGameByKeys();
    void ctrlMSilencesTheGameUntilPressedAgainAndIsSaved();

private:
    bool soundSaved(bool enabled) const;

    QTemporaryDir config_;
    std::unique_ptr<Scenario> scenario_;
};

void GameScenarioTest::initTestCase()
{
    // The mute is saved in the user's settings: here, in a folder of the test's own.
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    ostrel::Skin::activate();
}

bool GameScenarioTest::soundSaved(bool enabled) const
{
    QFile settings(config_.filePath(QStringLiteral("ostrel2/ostrel2.conf")));
    return settings.open(QIODevice::ReadOnly) && settings.readAll().contains(enabled ? "enabled=true" : "enabled=false");
}

void GameScenarioTest::easyGameByMouseToTheResultThenUnrealGameByKeys()
{
    Scenario& game = *scenario_;
    // Лёгкий is checked on the first opening.
    SCENARIO_STEP(game.startGame(0));
    for (const std::size_t length : {2U, 3U}) {
        const std::size_t from = game.timeline().size();
        std::vector<int> shown;
        SCENARIO_STEP(shown = game.watchShow());
        QCOMPARE(shown.size(), length);
        SCENARIO_STEP(ostrel::testing::expectShowSeenAndHeard(game, from, litFor(0)));
        const std::size_t presses = game.timeline().size();
        for (const int tile : shown)
            SCENARIO_STEP(game.click(tile));
        for (const int tile : shown)
            QVERIFY2(ostrel::testing::heard(game, presses, "press " + std::to_string(tile)), game.describe(presses).c_str());
    }

    // The third round grows by one more; its last tile is answered wrong.
    std::vector<int> shown;
    SCENARIO_STEP(shown = game.watchShow());
    QCOMPARE(shown.size(), 4U);
    for (std::size_t i = 0; i + 1 < shown.size(); ++i)
        SCENARIO_STEP(game.click(shown[i]));
    const std::size_t wrong = game.timeline().size();
    SCENARIO_STEP(game.click(wrongFor(shown.back())));
    QCOMPARE(game.phase(), Phase::Over);
    QVERIFY2(ostrel::testing::heard(game, wrong, "error"), game.describe(wrong).c_str());
    QVERIFY2(!ostrel::testing::heard(game, wrong, "press " + std::to_string(wrongFor(shown.back()))),
             game.describe(wrong).c_str());

    // Two rounds completed, at the difficulty played; the result opens
    // locked, so an Enter at once leaves it up, and its lock's end moves the
    // focus to the restart, where Enter plays again.
    ostrel::ResultDialog& result = game.result();
    QVERIFY(result.isVisible());
    QCOMPARE(result.accessibleDescription(), QStringLiteral("Результат: 2.\nУровень сложности: Лёгкий."));
    QTRY_VERIFY(QApplication::activeWindow() == &result);
    SCENARIO_STEP(game.key(Qt::Key_Return));
    QVERIFY2(result.isVisible(), "Enter went through the result's lock");
    SCENARIO_STEP(game.waitResultUnlocked());
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->accessibleName().isEmpty() ? QApplication::focusWidget()->property("text").toString()
                                                                    : QApplication::focusWidget()->accessibleName(),
             QStringLiteral("Попробовать ещё"));
    SCENARIO_STEP(game.key(Qt::Key_Return));
    QVERIFY2(!result.isVisible(), "Enter did not restart from the unlocked result");
    SCENARIO_STEP(game.focusMainWindow());
    SCENARIO_STEP(shown = game.watchShow());
    QCOMPARE(shown.size(), 2U);

    // The choice is remembered, so two steps down reach the unreal row, in
    // the middle of the restarted game's turn.
    SCENARIO_STEP(game.startGame(2));
    for (const std::size_t length : {5U, 6U}) {
        const std::size_t from = game.timeline().size();
        SCENARIO_STEP(shown = game.watchShow());
        QCOMPARE(shown.size(), length);
        SCENARIO_STEP(ostrel::testing::expectShowSeenAndHeard(game, from, litFor(2)));
        for (const int tile : shown)
            SCENARIO_STEP(game.pressKey(tile));
    }
    QCOMPARE(game.phase(), Phase::Pause);
}

void GameScenarioTest::ctrlMSilencesTheGameUntilPressedAgainAndIsSaved()
{
    Scenario& game = *scenario_;
    SCENARIO_STEP(game.startGame(0));
    // Muted while the first tile sounds: its tone stops at once.
    while (game.phase() != Phase::ShowLit)
        QVERIFY(game.clock().fireNext());
    std::vector<int> shown{game.timeline()[game.timeline().size() - 2].tile};
    const std::size_t muted = game.timeline().size();
    SCENARIO_STEP(game.key(Qt::Key_M, Qt::ControlModifier));
    QVERIFY2(ostrel::testing::heard(game, muted, "silence"), game.describe(muted).c_str());
    QVERIFY(soundSaved(false));

    // Nothing sounds for the rest of the show, nor for the presses.
    std::vector<int> rest;
    SCENARIO_STEP(rest = game.watchShow());
    shown.insert(shown.end(), rest.begin(), rest.end());
    QCOMPARE(shown.size(), 2U);
    for (const int tile : shown)
        SCENARIO_STEP(game.pressKey(tile));
    for (const Happening& h : std::vector(game.timeline().begin() + static_cast<std::ptrdiff_t>(muted) + 1, game.timeline().end()))
        QVERIFY2(h.kind != Happening::Kind::Sound || h.sound == "prepare" || h.sound == "release" || h.sound == "silence",
                 game.describe(muted).c_str());

    // Turned on again, the next show sounds.
    SCENARIO_STEP(game.key(Qt::Key_M, Qt::ControlModifier));
    QVERIFY(soundSaved(true));
    const std::size_t unmuted = game.timeline().size();
    SCENARIO_STEP(shown = game.watchShow());
    SCENARIO_STEP(ostrel::testing::expectShowSeenAndHeard(game, unmuted, litFor(0)));
    QVERIFY(ostrel::testing::heard(game, unmuted, "held " + std::to_string(shown.front())));
}

QTEST_MAIN(GameScenarioTest)
#include "GameScenarioTest.moc"
