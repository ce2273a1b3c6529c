#pragma once

#include <optional>
#include <string>

namespace ostrel {

// What the command line says about the display, over the environment.
struct DisplayRequest {
    std::optional<std::string> platforms;          // as QT_QPA_PLATFORM: "wayland;xcb"
    std::optional<std::string> display;            // the X display, as DISPLAY
    std::optional<std::string> platformPluginPath; // one more folder of platform plugins
};

// Which display the program can open, found out before Qt starts: Qt aborts
// with a core dump when none of its platforms can be reached or loaded,
// where a player deserves one clear line, and warns about each platform that
// fails before one works.
struct DisplayChoice {
    std::optional<std::string> problem; // why no window can be opened, if so
    // What QT_QPA_PLATFORM is to say: the command line's list, or the
    // platform to pin because Qt's first pick would fail; empty leaves it be.
    std::string platform;
};

DisplayChoice chooseDisplay(const DisplayRequest& request = {});

} // namespace ostrel
