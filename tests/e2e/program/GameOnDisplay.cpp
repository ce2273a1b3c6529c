/*
 * Starts the game, finds its main window and works out where the parts of that window lie on
 * screen. The constructor launches the process and waits for the window. The dialog waits,
 * settle() and close() then rely on that window's client id and on the process's pid. The
 * rectangles are computed from the content rectangle on each call, so no position is remembered
 * between calls. A wait that fails in the constructor, waitForDialog(), settle() or close() throws
 * DriverError; waitFocused() returns false and leaves the choice to its caller.
 */
#include "tests/e2e/program/GameOnDisplay.h"

#include "tests/e2e/program/ProgramUnderTest.h"
#include "windows/MainWindow.h"
#include "windows/board/TileButton.h"
#include "windows/skin/WindowFrame.h"

#include <algorithm>

namespace ostrel::e2e {

using namespace xdriver;

namespace {

// Taken from the game's own headers, so a change of size there moves the rectangles below with it.
constexpr int kClientWidth = MainWindow::kClientSize.width();
constexpr int kClientHeight = MainWindow::kClientSize.height();
constexpr int kTitleBarHeight = WindowFrame::titleBarHeight(WindowFrame::Kind::Main);
// The splash alone stays up for two seconds; a cold start of the sanitizer
// build on a loaded machine adds a good deal on top.
constexpr auto kMainWindowTimeout = 60s;

} // namespace

Rect MainWindowOnScreen::content() const
{
    // When contentRect() gives nothing, the rectangle is empty at origin_, and the callers still
    // compute from it without an error.
    Rect content = contentRect(*display_, client_).value_or(Rect{});
    // With an origin of (100, 50), content at (10, 20) of its own display is read at (110, 70).
    content.x += origin_.first;
    content.y += origin_.second;
    return content;
}

Rect MainWindowOnScreen::clientArea() const
{
    const Rect content = this->content();
    // Measured up from the bottom edge, so the heights of the title bar and the menu bar do not
    // matter here.
    return {content.x + WindowFrame::kBorder, content.y + content.height - WindowFrame::kBorder - kClientHeight,
            kClientWidth, kClientHeight};
}

Rect MainWindowOnScreen::tileArea(int tile) const
{
    // The board's one-pixel bevel is outside the tiles.
    const Rect client = clientArea();
    // Counting from zero makes the division work: tile 5 gives 4 % 3 = 1 and 4 / 3 = 1, the middle
    // of the bottom row.
    const int column = (tile - 1) % 3;
    const int row = (tile - 1) / 3;
    return {client.x + 1 + TileButton::kSize * column, client.y + 1 + TileButton::kSize * row, TileButton::kSize,
            TileButton::kSize};
}

Rect MainWindowOnScreen::menuBarArea() const
{
    const Rect content = this->content();
    const Rect client = clientArea();
    // The menu bar gets whatever height is left between the title bar and the client area.
    const int top = content.y + kTitleBarHeight;
    return {client.x, top, kClientWidth, client.y - top};
}

Process launchGame(const GameOptions& options)
{
    // options.argv replaces the program's path as well as its arguments. When it is empty,
    // setProgramUnderTest() must have been called before.
    const std::vector<std::string> argv = options.argv.empty() ? std::vector{programUnderTest()} : options.argv;
    return Process::launch(argv, options.environment, options.errorFile);
}

GameOnDisplay::GameOnDisplay(const Connection& display, const GameOptions& options)
    : display_(&display)
    , process_(launchGame(options))
{
    std::optional<WindowInfo> window;
    // The poll also stops when the program ends, so a crash at start is reported at once and not
    // after the full timeout. Which of the two happened is told afterwards from `window`.
    waitUntil(
        [&] {
            window = findWindow(display, {.title = "Ostrel", .pid = process_.pid()});
            return window.has_value() || !process_.running();
        },
        kMainWindowTimeout, 50ms);
    if (!window) {
        throw DriverError(process_.running()
                              ? "no window titled \"Ostrel\" was mapped in time; windows:\n" + describeWindows(display)
                              : "the program ended before its main window appeared: " +
                                    process_.waitExit(0ms)->describe());
    }
    main_ = *window;
    if (!waitFocused(main_))
        throw DriverError("the main window never got the focus; windows:\n" + describeWindows(display));
}

WindowInfo GameOnDisplay::waitForDialog(const std::string& title)
{
    const auto dialog = findWindow(*display_, {.title = title, .pid = process_.pid()}, kTimeout);
    if (!dialog)
        throw DriverError("no \"" + title + "\" window appeared; windows:\n" + describeWindows(*display_));
    if (!waitFocused(*dialog))
        throw DriverError("\"" + title + "\" did not get the focus; windows:\n" + describeWindows(*display_));
    return *dialog;
}

std::vector<WindowInfo> GameOnDisplay::visibleDialogs() const
{
    return visibleDialogs(listTopLevelWindows(*display_));
}

std::vector<WindowInfo> GameOnDisplay::visibleDialogs(const std::vector<WindowInfo>& windows) const
{
    // The titles are matched whole or followed by a colon, so "Справка: x" counts and "Справка 2"
    // does not.
    const std::string titles[] = {kNewGameTitle, kResultTitle, kAboutTitle, kHelpTitle};
    std::vector<WindowInfo> dialogs;
    for (const WindowInfo& window : windows) {
        // A window with pid 0 is not ruled out here; its title alone decides.
        if (!window.viewable || window.overrideRedirect || (window.pid != 0 && window.pid != process_.pid()))
            continue;
        // The Result dialog adds a word of victory to its title after a win.
        if (std::any_of(std::begin(titles), std::end(titles), [&](const std::string& title) {
                return window.title == title || window.title.starts_with(title + ":");
            }))
            dialogs.push_back(window);
    }
    return dialogs;
}

bool GameOnDisplay::waitFocused(const WindowInfo& window, Clock::duration timeout)
{
    const auto focused = [&] {
        // Either id counts, as the active window may be given as the client or as its frame.
        const WindowId active = activeWindow(*display_);
        return active == window.client || active == window.frame;
    };
    // The first quarter is for focus that comes unasked. With 30 s that is 7.5 s, then a full 30 s
    // after the request, so the call can take 1.25 times `timeout`.
    if (waitUntil(focused, timeout / 4))
        return true;
    activateWindow(*display_, window.client);
    return waitUntil(focused, timeout);
}

void GameOnDisplay::settle(std::optional<Rect> probe)
{
    if (!probe) {
        const Rect window = contentRect(*display_, main_.client).value_or(Rect{});
        probe = Rect{window.x, window.y + window.height - 4, 4, 4};
    }
    if (!windowManagerRoundTrip(*display_, kTimeout))
        throw DriverError("the window manager did not answer");
    if (!repaintRoundTrip(*display_, *probe, kTimeout))
        throw DriverError("the game did not repaint its window: it has stopped answering");
    if (!windowManagerRoundTrip(*display_, kTimeout))
        throw DriverError("the window manager did not answer");
}

ExitStatus GameOnDisplay::close()
{
    // Dialogs go first because they are modal to the main window, and each must be off the screen
    // before the next request is sent.
    for (const WindowInfo& dialog : visibleDialogs()) {
        requestClose(*display_, dialog.client);
        if (!waitNotViewable(*display_, dialog.client, kTimeout))
            throw DriverError("\"" + dialog.title + "\" did not close through the window manager");
    }
    requestClose(*display_, main_.client);
    const auto status = process_.waitExit(kTimeout);
    if (!status)
        throw DriverError("still running after its main window was closed");
    // The status is returned as it is, even after a crash; judging it is up to the caller.
    return *status;
}

} // namespace ostrel::e2e
