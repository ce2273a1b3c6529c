/*
 * Works out where the parts of the game's main window lie on screen, and finds, lists and focuses
 * the game's windows by title and process. The rectangles derive from the window's content
 * rectangle, queried anew on each call, so they follow a window that has moved.
 */
#include "tests/e2e/game/GameWindows.h"

#include <algorithm>

namespace ostrel::e2e {

using namespace xdriver;

namespace {

constexpr int kSideBorder = 4;
constexpr int kBottomBorder = 4;
constexpr int kTitleBarHeight = 26;

} // namespace

// Measured up from the bottom edge, so the menu bar's height need not be known. If the window
// cannot be queried, an empty rectangle stands in and the result is meaningless as a position.
Rect MainWindowOnScreen::clientArea() const
{
    const Rect content = contentRect(*display_, window_.client).value_or(Rect{});
    return {content.x + kSideBorder, content.y + content.height - kBottomBorder - kClientHeight, kClientWidth,
            kClientHeight};
}

// Tiles count from 1, row by row, three to a row: tile 5 gives column 4 % 3 = 1 and row 4 / 3 = 1,
// the middle of the lower row.
Rect MainWindowOnScreen::tileArea(int tile) const
{
    const Rect client = clientArea();
    const int column = (tile - 1) % 3;
    const int row = (tile - 1) / 3;
    return {client.x + 1 + kTileSize * column, client.y + 1 + kTileSize * row, kTileSize, kTileSize};
}

Rect MainWindowOnScreen::menuBarArea() const
{
    const Rect content = contentRect(*display_, window_.client).value_or(Rect{});
    const Rect client = clientArea();
    const int top = content.y + kTitleBarHeight;
    // The height is whatever remains between the title bar and the client area.
    return {client.x, top, kClientWidth, client.y - top};
}

const std::vector<std::string>& modalTitles()
{
    static const std::vector<std::string> titles{"Новая игра", "Результат игры", "О программе", "Справка"};
    return titles;
}

std::optional<WindowInfo> waitForMainWindow(const Connection& display, Process& game, Clock::duration timeout,
                                            std::string& why)
{
    std::optional<WindowInfo> window;
    waitUntil(
        [&] {
            window = findWindow(display, {.title = "Ostrel", .pid = game.pid()});
            // Also stops when the program ends, so an early exit is reported without waiting out
            // the timeout.
            return window.has_value() || !game.running();
        },
        timeout, 50ms);
    if (!window) {
        why = game.running() ? "no window titled \"Ostrel\" was mapped in time"
                             : "the program ended before its main window appeared: " + game.waitExit(0ms)->describe();
    }
    return window;
}

std::vector<WindowInfo> visibleModals(const Connection& display, pid_t pid)
{
    return visibleModals(listTopLevelWindows(display), pid);
}

std::vector<WindowInfo> visibleModals(const std::vector<WindowInfo>& windows, pid_t pid)
{
    std::vector<WindowInfo> modals;
    for (const WindowInfo& window : windows) {
        if (!window.viewable || window.overrideRedirect)
            continue;
        // A window that announced no pid is accepted, leaving its title to decide.
        const bool ours = window.pid == 0 || window.pid == pid;
        const auto& titles = modalTitles();
        // The Result dialog adds a word of victory to its title after a win.
        const bool modal = std::any_of(titles.begin(), titles.end(), [&](const std::string& title) {
            // The colon keeps longer titles that merely begin alike from matching.
            return window.title == title || window.title.starts_with(title + ":");
        });
        if (ours && modal)
            modals.push_back(window);
    }
    return modals;
}

bool waitFocused(const Connection& display, const WindowInfo& window, Clock::duration timeout)
{
    const auto focused = [&] {
        const WindowId active = activeWindow(display);
        return active == window.client || active == window.frame;
    };
    // Focus gets a quarter of the timeout to arrive unaided before it is requested; with 10 s the
    // whole wait can take 2.5 + 10 = 12.5 s.
    if (waitUntil(focused, timeout / 4))
        return true;
    activateWindow(display, window.client);
    return waitUntil(focused, timeout);
}

} // namespace ostrel::e2e
