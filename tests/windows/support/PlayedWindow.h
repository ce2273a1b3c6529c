#pragma once

#include "support/VirtualClock.h"
#include "windows/MainWindow.h"

#include <memory>
#include <vector>

class QMenuBar;

namespace ostrel {
class AboutBox;
class BoardPanel;
class HelpDialog;
class NewGameDialog;
class ResultDialog;
} // namespace ostrel

namespace ostrel::testing {

// The real main window on a virtual clock, silent, every game seeded alike,
// shown and exposed; and what a player watches of it.
class PlayedWindow {
public:
    static constexpr std::uint32_t kSeed = 0x12345678;

    PlayedWindow();

    MainWindow& window() { return *window_; }
    VirtualClock& clock() { return clock_; }

    // The window's parts, found by their type as any code outside could.
    BoardPanel* board() const;
    QWidget* clientArea() const; // what the frame holds under the menu bar
    QMenuBar* menuBar() const;
    NewGameDialog* newGameDialog() const;
    ResultDialog* resultDialog() const;
    HelpDialog* helpDialog() const;
    AboutBox* aboutBox() const;

    // The tile that stands lit, 0 while all are dark.
    int litTile() const;
    // Whether the board tells assistive technology it is the player's turn.
    bool playersTurn() const;
    // Runs the clock to the player's turn; returns the tiles lit on the way.
    std::vector<int> watchShow();

private:
    VirtualClock clock_;
    std::unique_ptr<MainWindow> window_;
};

} // namespace ostrel::testing
