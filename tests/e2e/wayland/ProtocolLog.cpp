/*
 * Turns a growing compositor log into a history of windows. update() reads new text and hands each
 * complete line to parse(), which splits it into client, object, method and arguments, then passes
 * it to request() or event(). These share maps keyed by client and object id, because ids repeat
 * between clients. Windows are appended to toplevels_ and never removed, so an index stays good
 * after its window is gone. The count in events_ serves as the clock for every recorded moment.
 */
#include "tests/e2e/wayland/ProtocolLog.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

namespace ostrel::e2e {

namespace {

// The number after the '@' of the first "interface@id" in `text`.
std::optional<std::uint32_t> objectId(std::string_view text, std::string_view interface)
{
    const std::string pattern = std::string(interface) + "@";
    const auto at = text.find(pattern);
    if (at == text.npos)
        return std::nullopt;
    // from_chars stops at the first non-digit, so "wl_surface@13, 5" gives 13. No digits, or a
    // number too large for 32 bits, gives nothing.
    const char* begin = text.data() + at + pattern.size();
    std::uint32_t id = 0;
    if (std::from_chars(begin, text.data() + text.size(), id).ec != std::errc())
        return std::nullopt;
    return id;
}

// The quoted string argument: set_title("...").
std::string quotedArgument(std::string_view args)
{
    const auto open = args.find('"');
    const auto close = args.rfind('"');
    // The outermost quotes are used, so quotes inside a title survive. With a single quote both
    // searches find the same place, and the result is empty.
    return open == args.npos || close <= open ? std::string() : std::string(args.substr(open + 1, close - open - 1));
}

// The comma-separated arguments, with spaces trimmed.
std::vector<std::string_view> split(std::string_view args)
{
    std::vector<std::string_view> parts;
    // The parts are views into args and must not outlive its text. Empty input gives no parts.
    while (!args.empty()) {
        const auto comma = args.find(',');
        std::string_view part = args.substr(0, comma);
        while (part.starts_with(' '))
            part.remove_prefix(1);
        parts.push_back(part);
        if (comma == args.npos)
            break;
        args.remove_prefix(comma + 1);
    }
    return parts;
}

int toInt(std::string_view text)
{
    // from_chars leaves the value alone when it finds no number, so such text counts as 0.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

double toDouble(std::string_view text)
{
    // strtod needs a terminating null, which a view does not promise, hence the copy.
    return std::strtod(std::string(text).c_str(), nullptr);
}

} // namespace

void ProtocolLog::update()
{
    if (!file_.is_open()) {
        // A file that cannot be opened yet is no failure: the next call tries again.
        file_.open(path_);
        if (!file_.is_open())
            return;
    }
    for (std::string line; std::getline(file_, line);) {
        // getline also succeeds on a last piece without a newline, and only eof() tells it from a
        // whole line. Parsing it now would lose the rest of its arguments.
        if (file_.eof()) { // no newline yet: the rest comes later
            partial_ += line;
            break;
        }
        // partial_ holds the start of this line if earlier calls caught it half written, and is
        // empty otherwise.
        parse(partial_ + line);
        partial_.clear();
    }
    file_.clear(); // past the end is not an error: the file grows
}

// "[date time][proto] client 0x55d0 rq xdg_toplevel@15.set_title("Ostrel 2")"
void ProtocolLog::parse(std::string_view line)
{
    constexpr std::string_view marker = "][proto] client ";
    const auto start = line.find(marker);
    if (start == line.npos)
        return;
    line.remove_prefix(start + marker.size());
    const auto space = line.find(' ');
    if (space == line.npos)
        return;
    const std::string client(line.substr(0, space));
    line.remove_prefix(space + 1);
    const bool isRequest = line.starts_with("rq ");
    if (!isRequest && !line.starts_with("ev "))
        return;
    line.remove_prefix(3);
    const auto dot = line.find('.');
    const auto open = line.find('(');
    const auto close = line.rfind(')');
    if (dot == line.npos || open == line.npos || close == line.npos || dot > open)
        return;
    // Counted before dispatch, so what the handlers stamp is this line's own number, starting at
    // 1. Lines the handlers ignore count too.
    ++events_;
    const std::string_view object = line.substr(0, dot);
    const std::string_view method = line.substr(dot + 1, open - dot - 1);
    const std::string_view args = line.substr(open + 1, close - open - 1);
    if (isRequest)
        request(client, object, method, args);
    else
        event(client, object, method, args);
}

Toplevel* ProtocolLog::live(const std::string& client, std::uint32_t toplevelId)
{
    const auto found = liveToplevels_.find({client, toplevelId});
    // The pointer goes into a vector, so it holds only until the next toplevel is added.
    return found == liveToplevels_.end() ? nullptr : &toplevels_[found->second];
}

void ProtocolLog::request(const std::string& client, std::string_view object, std::string_view method,
                          std::string_view args)
{
    // The interface name comes from the object itself, so one call serves every kind of object.
    const auto id = objectId(object, object.substr(0, object.find('@')));
    if (!id)
        return;
    const Key key{client, *id};
    if (object.starts_with("xdg_wm_base@") && method == "get_xdg_surface") {
        if (const auto xdg = objectId(args, "xdg_surface"), surface = objectId(args, "wl_surface"); xdg && surface)
            xdgSurfaces_[{client, *xdg}] = *surface;
    } else if (object.starts_with("xdg_surface@") && method == "get_toplevel") {
        if (const auto toplevel = objectId(args, "xdg_toplevel")) {
            // The size before push_back is the index the new window will get.
            liveToplevels_[{client, *toplevel}] = toplevels_.size();
            toplevelSurfaces_[{client, *toplevel}] = *id;
            Toplevel window;
            window.client = client;
            window.surface = xdgSurfaces_[key];
            toplevels_.push_back(window);
        }
    } else if (object.starts_with("xdg_toplevel@")) {
        Toplevel* window = live(client, *id);
        if (!window)
            return;
        if (method == "set_title") {
            window->title = quotedArgument(args);
        } else if (method == "set_app_id") {
            window->appId = quotedArgument(args);
        } else if (method == "set_parent") {
            // A "nil" parent has no id and clears the parent, as does one that is no longer live.
            const auto parent = objectId(args, "xdg_toplevel");
            const auto found = parent ? liveToplevels_.find({client, *parent}) : liveToplevels_.end();
            window->parent = found == liveToplevels_.end() ? std::nullopt : std::optional(found->second);
        } else if (method == "move") {
            ++window->moveRequests;
        } else if (method == "destroy") {
            if (!window->goneAt)
                window->goneAt = events_;
            // The id may be given to a new toplevel later, so it must stop leading to this window.
            // The record itself stays in toplevels_.
            liveToplevels_.erase(key);
        }
    } else if (object.starts_with("wl_shm_pool@") && method == "create_buffer") {
        const auto parts = split(args);
        // The parts are the new buffer, offset, width, height and so on: "new id wl_buffer@20, 0,
        // 310, 100, ..." is stored as 310 x 100.
        if (const auto buffer = objectId(args, "wl_buffer"); buffer && parts.size() >= 4)
            buffers_[{client, *buffer}] = {toInt(parts[2]), toInt(parts[3])};
    } else if (object.starts_with("wl_surface@") && method == "attach") {
        // An attach takes effect only at the next commit. An entry without a value means the
        // surface is to be emptied, while no entry means nothing was attached.
        pendingBuffers_[key] = objectId(args, "wl_buffer"); // nothing: "nil", the surface is emptied
    } else if (object.starts_with("wl_surface@") && method == "commit") {
        const auto pending = pendingBuffers_.find(key);
        // A commit with no attach before it changes no buffer, so it neither maps nor unmaps a
        // window.
        if (pending == pendingBuffers_.end())
            return;
        const std::optional<std::uint32_t> buffer = pending->second;
        pendingBuffers_.erase(pending);
        for (const auto& [toplevelKey, index] : liveToplevels_) {
            Toplevel& window = toplevels_[index];
            if (toplevelKey.first != client || window.surface != *id)
                continue;
            if (!buffer) {
                // Only a window that has been shown can go away; a commit without a buffer before
                // that leaves it unmapped.
                if (window.mappedAt && !window.goneAt)
                    window.goneAt = events_;
                continue;
            }
            const auto size = buffers_.find({client, *buffer});
            // A buffer whose creation was not recorded leaves the last known size in place.
            if (size != buffers_.end())
                std::tie(window.width, window.height) = size->second;
            if (!window.mappedAt) {
                window.mappedAt = events_;
                // Frozen at the first mapping, so an id set later cannot hide that the window
                // first showed without it.
                window.appIdAtMap = window.appId;
            }
        }
    }
}

void ProtocolLog::event(const std::string& client, std::string_view object, std::string_view method,
                        std::string_view args)
{
    if (object.starts_with("wl_pointer@") && (method == "enter" || method == "motion")) {
        const auto parts = split(args);
        if (parts.size() < 4 && method == "enter")
            return;
        PointerSighting sighting;
        sighting.client = client;
        sighting.at = events_;
        if (method == "enter") {
            sighting.surface = objectId(args, "wl_surface").value_or(0);
            sighting.x = toDouble(parts[2]);
            sighting.y = toDouble(parts[3]);
        } else {
            // Motion carries only time, x and y, so the surface comes from the last sighting. That
            // one must be of the same client, since surface ids mean nothing across clients.
            if (parts.size() < 3 || !pointer_ || pointer_->client != client)
                return;
            sighting.surface = pointer_->surface;
            sighting.x = toDouble(parts[1]);
            sighting.y = toDouble(parts[2]);
        }
        pointer_ = sighting;
    } else if (object.starts_with("wl_keyboard@") && method == "enter") {
        keyboardFocus_[client] = objectId(args, "wl_surface").value_or(0);
    } else if (object.starts_with("wl_keyboard@") && method == "leave") {
        keyboardFocus_[client] = 0;
    }
}

std::optional<std::size_t> ProtocolLog::find(std::string_view title) const
{
    // Walks from the newest down; the test precedes the decrement, so the unsigned index ends
    // after 0 and an empty list is never entered.
    for (std::size_t i = toplevels_.size(); i-- > 0;) {
        if (toplevels_[i].title == title)
            return i;
    }
    return std::nullopt;
}

std::uint32_t ProtocolLog::keyboardFocus(const std::string& client) const
{
    const auto found = keyboardFocus_.find(client);
    return found == keyboardFocus_.end() ? 0 : found->second;
}

std::string ProtocolLog::describe() const
{
    std::ostringstream out;
    for (std::size_t i = 0; i < toplevels_.size(); ++i) {
        const Toplevel& w = toplevels_[i];
        // The number after '#' is the index that find() returns and that parents refer to.
        out << "  #" << i << " \"" << w.title << "\" app id \"" << w.appId << "\" " << w.width << "x" << w.height
            << " parent ";
        if (w.parent)
            out << '#' << *w.parent;
        else
            out << "none";
        out << " mapped " << (w.mappedAt ? std::to_string(*w.mappedAt) : std::string("never")) << " gone "
            << (w.goneAt ? std::to_string(*w.goneAt) : std::string("no")) << "\n";
    }
    return out.str();
}

} // namespace ostrel::e2e
