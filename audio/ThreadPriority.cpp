#include "audio/ThreadPriority.h"

#include <systemd/sd-bus.h>

#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace ostrel::audio {

namespace {

constexpr const char* kService = "org.freedesktop.RealtimeKit1";
constexpr const char* kPath = "/org/freedesktop/RealtimeKit1";
// Low among real-time threads: the sound needs a CPU promptly, not before
// the server's own.
constexpr std::int32_t kRealtimePriority = 5;
constexpr int kRaisedNice = -11;
// RealtimeKit grants real time only to a process that limits its CPU time
// at that priority, so that a runaway thread cannot take the machine.
constexpr rlim_t kRealtimeMicroseconds = 200'000;
constexpr std::uint64_t kCallTimeoutMicroseconds = 1'000'000;

// The few functions of the system's bus library, already loaded by the sound
// server's client library, found at run time like it.
struct Bus {
    decltype(&::sd_bus_open_system) open = nullptr;
    decltype(&::sd_bus_set_method_call_timeout) setTimeout = nullptr;
    decltype(&::sd_bus_get_property_trivial) property = nullptr;
    decltype(&::sd_bus_call_method) call = nullptr;
    decltype(&::sd_bus_error_free) freeError = nullptr;
    decltype(&::sd_bus_flush_close_unref) close = nullptr;

    static bool load(Bus& bus)
    {
        void* library = ::dlopen("libsystemd.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return false;
        const auto find = [library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(library, name));
            return function != nullptr;
        };
        return find(bus.open, "sd_bus_open_system") && find(bus.setTimeout, "sd_bus_set_method_call_timeout")
               && find(bus.property, "sd_bus_get_property_trivial") && find(bus.call, "sd_bus_call_method")
               && find(bus.freeError, "sd_bus_error_free") && find(bus.close, "sd_bus_flush_close_unref");
    }
};

// Real-time scheduling for `thread`, within the limits RealtimeKit sets.
bool makeRealtime(const Bus& bus, sd_bus* connection, std::uint64_t thread)
{
    sd_bus_error error = SD_BUS_ERROR_NULL;
    std::int32_t most = 0;
    std::int64_t rtTime = 0;
    bool granted = false;
    if (bus.property(connection, kService, kPath, kService, "MaxRealtimePriority", &error, 'i', &most) >= 0
        && bus.property(connection, kService, kPath, kService, "RTTimeUSecMax", &error, 'x', &rtTime) >= 0
        && most > 0 && rtTime > 0) {
        const rlim_t limit = std::min(kRealtimeMicroseconds, static_cast<rlim_t>(rtTime));
        const rlimit rtLimit{limit, limit};
        const auto priority = static_cast<std::uint32_t>(std::min(kRealtimePriority, most));
        granted = ::setrlimit(RLIMIT_RTTIME, &rtLimit) == 0
                  && bus.call(connection, kService, kPath, kService, "MakeThreadRealtime", &error, nullptr, "tu",
                              thread, priority) >= 0;
    }
    bus.freeError(&error);
    return granted;
}

// A raised priority for `thread`, as high as RealtimeKit allows up to kRaisedNice.
bool makeHighPriority(const Bus& bus, sd_bus* connection, std::uint64_t thread)
{
    sd_bus_error error = SD_BUS_ERROR_NULL;
    std::int32_t least = kRaisedNice;
    const bool granted =
        bus.property(connection, kService, kPath, kService, "MinNiceLevel", &error, 'i', &least) >= 0
        && bus.call(connection, kService, kPath, kService, "MakeThreadHighPriority", &error, nullptr, "ti", thread,
                    std::max(kRaisedNice, least)) >= 0;
    bus.freeError(&error);
    return granted;
}

// RealtimeKit's answer, or nothing of it.
ThreadPriority askRealtimeKit(std::uint64_t thread)
{
    Bus bus;
    sd_bus* connection = nullptr;
    if (!Bus::load(bus) || bus.open(&connection) < 0)
        return ThreadPriority::Normal;
    bus.setTimeout(connection, kCallTimeoutMicroseconds);
    const ThreadPriority got = makeRealtime(bus, connection, thread)       ? ThreadPriority::Realtime
                               : makeHighPriority(bus, connection, thread) ? ThreadPriority::Raised
                                                                          : ThreadPriority::Normal;
    bus.close(connection);
    return got;
}

} // namespace

ThreadPriority raiseThisThread()
{
    const auto thread = static_cast<std::uint64_t>(::gettid());
    const ThreadPriority got = askRealtimeKit(thread);
    if (got != ThreadPriority::Normal)
        return got;
    // Allowed to a privileged user, or within the nice limit a session grants.
    if (::setpriority(PRIO_PROCESS, static_cast<id_t>(thread), kRaisedNice) == 0)
        return ThreadPriority::Raised;
    return ThreadPriority::Normal;
}

} // namespace ostrel::audio
