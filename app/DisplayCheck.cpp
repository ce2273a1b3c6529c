#include "app/DisplayCheck.h"

#include "app/PlatformPlugins.h"

#include <X11/Xlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace ostrel {

namespace {

std::string_view env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string quoted(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + 2);
    result.append(1, '"').append(text).append(1, '"');
    return result;
}

// The platforms Qt tries, in order: the command line's list or its
// variable's, or else Wayland before X when the session says Wayland or
// names a Wayland display (even an empty name).
std::vector<std::string> platformsToTry(const DisplayRequest& request)
{
    std::string_view list = request.platforms ? std::string_view(*request.platforms) : env("QT_QPA_PLATFORM");
    if (list.empty()) {
        if (std::getenv("WAYLAND_DISPLAY") || env("XDG_SESSION_TYPE") == "wayland")
            return {"wayland", "xcb"};
        return {"xcb"};
    }
    std::vector<std::string> platforms;
    for (std::size_t end; !list.empty(); list.remove_prefix(end == list.npos ? list.size() : end + 1)) {
        end = list.find(';');
        if (const std::string_view entry = list.substr(0, end); !entry.empty())
            platforms.emplace_back(entry);
    }
    if (platforms.empty())
        platforms.emplace_back(); // a list of separators only, which names no plugin Qt could load
    return platforms;
}

// The plugin's name and its options ("xcb:foo=1").
std::string_view pluginOf(std::string_view platform)
{
    return platform.substr(0, platform.find(':'));
}

std::string_view optionsOf(std::string_view platform)
{
    const std::size_t colon = platform.find(':');
    return colon == platform.npos ? std::string_view() : platform.substr(colon + 1);
}

bool xReachable(const std::optional<std::string>& displayName, std::string& where)
{
    if (Display* display = XOpenDisplay(displayName ? displayName->c_str() : nullptr)) {
        XCloseDisplay(display);
        return true;
    }
    const std::string_view name = displayName ? std::string_view(*displayName) : env("DISPLAY");
    where = name.empty() ? "X (DISPLAY is not set)" : "X " + quoted(name);
    return false;
}

// Connects to the compositor's socket where the Wayland client library
// would look for it; the library itself would print its own complaints.
bool waylandReachable(std::string& where)
{
    if (!env("WAYLAND_SOCKET").empty())
        return true; // a connection handed down by the compositor: Qt's to judge
    // Unset means the default name; set but empty names the runtime
    // directory itself, which no compositor listens on.
    const char* name = std::getenv("WAYLAND_DISPLAY");
    std::string path = name ? name : "wayland-0";
    if (!path.starts_with('/')) {
        const std::string_view runtimeDir = env("XDG_RUNTIME_DIR");
        if (!runtimeDir.starts_with('/')) {
            where = "Wayland " + quoted(path) +
                    (runtimeDir.empty() ? " (XDG_RUNTIME_DIR is not set)" : " (XDG_RUNTIME_DIR is not absolute)");
            return false;
        }
        path = std::string(runtimeDir) + "/" + path;
    }
    where = "Wayland " + quoted(path);

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return connected;
}

} // namespace

DisplayChoice chooseDisplay(const DisplayRequest& request)
{
    const std::vector<std::string> platforms = platformsToTry(request);
    std::string failures;
    for (const std::string& platform : platforms) {
        const std::string_view plugin = pluginOf(platform);
        std::string where;
        bool reachable = true; // other platforms (offscreen, vnc, ...) report their own troubles
        if (auto problem = platformPluginProblem(plugin, optionsOf(platform), request.platformPluginPath)) {
            where = std::move(*problem);
            reachable = false;
        } else if (plugin == "xcb") {
            reachable = xReachable(request.display, where);
        } else if (plugin.starts_with("wayland")) {
            reachable = waylandReachable(where);
        }
        if (reachable) {
            if (platform != platforms.front())
                return {.problem = std::nullopt, .platform = platform};
            return {.problem = std::nullopt, .platform = request.platforms.value_or("")};
        }
        if (!failures.empty())
            failures += ", ";
        failures += where;
    }
    return {.problem = "нет доступа к экрану / cannot open the display: " + failures, .platform = {}};
}

} // namespace ostrel
