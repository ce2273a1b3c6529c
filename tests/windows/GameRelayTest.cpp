// The order in which one moment of the game reaches the player: the board
// drawn, then its sound, then assistive technology (the screen reader's
// words last), then the Result.

#include "audio/SoundCues.h"
#include "support/AccessibilityEvents.h"
#include "windows/GameRelay.h"
#include "windows/ScreenReaderAnnouncer.h"
#include "windows/board/BoardPanel.h"
#include "windows/board/GameNarration.h"
#include "windows/dialogs/ResultDialog.h"
#include "windows/skin/Skin.h"

#include <QAccessible>
#include <QTest>

#include <string>
#include <vector>

using namespace ostrel;

namespace {

// What reached the player, in order.
std::vector<QString> heard;
// The board under test, for the free functions below, which have no other way to reach it. It
// points at a local of the test, so it is set once the board exists and cleared before the board
// goes.
const BoardPanel* watchedBoard = nullptr;

// Gives the number of the first lit tile, or "-" when all are dark. Written into the sound
// entries, it shows whether the board had been drawn before the sound played.
QString litNow()
{
    for (int n = 1; n <= kTileCount; ++n)
        if (watchedBoard->tile(n)->isLit())
            return QString::number(n);
    return QStringLiteral("-");
}

// Each sound notes the tile lit on screen as it plays.
class LoggingOutput final : public audio::SoundOutput {
public:
    void prepare() override { heard.push_back(QStringLiteral("sound prepare")); }
    void play(const audio::Cue& cue) override
    {
        // The cue's kind goes in as a number, so the expected logs build their text from the same
        // enum values. A cue of kind K for tile 4, played while that tile is lit, reads "sound K
        // 4, lit 4".
        heard.push_back(QStringLiteral("sound %1 %2, lit %3").arg(int(cue.kind)).arg(cue.tile).arg(litNow()));
    }
    void release() override { heard.push_back(QStringLiteral("sound release, lit %1").arg(litNow())); }
    void silence() override { heard.push_back(QStringLiteral("sound silence")); }
};

// What assistive technology is told of the board and its tiles; Qt's own
// news of the tiles' enabled state is left out.
void logAccessibility(QAccessibleEvent* event)
{
    QObject* object = event->object();
    // Null for anything but a tile. Events from neither a tile nor the board are dropped on the
    // next line.
    const auto* tile = qobject_cast<TileButton*>(object);
    if (!tile && object != watchedBoard)
        return;
    const QString who = tile ? QStringLiteral("tile %1").arg(tile->number()) : QStringLiteral("board");
    if (event->type() == QAccessible::DescriptionChanged) {
        // The board's entry carries its new text, as in "told board description Смотрите". A
        // tile's says only that the description changed.
        const QString text = tile ? QString() : QStringLiteral(" ") + watchedBoard->accessibleDescription();
        heard.push_back(QStringLiteral("told %1 description%2").arg(who, text));
    } else if (event->type() == QAccessible::StateChanged &&
               static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked) {
        // changedStates() tells which states flipped, not their new values, so a tile going dark
        // logs the same line as one lighting up.
        heard.push_back(QStringLiteral("told %1 checked").arg(who));
    }
}

// Logs the moment a widget is shown: for the announcer that is when it speaks, for the Result when
// it opens.
class ShowLogger final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        // Whatever is not an announcer is cast to QWidget unchecked, so this filter may be
        // installed on widgets only.
        if (const auto* announcer = qobject_cast<ScreenReaderAnnouncer*>(watched))
            heard.push_back(QStringLiteral("said ") + announcer->text());
        else
            heard.push_back(QStringLiteral("result: ") + static_cast<QWidget*>(watched)->accessibleDescription());
        // False lets the event go on to the widget; true would swallow it.
        return false;
    }
};

} // namespace

class GameRelayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Skin::activate();
        ostrel::testing::hearAccessibilityEvents(logAccessibility);
    }
    void eachMomentReachesThePlayerInOneOrder();
};

void GameRelayTest::eachMomentReachesThePlayerInOneOrder()
{
    BoardPanel board(nullptr);
    // Set before anything can log, since litNow() reads the board through this pointer at each
    // sound that notes the lit tile.
    watchedBoard = &board;
    LoggingOutput output;
    audio::SoundCues cues(output);
    ResultDialog result(nullptr);
    ShowLogger showLogger;
    result.installEventFilter(&showLogger);
    ScreenReaderAnnouncer announcer(&board);
    announcer.installEventFilter(&showLogger);
    GameNarration narration; // at the easy level's pace
    // Made last and so destroyed first, while the board, the cues, the announcer and the dialog it
    // was given still exist. The dialog comes through a function, so the relay asks for it when it
    // needs it.
    GameRelay relay(board, cues, {narration, announcer}, [&]() -> ResultDialog& { return result; });
    board.show();
    board.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&board));

    // Empties the log, runs one moment and returns a copy of what it logged. No event loop runs in
    // between, so an entry that arrived late would be missing from its step.
    const auto step = [&](auto&& moment) {
        heard.clear();
        moment();
        return heard;
    };
    using Log = std::vector<QString>;
    // The kinds as the numbers that LoggingOutput writes.
    const int held = int(audio::Cue::Kind::TileHeld);
    const int press = int(audio::Cue::Kind::TilePress);
    const int error = int(audio::Cue::Kind::Error);

    // The first phase prepares the sound, which no later step does again. The board's description
    // changes before the same words are spoken.
    QCOMPARE(step([&] { relay.phaseChanged(Phase::Pause, 0, {0, TileLook::Passive, true}); }),
             (Log{"sound prepare", "sound release, lit -", "told board description Смотрите", "said Смотрите"}));
    // Nothing was lit and there is nothing new to say, so the sound's release is the only entry.
    QCOMPARE(step([&] { relay.phaseChanged(Phase::ShowDark, 0, {0, TileLook::Passive, true}); }),
             (Log{"sound release, lit -"}));
    // The sound already finds tile 4 lit, which proves that the board is drawn first. The tile's
    // name comes last, after its state and description.
    QCOMPARE(step([&] { relay.phaseChanged(Phase::ShowLit, 4, {4, TileLook::Passive, true}); }),
             (Log{QStringLiteral("sound %1 4, lit 4").arg(held), "told tile 4 checked", "told tile 4 description",
                  "said Янтарный"}));
    // By the time the sound is released the tile is dark again. Its own news comes before the
    // board's, and the words name no tiles because the show has already named them one by one.
    QCOMPARE(step([&] { relay.phaseChanged(Phase::Input, 0, {0, TileLook::Input, true}); }),
             (Log{"sound release, lit -", "told tile 4 checked", "told tile 4 description",
                  "told board description Ваш ход", "said Ваш ход"}));
    // A counted press makes a sound and nothing else. The test calls the relay directly, without
    // clicking the tile, so none is lit.
    QCOMPARE(step([&] { relay.pressCounted(4); }), (Log{QStringLiteral("sound %1 4, lit -").arg(press)}));
    // Two calls in one step, to fix the order across them: the end of the game is announced, then
    // the error sounds, and the Result opens last. The error cue belongs to no tile and logs 0.
    QCOMPARE(step([&] {
                 relay.phaseChanged(Phase::Over, 0, {0, TileLook::Passive, false});
                 relay.gameOver({Outcome::Lost, 2, kDifficulties[1]});
             }),
             (Log{"sound release, lit -", "told board description Игра окончена", "said Игра окончена",
                  QStringLiteral("sound %1 0, lit -").arg(error),
                  "result: Результат: 2.\nУровень сложности: Средний."}));
    // Shown by the relay itself, as nothing in the test opens the dialog. The tiles are disabled
    // by the `false` passed with the last phase.
    QVERIFY(result.isVisible());
    for (int n = 1; n <= kTileCount; ++n)
        QVERIFY(!board.tile(n)->isEnabled());
    watchedBoard = nullptr;
}

QTEST_MAIN(GameRelayTest)
#include "GameRelayTest.moc"
