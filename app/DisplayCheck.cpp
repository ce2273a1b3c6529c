#include "app/DisplayCheck.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <string_view>

namespace ostrel {

namespace {

std::string_view env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::optional<std::string> displayProblem()
{
    const std::string_view platform = env("QT_QPA_PLATFORM");
    // Other platforms (offscreen, wayland, ...) report their own troubles.
    if (!platform.empty() && !platform.starts_with("xcb"))
        return std::nullopt;
    if (platform.empty() && !env("WAYLAND_DISPLAY").empty())
        return std::nullopt;

    Display* display = XOpenDisplay(nullptr);
    if (display) {
        XCloseDisplay(display);
        return std::nullopt;
    }
    const std::string_view name = env("DISPLAY");
    return "нет доступа к экрану / cannot open the display" +
           (name.empty() ? std::string(" (DISPLAY is not set)") : " \"" + std::string(name) + "\"");
}

} // namespace ostrel
