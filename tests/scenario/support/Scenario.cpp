#include "support/Scenario.h"

#include "support/AccessibilityEvents.h"
#include "support/RecordingOutput.h"
#include "tests/support/LitTile.h"
#include "windows/MainWindow.h"
#include "windows/board/BoardPanel.h"
#include "windows/dialogs/NewGameDialog.h"
#include "windows/dialogs/ResultDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <sstream>

namespace ostrel::testing {

namespace {

// Far beyond what a loaded machine needs for what is waited for in real
// time: a window's activation, the result's three-second lock, a show on Qt's timers.
constexpr int kRealWaitMs = 10'000;
// A show of the longest round has a few hundred steps.
constexpr int kMaxSteps = 2000;

// The scenario the accessibility events go to: one at a time.
Scenario* listening = nullptr;

const char* phaseName(Phase phase)
{
    switch (phase) {
    case Phase::Idle:
        return "idle";
    case Phase::Pause:
        return "pause";
    case Phase::ShowLit:
        return "lit";
    case Phase::ShowDark:
        return "dark";
    case Phase::Input:
        return "input";
    case Phase::Over:
        return "over";
    }
    return "?";
}

std::string soundOf(RecordingOutput::Call call, const audio::Cue& cue)
{
    using Kind = audio::Cue::Kind;
    switch (call) {
    case RecordingOutput::Call::Prepare:
        return "prepare";
    case RecordingOutput::Call::Release:
        return "release";
    case RecordingOutput::Call::Silence:
        return "silence";
    case RecordingOutput::Call::Play:
        break;
    }
    switch (cue.kind) {
    case Kind::TileHeld:
        return "held " + std::to_string(cue.tile);
    case Kind::TilePress:
        return "press " + std::to_string(cue.tile);
    case Kind::Error:
        return "error";
    case Kind::Fanfare:
        return "fanfare";
    }
    return "?";
}

} // namespace

std::string Happening::describe() const
{
    std::ostringstream out;
    out << at.count() << " ms: ";
    switch (kind) {
    case Kind::Phase:
        out << phaseName(phase);
        if (tile)
            out << ' ' << tile;
        break;
    case Kind::Sound:
        out << "sound " << sound;
        break;
    case Kind::Screen:
        out << "on screen: " << (tile ? "lit " + std::to_string(tile) : std::string("all dark"));
        break;
    case Kind::Accessible:
        out << "accessible " << text.toStdString();
        break;
    }
    return out.str();
}

Scenario::Scenario(std::uint32_t seed)
    : Scenario(virtualClock_,
               std::make_unique<RecordingOutput>([this](RecordingOutput::Call call, const audio::Cue& cue) {
                   record({.kind = Happening::Kind::Sound, .sound = soundOf(call, cue)});
               }),
               seed)
{
}

Scenario::Scenario(Scheduler& clock, std::unique_ptr<audio::SoundOutput> output, std::uint32_t seed)
    : clock_(clock)
    , window_(std::make_unique<MainWindow>(clock, std::move(output), [seed] { return seed; }))
{
    listening = this;
    hearAccessibilityEvents(&Scenario::hear);
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

Scenario::~Scenario()
{
    listening = nullptr;
}

void Scenario::hear(QAccessibleEvent* event)
{
    if (listening)
        listening->heard(event);
}

// A tile that lit or went dark says so by its checked state, and the board
// by its description, each in the tick that changed it.
void Scenario::heard(QAccessibleEvent* event)
{
    const BoardPanel* board = window_->findChild<BoardPanel*>();
    const auto* tile = qobject_cast<const TileButton*>(event->object());
    if (tile && tile->parentWidget() == board && event->type() == QAccessible::StateChanged &&
        static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().checked) {
        phase_ = tile->isLit() ? Phase::ShowLit : Phase::ShowDark;
    } else if (event->object() == board && event->type() == QAccessible::DescriptionChanged) {
        const QString said = board->accessibleDescription();
        if (said == QStringLiteral("Смотрите"))
            phase_ = Phase::Pause;
        else if (said == QStringLiteral("Ваш ход"))
            phase_ = Phase::Input;
        else if (said == QStringLiteral("Игра окончена"))
            phase_ = Phase::Over;
        else
            return;
    } else {
        return;
    }
    record({.kind = Happening::Kind::Phase, .phase = phase_, .tile = tile ? tile->number() : 0});
    recordAccessible();
}

void Scenario::record(Happening happening)
{
    happening.at = clock_.now();
    happening.when = std::chrono::steady_clock::now();
    timeline_.push_back(std::move(happening));
}

// What a screen reader finds on the board now: its description and
// which tiles are checked (lit).
void Scenario::recordAccessible()
{
    const BoardPanel* board = window_->findChild<BoardPanel*>();
    QString text = QStringLiteral("\"%1\" checked:").arg(
        QAccessible::queryAccessibleInterface(const_cast<BoardPanel*>(board))->text(QAccessible::Description));
    for (int tile = 1; tile <= 6; ++tile) {
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(board->tile(tile));
        if (button->state().checked)
            text += ' ' + button->text(QAccessible::Name);
    }
    record({.kind = Happening::Kind::Accessible, .text = text});
}

std::string Scenario::describe(std::size_t from) const
{
    std::string out;
    for (std::size_t i = from; i < timeline_.size(); ++i)
        out += "  " + timeline_[i].describe() + "\n";
    return out;
}

void Scenario::key(int key, Qt::KeyboardModifiers modifiers)
{
    // Through the window system's path, as a real key press goes: to the
    // focus window, past its modal dialogs' blocking and the shortcuts.
    QWindow* target = QGuiApplication::focusWindow();
    QVERIFY2(target, "no window has the focus");
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

void Scenario::startGame(int downs)
{
    SCENARIO_STEP(key(Qt::Key_N, Qt::ControlModifier));
    NewGameDialog* dialog = window_->findChild<NewGameDialog*>();
    QVERIFY2(dialog && dialog->isVisible(), "Ctrl+N did not open the New game dialog");
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == dialog, kRealWaitMs);
    for (int i = 0; i < downs; ++i)
        SCENARIO_STEP(key(Qt::Key_Down));
    SCENARIO_STEP(key(Qt::Key_Return));
    QVERIFY2(!dialog->isVisible(), "Enter did not start the game");
    SCENARIO_STEP(focusMainWindow());
}

void Scenario::focusMainWindow()
{
    // On a desktop the window manager gives the focus back to the game's
    // window when its dialog closes; offscreen nothing does.
    window_->activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == window_.get(), kRealWaitMs);
}

std::vector<int> Scenario::watchShow()
{
    const std::size_t from = timeline_.size();
    const auto turn = [this] { return phase_ == Phase::Input || phase_ == Phase::Over; };
    if (&clock_ == &virtualClock_) {
        for (int step = 0; !turn() && step < kMaxSteps; ++step) {
            if (!virtualClock_.fireNext())
                break;
            recordScreen();
        }
    } else {
        static_cast<void>(QTest::qWaitFor(turn, kRealWaitMs)); // the check below says why
    }
    std::vector<int> tiles;
    for (std::size_t i = from; i < timeline_.size(); ++i) {
        const Happening& seen = timeline_[i];
        if (seen.kind == Happening::Kind::Phase && seen.phase == Phase::ShowLit)
            tiles.push_back(seen.tile);
    }
    [&] { QVERIFY2(phase_ == Phase::Input, ("the show did not hand over the board:\n" + describe(from)).c_str()); }();
    return tiles;
}

void Scenario::recordScreen()
{
    QCoreApplication::processEvents();
    // The offscreen platform's grab of a window is its backing store: what
    // the window painted, as a screen would show it, and nothing it only
    // asked for.
    const QImage shot = window_->screen()->grabWindow(window_->winId()).toImage();
    std::array<std::vector<Colour>, 6> rings;
    for (int tile = 1; tile <= 6; ++tile) {
        const QWidget* button = window_->findChild<BoardPanel*>()->tile(tile);
        const QPoint centre = button->mapTo(window_.get(), button->rect().center());
        for (const auto& [dx, dy] : litTileProbes()) {
            const QRgb pixel = shot.pixel((centre + QPoint(dx, dy)) * shot.devicePixelRatio());
            rings[static_cast<std::size_t>(tile - 1)].push_back(
                {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
                 static_cast<std::uint8_t>(qBlue(pixel))});
        }
    }
    const int lit = litTile(sampleBoard(rings));
    if (lit != litOnScreen_) {
        litOnScreen_ = lit;
        record({.kind = Happening::Kind::Screen, .tile = lit});
    }
}

void Scenario::pressKey(int tile)
{
    // The keys as the player learns them, not the game's own table: a fault
    // there must show.
    constexpr Qt::Key kKeys[] = {Qt::Key_Q, Qt::Key_W, Qt::Key_E, Qt::Key_A, Qt::Key_S, Qt::Key_D};
    QVERIFY(tile >= 1 && tile <= 6);
    key(kKeys[tile - 1]);
}

void Scenario::click(int tile)
{
    // Through the window, so that a modal dialog blocks it as it blocks a
    // player's click.
    QWidget* button = window_->findChild<BoardPanel*>()->tile(tile);
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, button->mapTo(window_.get(), button->rect().center()));
}

ResultDialog& Scenario::result()
{
    return *window_->findChild<ResultDialog*>();
}

void Scenario::waitResultUnlocked()
{
    const auto buttons = result().findChildren<QPushButton*>();
    QVERIFY(!buttons.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(buttons.begin(), buttons.end(), [](QPushButton* b) { return b->isEnabled(); }),
                             kRealWaitMs);
}

} // namespace ostrel::testing
