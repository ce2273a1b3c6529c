#pragma once

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::e2e {

// Where the pointer was last seen by a client.
struct PointerSighting {
    std::string client;
    std::uint32_t surface = 0;
    double x = 0; // surface-local
    double y = 0;
    std::size_t at = 0;
};

// A window as the compositor saw it, from the requests its client sent.
struct Toplevel {
    std::string client;         // the compositor's name for the connection
    std::uint32_t surface = 0;  // the wl_surface behind it
    std::string title;
    std::string appId;
    std::string appIdAtMap;     // what the compositor had when the window first showed
    std::optional<std::size_t> parent; // index of the parent toplevel
    int width = 0;              // of the buffer it shows
    int height = 0;
    std::optional<std::size_t> mappedAt; // event numbers, in log order
    std::optional<std::size_t> goneAt;   // destroyed, or its buffer taken away
    int moveRequests = 0;       // asks for the compositor's interactive move

    bool visible() const { return mappedAt && !goneAt; }
};


// Follows the compositor's protocol dump (weston's "proto" log scope) and
// keeps the xdg-shell windows of every client: titles, application ids,
// parents, when each was mapped and when it went away, plus where the
// pointer and the keyboard focus are. Reading is incremental, so a test can
// poll it while the compositor writes.
class ProtocolLog {
public:
    explicit ProtocolLog(std::string path) : path_(std::move(path)) {}

    // Reads whatever the compositor has written since the last call.
    void update();
    // One protocol line, as the log holds it; update() feeds them here.
    void parse(std::string_view line);

    const std::vector<Toplevel>& toplevels() const { return toplevels_; }
    std::optional<std::size_t> find(std::string_view title) const; // the latest with that title
    std::size_t events() const { return events_; }
    const std::optional<PointerSighting>& pointer() const { return pointer_; }
    // The surface holding a client's keyboard focus, 0 for none.
    std::uint32_t keyboardFocus(const std::string& client) const;
    std::string describe() const; // every window, one line each, for failure messages

private:
    using Key = std::pair<std::string, std::uint32_t>; // client, object id
    void request(const std::string& client, std::string_view object, std::string_view method, std::string_view args);
    void event(const std::string& client, std::string_view object, std::string_view method, std::string_view args);
    Toplevel* live(const std::string& client, std::uint32_t toplevelId);

    std::string path_;
    std::ifstream file_;
    std::string partial_; // a line the compositor has not finished writing
    std::size_t events_ = 0;
    std::vector<Toplevel> toplevels_;
    std::map<Key, std::size_t> liveToplevels_;      // xdg_toplevel -> index
    std::map<Key, std::uint32_t> xdgSurfaces_;       // xdg_surface -> wl_surface
    std::map<Key, std::uint32_t> toplevelSurfaces_;  // xdg_toplevel -> xdg_surface
    std::map<Key, std::pair<int, int>> buffers_;     // wl_buffer -> size
    std::map<Key, std::optional<std::uint32_t>> pendingBuffers_; // wl_surface -> attached, not yet committed
    std::map<std::string, std::uint32_t> keyboardFocus_;
    std::optional<PointerSighting> pointer_;
};

} // namespace ostrel::e2e
