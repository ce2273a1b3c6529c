// The sound thread's request for its priority, against a RealtimeKit of the
// test's own on a private bus standing in for the system bus.
#include "audio/ThreadPriority.h"
#include "tests/e2e/driver/Process.h"
#include "tests/e2e/driver/Wait.h"

#include <gtest/gtest.h>
#include <systemd/sd-bus.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ostrel::audio {
namespace {

using namespace std::chrono_literals;

constexpr const char* kService = "org.freedesktop.RealtimeKit1";
constexpr const char* kPath = "/org/freedesktop/RealtimeKit1";
// These limits are both what the fake reports as its properties and what the test expects to be
// asked for, so a caller that ignores the properties shows up.
constexpr std::int32_t kMaxPriority = 3;
constexpr std::int32_t kMinNice = -8;
// In microseconds, so 150 ms.
constexpr std::int64_t kRtTimeMax = 150'000;

struct Request {
    std::string method;
    std::uint64_t thread = 0;
    std::int64_t value = 0; // the priority or the nice level asked for
};

// Answers RealtimeKit's properties and grants or refuses its two requests.
class FakeRealtimeKit {
public:
    // The object is added before the name is requested, so a caller that finds the name also finds
    // the object behind it. Being a bus client makes the connection register with the daemon,
    // without which it could not own a name. The thread starts last, and from then until the join
    // in the destructor it alone uses bus_, since a sd-bus connection must not be used from two
    // threads at once.
    FakeRealtimeKit(const std::string& address, bool grantRealtime, bool grantHigh)
        : grantRealtime_(grantRealtime), grantHigh_(grantHigh)
    {
        if (sd_bus_new(&bus_) < 0 || sd_bus_set_address(bus_, address.c_str()) < 0
            || sd_bus_set_bus_client(bus_, 1) < 0 || sd_bus_start(bus_) < 0
            || sd_bus_add_object(bus_, nullptr, kPath, onMessage, this) < 0
            || sd_bus_request_name(bus_, kService, 0) < 0)
            throw std::runtime_error("the fake RealtimeKit cannot serve");
        thread_ = std::thread([this] {
            while (!stop_) {
                // A result of 0 means there is nothing left to handle, and only then is it right
                // to wait. The wait is cut off at 50 ms so that stop_ is noticed soon even when no
                // message arrives.
                if (sd_bus_process(bus_, nullptr) == 0)
                    sd_bus_wait(bus_, 50'000);
            }
        });
    }
    ~FakeRealtimeKit()
    {
        stop_ = true;
        // The thread uses bus_ until it has ended, so the connection may be closed only after the
        // join.
        thread_.join();
        sd_bus_flush_close_unref(bus_);
    }

    std::vector<Request> requests() const
    {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    // Runs on the fake's own thread, inside sd_bus_process. It answers property reads without
    // recording them and records each of the two priority requests, granted or not.
    static int onMessage(sd_bus_message* message, void* self, sd_bus_error*)
    {
        auto* kit = static_cast<FakeRealtimeKit*>(self);
        const std::string member = sd_bus_message_get_member(message);
        // The standard property read: it names an interface and a property and expects a variant
        // back. The type inside the variant differs, 64 bits for the time limit and 32 bits for
        // the other two.
        if (member == "Get") {
            const char* interface = nullptr;
            const char* property = nullptr;
            sd_bus_message_read(message, "ss", &interface, &property);
            const std::string name = property;
            if (name == "RTTimeUSecMax")
                return sd_bus_reply_method_return(message, "v", "x", kRtTimeMax);
            return sd_bus_reply_method_return(message, "v", "i", name == "MinNiceLevel" ? kMinNice : kMaxPriority);
        }
        Request request{member};
        bool grant = false;
        if (member == "MakeThreadRealtime") {
            std::uint32_t priority = 0;
            // The thread id is 64 bits wide in both requests, but the priority is unsigned and the
            // nice level signed, so each is read into a variable of its own type before it is
            // widened to value.
            sd_bus_message_read(message, "tu", &request.thread, &priority);
            request.value = priority;
            // As RealtimeKit does, only for a process that limits its real-time CPU time.
            rlimit limit{};
            // The fake lives in the same process as the caller, so its own limit is the caller's
            // too. An unlimited process has RLIM_INFINITY here, the largest value, and is refused
            // even when grantRealtime_ is set.
            grant = kit->grantRealtime_ && ::getrlimit(RLIMIT_RTTIME, &limit) == 0
                    && limit.rlim_max <= static_cast<rlim_t>(kRtTimeMax);
        } else if (member == "MakeThreadHighPriority") {
            std::int32_t nice = 0;
            sd_bus_message_read(message, "ti", &request.thread, &nice);
            request.value = nice;
            grant = kit->grantHigh_;
        } else {
            // Leaves the message unhandled, so that sd-bus goes on to its own handlers for it.
            return 0;
        }
        {
            // Recorded before the reply goes out: once the caller has its answer, requests()
            // already holds the request.
            const std::lock_guard lock(kit->mutex_);
            kit->requests_.push_back(request);
        }
        return grant ? sd_bus_reply_method_return(message, "")
                     : sd_bus_reply_method_errorf(message, "org.freedesktop.DBus.Error.AccessDenied", "refused");
    }

    bool grantRealtime_;
    bool grantHigh_;
    sd_bus* bus_ = nullptr;
    std::atomic<bool> stop_ = false;
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::thread thread_;
};

struct PriorityCase {
    const char* name;
    bool grantRealtime;
    bool grantHigh;
    // The methods the fake must have been asked for, in this order.
    std::vector<std::string> asked;
};

void PrintTo(const PriorityCase& c, std::ostream* out)
{
    *out << c.name;
}

// Opens a new connection for each try and pings the daemon itself. The chain stops at the first
// step that fails, and the cleanup works for a bus that is still null or only half set up.
bool busAnswers(const std::string& address)
{
    sd_bus* bus = nullptr;
    const bool answered = sd_bus_new(&bus) >= 0 && sd_bus_set_address(bus, address.c_str()) >= 0
                          && sd_bus_set_bus_client(bus, 1) >= 0 && sd_bus_start(bus) >= 0
                          && sd_bus_call_method(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                "org.freedesktop.DBus.Peer", "Ping", nullptr, nullptr, "")
                                 >= 0;
    sd_bus_flush_close_unref(bus);
    return answered;
}

class ThreadPriorityTest : public ::testing::TestWithParam<PriorityCase> {
protected:
    ThreadPriorityTest()
    {
        // mkdtemp writes the final name over the X's, so this has to be an array that can be
        // changed.
        char name[] = "/tmp/ostrel-bus-XXXXXX";
        folder_ = ::mkdtemp(name);
        const std::string address = "unix:path=" + (folder_ / "bus").string();
        // Without --nofork the daemon could carry on in a child, and bus_ would hold a process
        // that has already ended.
        bus_.emplace(xdriver::Process::launch({"dbus-daemon", "--session", "--nofork", "--address=" + address}));
        // The socket's file appears when the daemon binds it, a moment before
        // it listens: the bus is up once a client gets an answer from it.
        if (!xdriver::waitUntil([&] { return busAnswers(address); }, 10s))
            throw std::runtime_error("the private bus did not start");
        ::setenv("DBUS_SYSTEM_BUS_ADDRESS", address.c_str(), 1);
    }
    ~ThreadPriorityTest() override
    {
        ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
        // The daemon goes before the folder that holds its socket.
        bus_.reset();
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
    // Optional because the daemon can be launched only once folder_ exists, in the constructor's
    // body.
    std::optional<xdriver::Process> bus_;
};

TEST_P(ThreadPriorityTest, asksRealtimeKitForTheCallingThreadThenFallsBack)
{
    const PriorityCase& c = GetParam();
    // Has to own its name before the thread below asks for it; the constructor returns only when
    // it does.
    const FakeRealtimeKit kit("unix:path=" + (folder_ / "bus").string(), c.grantRealtime, c.grantHigh);
    std::uint64_t thread = 0;
    ThreadPriority got{};
    // A thread of its own keeps the raised priority away from the rest of the tests. Its id also
    // differs from the process id, so a request made for the main thread by mistake would be
    // noticed.
    std::thread([&] {
        thread = static_cast<std::uint64_t>(::gettid());
        got = raiseThisThread();
    }).join();

    const std::vector<Request> requests = kit.requests();
    // Every case expects at least one request, so after this requests[0] exists.
    ASSERT_EQ(requests.size(), c.asked.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].method, c.asked[i]);
        EXPECT_EQ(requests[i].thread, thread) << "asked for another thread than the caller";
    }
    EXPECT_EQ(requests[0].value, kMaxPriority) << "at most what RealtimeKit allows";
    if (requests.size() > 1) {
        EXPECT_EQ(requests[1].value, kMinNice) << "no higher than RealtimeKit allows";
    }
    if (c.grantRealtime) {
        EXPECT_EQ(got, ThreadPriority::Realtime);
    } else if (c.grantHigh) {
        EXPECT_EQ(got, ThreadPriority::Raised);
    } else {
        // What is left depends on what the kernel allows this user.
        EXPECT_NE(got, ThreadPriority::Realtime);
    }
}

// The first case would refuse high priority, yet expects just one request: after a grant of real
// time nothing more may be asked.
INSTANTIATE_TEST_SUITE_P(
    , ThreadPriorityTest,
    ::testing::Values(PriorityCase{"realtimeGranted", true, false, {"MakeThreadRealtime"}},
                      PriorityCase{"realtimeRefusedHighGranted", false, true, {"MakeThreadRealtime", "MakeThreadHighPriority"}},
                      PriorityCase{"bothRefused", false, false, {"MakeThreadRealtime", "MakeThreadHighPriority"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ostrel::audio
