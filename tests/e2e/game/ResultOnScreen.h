#pragma once

#include "tests/e2e/program/GameOnDisplay.h"

namespace ostrel::e2e {

// The Result dialog as a player sees it: its buttons greyed while they are
// locked, their captions in ink once they take clicks and keys.
class ResultOnScreen {
public:
    enum class Look {
        Locked,
        Unlocked,
        Closed,  // the dialog is no longer mapped
        Unclear, // neither look: not painted yet, or the wait timed out
    };

    ResultOnScreen(const Connection& display, WindowInfo dialog) : display_(&display), dialog_(dialog) {}

    const WindowInfo& window() const { return dialog_; }

    // What the screen shows now. The dialog's state is read after its
    // pixels, so a look is never taken from a dialog already gone.
    Look look() const;
    // The look once the program has handled everything sent to it so far:
    // painted after that, and the dialog still mapped then.
    Look lookAfterRepaint(Clock::duration timeout) const;

private:
    // Both buttons, in root coordinates.
    Rect buttonsArea() const;

    const Connection* display_;
    WindowInfo dialog_;
};

const char* describe(ResultOnScreen::Look look);

} // namespace ostrel::e2e
