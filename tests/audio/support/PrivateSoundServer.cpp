/*
 * Runs a PulseAudio daemon of the test's own, with its socket and home below one folder, and
 * questions it as an ordinary client. start() launches it and repeats talkTo until a connection
 * becomes ready; streamCorked() sends its query the same way. kill() ends the daemon abruptly and
 * forgets it, after which start() can launch another in the same folder, while the destructor
 * first asks it to end.
 */
#include "support/PrivateSoundServer.h"

#include "tests/e2e/driver/Error.h"
#include "tests/e2e/driver/Wait.h"

#include <pulse/pulseaudio.h>

#include <csignal>
#include <functional>

namespace ostrel::testing {

namespace {

using namespace std::chrono_literals;

// Runs a blocking exchange with the server on a private main loop: connects,
// calls `ask` once the context is ready, and iterates until `done` says so.
// Returns false if the server did not answer in time.
bool talkTo(const std::string& address, const std::function<void(pa_context*, bool& done)>& ask,
            xdriver::Clock::duration timeout = 2s)
{
    pa_mainloop* loop = pa_mainloop_new();
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "ostrel-test-probe");
    bool done = false;
    bool asked = false;
    bool answered = false;
    // Without NOAUTOSPAWN the client library might start a server itself when none answers.
    if (pa_context_connect(context, address.c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        const auto deadline = xdriver::Clock::now() + timeout;
        while (!done && xdriver::Clock::now() < deadline) {
            const pa_context_state_t state = pa_context_get_state(context);
            // Good states are those on the way to ready and ready itself; a failed or closed
            // connection ends the loop with done still false.
            if (!PA_CONTEXT_IS_GOOD(state))
                break;
            // The context stays ready over many rounds, but the question must go out once.
            if (state == PA_CONTEXT_READY && !asked) {
                asked = true;
                ask(context, done);
            }
            // Does not block, so the deadline is checked every round; the short sleep keeps the
            // loop from spinning.
            pa_mainloop_iterate(loop, 0, nullptr);
            if (!done)
                std::this_thread::sleep_for(1ms);
        }
        answered = done;
        pa_context_disconnect(context);
    }
    // The context works through the loop's interface, so it is released before the loop.
    pa_context_unref(context);
    pa_mainloop_free(loop);
    return answered;
}

} // namespace

PrivateSoundServer::PrivateSoundServer(std::filesystem::path folder, bool withSink)
    : folder_(std::move(folder)), withSink_(withSink)
{
    std::filesystem::create_directories(folder_ / "home");
    std::filesystem::create_directories(folder_ / "runtime");
}

PrivateSoundServer::~PrivateSoundServer()
{
    if (process_) {
        process_->signal(SIGTERM);
        // Gives the daemon 5 s to end by itself before it is killed.
        if (!process_->waitExit(5s))
            process_->kill();
    }
}

xdriver::Process::Environment PrivateSoundServer::clientEnvironment() const
{
    return {{"PULSE_SERVER", address()}, {"PULSE_SINK", kSink}};
}

void PrivateSoundServer::start()
{
    // A killed server can leave its socket file behind at the path the new one binds. With no file
    // there this does nothing.
    std::filesystem::remove(socket());
    // A server left behind by a test that was killed ends itself half a
    // minute after its last client; every test keeps a client connected
    // while it needs the server.
    std::vector<std::string> command{"pulseaudio", "--daemonize=no", "-n", "--exit-idle-time=30",
                                     "--use-pid-file=no", "--realtime=no", "--high-priority=no",
                                     "--disallow-module-loading", "--log-level=error",
                                     "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket().string()};
    // The -n above keeps out the default modules, so without this one no sink is loaded. Its rate
    // and single channel match what MonitorRecorder asks for.
    if (withSink_)
        command.push_back(std::string("--load=module-null-sink sink_name=") + kSink + " rate=48000 channels=1 norewinds=1");
    process_ = xdriver::Process::launch(
        command,
        {{"HOME", (folder_ / "home").string()},
         {"XDG_RUNTIME_DIR", (folder_ / "runtime").string()},
         {"XDG_CONFIG_HOME", (folder_ / "home" / ".config").string()},
         {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
         {"DISPLAY", ""}});
    const bool answers = xdriver::waitUntil(
        [&] {
            // Throwing here reports a daemon that has died as such, instead of polling it for the
            // full 20 s.
            if (!process_->running())
                throw xdriver::DriverError("the private PulseAudio server ended at start-up");
            // Reaching the ready state is answer enough, so done is set without a question.
            return talkTo(address(), [](pa_context*, bool& done) { done = true; }, 500ms);
        },
        20s, 50ms);
    if (!answers)
        throw xdriver::DriverError("the private PulseAudio server did not answer");
}

void PrivateSoundServer::kill()
{
    if (process_) {
        process_->kill();
        process_.reset();
    }
}

// Empty when the server does not answer or has no stream. With several streams the one listed last
// decides.
std::optional<bool> PrivateSoundServer::streamCorked() const
{
    // May live on the stack: its callback runs only while talkTo iterates the loop, and the loop
    // is gone when talkTo returns, even after a timeout.
    struct Query {
        std::optional<bool> corked;
        bool* done = nullptr;
    } query;
    talkTo(address(), [&](pa_context* context, bool& done) {
        query.done = &done;
        pa_operation* operation = pa_context_get_sink_input_info_list(
            context,
            [](pa_context*, const pa_sink_input_info* info, int eol, void* data) {
                auto* q = static_cast<Query*>(data);
                // The callback comes once for each stream and then once more with eol set and no
                // info. An error also arrives as a nonzero eol, so the wait ends then too.
                if (eol)
                    *q->done = true;
                else if (info)
                    q->corked = info->corked != 0;
            },
            &query);
        if (operation)
            pa_operation_unref(operation);
    });
    return query.corked;
}

} // namespace ostrel::testing
