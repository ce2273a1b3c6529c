// What asking RealtimeKit costs with each of the two bus client libraries a
// plain C++ program can use: the shared objects that loading it adds, and
// the time to load it, connect to the system bus and make one call. Run
// once per library, in a fresh process, with DBUS_SYSTEM_BUS_ADDRESS
// pointing at a bus (one without RealtimeKit answers the call at once with
// an error, which is what is timed).
//
//   ostrel-bus-client-cost sd-bus|libdbus [--after-pulse]
//
// --after-pulse loads the sound server's client library first, as the game
// has by the time it asks.

#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

namespace {

std::set<std::string> loadedObjects()
{
    std::set<std::string> objects;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (const auto slash = line.find('/'); slash != std::string::npos && line.find(".so") != std::string::npos)
            objects.insert(line.substr(slash));
    return objects;
}

template <class F>
F find(void* library, const char* name)
{
    return reinterpret_cast<F>(::dlsym(library, name));
}

// Loads the library, connects and calls; returns the call's result (< 0 or false: refused).
bool callWithSdBus()
{
    void* library = ::dlopen("libsystemd.so.0", RTLD_NOW | RTLD_LOCAL);
    struct Error {
        const char* name;
        const char* message;
        int needFree;
    } error{nullptr, nullptr, 0};
    void* bus = nullptr;
    if (!library || find<int (*)(void**)>(library, "sd_bus_open_system")(&bus) < 0)
        return false;
    const int result = find<int (*)(void*, const char*, const char*, const char*, const char*, Error*, void**,
                                    const char*, ...)>(library, "sd_bus_call_method")(
        bus, "org.freedesktop.RealtimeKit1", "/org/freedesktop/RealtimeKit1", "org.freedesktop.RealtimeKit1",
        "MakeThreadRealtime", &error, nullptr, "tu", static_cast<std::uint64_t>(::gettid()), 5u);
    find<void (*)(Error*)>(library, "sd_bus_error_free")(&error);
    find<void* (*)(void*)>(library, "sd_bus_flush_close_unref")(bus);
    return result >= 0;
}

bool callWithLibdbus()
{
    void* library = ::dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return false;
    alignas(void*) unsigned char error[64] = {}; // a DBusError, opaque here
    find<void (*)(void*)>(library, "dbus_error_init")(error);
    void* connection = find<void* (*)(int, void*)>(library, "dbus_bus_get_private")(1 /* system */, error);
    if (!connection)
        return false;
    void* message = find<void* (*)(const char*, const char*, const char*, const char*)>(
        library, "dbus_message_new_method_call")("org.freedesktop.RealtimeKit1", "/org/freedesktop/RealtimeKit1",
                                                 "org.freedesktop.RealtimeKit1", "MakeThreadRealtime");
    std::uint64_t thread = static_cast<std::uint64_t>(::gettid());
    std::uint32_t priority = 5;
    find<int (*)(void*, int, ...)>(library, "dbus_message_append_args")(message, 't', &thread, 'u', &priority, 0);
    void* reply = find<void* (*)(void*, void*, int, void*)>(library, "dbus_connection_send_with_reply_and_block")(
        connection, message, 1000, error);
    find<void (*)(void*)>(library, "dbus_message_unref")(message);
    if (reply)
        find<void (*)(void*)>(library, "dbus_message_unref")(reply);
    find<void (*)(void*)>(library, "dbus_error_free")(error);
    find<void (*)(void*)>(library, "dbus_connection_close")(connection);
    find<void (*)(void*)>(library, "dbus_connection_unref")(connection);
    return reply != nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string which = argc > 1 ? argv[1] : "";
    if (which != "sd-bus" && which != "libdbus") {
        std::cerr << "usage: ostrel-bus-client-cost sd-bus|libdbus [--after-pulse]\n";
        return 2;
    }
    if (argc > 2 && std::string(argv[2]) == "--after-pulse")
        ::dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
    const auto before = loadedObjects();
    const auto start = std::chrono::steady_clock::now();
    const bool granted = which == "sd-bus" ? callWithSdBus() : callWithLibdbus();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::size_t added = 0;
    for (const std::string& object : loadedObjects())
        added += before.count(object) == 0;
    std::cout << which << ": " << added << " shared objects added, " << ms << " ms to load, connect and call ("
              << (granted ? "granted" : "refused") << ")\n";
    return 0;
}
