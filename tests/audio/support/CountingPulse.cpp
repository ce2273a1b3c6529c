// libpulse as the output sees it, counting what happens to the output's
// connections: the output loads this library in place of the real one, which
// this one is linked against and which answers every function it does not
// define. Tests read the counts through CountedPulse.
#include <pulse/context.h>
#include <pulse/stream.h>

#include <dlfcn.h>

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

#define OSTREL_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

std::atomic<int> tries{0};
std::atomic<int> givenUp{0};
std::atomic<int> readyStreams{0};

template <typename Function>
Function real(const char* name)
{
    static void* const library = ::dlopen("libpulse.so.0", RTLD_NOW | RTLD_NOLOAD);
    return reinterpret_cast<Function>(::dlsym(library, name));
}

// The output's own state callback of each stream, called first, so that a
// stream counted ready is one the output already knows to be ready.
std::mutex streamsMutex;
std::map<pa_stream*, std::pair<pa_stream_notify_cb_t, void*>> streamCallbacks;

void onStreamState(pa_stream* stream, void*)
{
    std::pair<pa_stream_notify_cb_t, void*> callback;
    {
        const std::lock_guard lock(streamsMutex);
        callback = streamCallbacks[stream];
    }
    if (callback.first)
        callback.first(stream, callback.second);
    if (real<decltype(&pa_stream_get_state)>("pa_stream_get_state")(stream) == PA_STREAM_READY)
        ++readyStreams;
}

} // namespace

OSTREL_EXPORT int pa_context_connect(pa_context* context, const char* server, pa_context_flags_t flags,
                                     const pa_spawn_api* api)
{
    ++tries;
    return real<decltype(&pa_context_connect)>("pa_context_connect")(context, server, flags, api);
}

OSTREL_EXPORT void pa_context_disconnect(pa_context* context)
{
    ++givenUp;
    real<decltype(&pa_context_disconnect)>("pa_context_disconnect")(context);
}

OSTREL_EXPORT void pa_stream_set_state_callback(pa_stream* stream, pa_stream_notify_cb_t callback, void* data)
{
    {
        const std::lock_guard lock(streamsMutex);
        if (callback)
            streamCallbacks[stream] = {callback, data};
        else
            streamCallbacks.erase(stream);
    }
    real<decltype(&pa_stream_set_state_callback)>("pa_stream_set_state_callback")(
        stream, callback ? onStreamState : nullptr, nullptr);
}

OSTREL_EXPORT int ostrel_counted_tries() { return tries; }
OSTREL_EXPORT int ostrel_counted_given_up() { return givenUp; }
OSTREL_EXPORT int ostrel_counted_ready_streams() { return readyStreams; }
