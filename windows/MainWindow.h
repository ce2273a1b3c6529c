#pragma once

#include "audio/SoundCues.h"
#include "audio/SoundOutput.h"
#include "game/Game.h"
#include "windows/board/GameNarration.h"

#include <QWidget>

#include <memory>

class QMenuBar;
class QStatusBar;

namespace ostrel {

class AboutBox;
class BoardPanel;
class GameRelay;
class HelpDialog;
class NewGameDialog;
class ResultDialog;
class ScreenReaderAnnouncer;
class SoundControl;

// The game's window: the skinned frame and title bar, the menu, the board of
// six tiles and the status bar. It owns the round timers (through the game)
// and the dialogs, each created when first needed and then reused.
class MainWindow final : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kClientSize{602, 448};

    // The program's window: Qt's timers, the desktop's sound server, a seed from the clock.
    MainWindow();
    // A window that plays on the given clock (which outlives it), sound
    // output and seeds; tests run the game on a virtual clock this way.
    MainWindow(Scheduler& scheduler, std::unique_ptr<audio::SoundOutput> sound, SeedSource seedSource);
    ~MainWindow() override;

    // Places the window in the middle of the screen it is on, where the
    // platform lets a program place its windows (not on Wayland).
    void centreOnScreen();

protected:
    void keyPressEvent(QKeyEvent* event) override;

public slots:
    // What "Старт" in the New game dialog does.
    void startGame(const ostrel::Difficulty& difficulty);
    void openNewGame();
    void openAbout();
    void openHelp();

private:
    MainWindow(std::unique_ptr<Scheduler> ownScheduler, Scheduler* scheduler,
               std::unique_ptr<audio::SoundOutput> sound, SeedSource seedSource);

    QWidget* createClient();
    void createMenu();
    void createMenuKey();
    ResultDialog& resultDialog();

    std::unique_ptr<Scheduler> ownScheduler_; // the program's own, where none is given
    Scheduler& scheduler_;
    std::unique_ptr<audio::SoundOutput> soundOutput_;
    audio::SoundCues soundCues_;
    QMenuBar* menuBar_ = nullptr;
    BoardPanel* board_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    ScreenReaderAnnouncer* announcer_ = nullptr;
    GameNarration narration_;
    ResultDialog* result_ = nullptr;
    NewGameDialog* newGame_ = nullptr;
    AboutBox* about_ = nullptr;
    HelpDialog* help_ = nullptr;
    SoundControl* soundControl_ = nullptr;
    std::unique_ptr<GameRelay> relay_;
    std::unique_ptr<Game> game_;
};

} // namespace ostrel
