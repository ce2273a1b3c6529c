#pragma once

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <optional>
#include <string>

namespace ostrel::audio {

#define OSTREL_PULSE_FUNCTIONS(X)                                                                        \
    X(threaded_mainloop_new) X(threaded_mainloop_free) X(threaded_mainloop_start) X(threaded_mainloop_stop) \
    X(threaded_mainloop_lock) X(threaded_mainloop_unlock) X(threaded_mainloop_get_api)                      \
    X(context_new) X(context_set_state_callback) X(context_connect) X(context_disconnect) X(context_unref)   \
    X(context_get_state) X(context_errno)                                                                   \
    X(stream_new) X(stream_set_state_callback) X(stream_set_write_callback) X(stream_connect_playback)      \
    X(stream_disconnect) X(stream_unref) X(stream_get_state) X(stream_get_context) X(stream_write)          \
    X(stream_cork) X(stream_update_timing_info) X(stream_get_timing_info) X(stream_get_buffer_attr)        \
    X(operation_unref) X(strerror)

// The functions of libpulse the output calls, found when the first sound is
// wanted rather than linked: the library and the dozen it brings with it
// (codecs among them) then cost the game's start nothing, and a machine
// without it plays on silently, as with no server.
struct PulseLibrary {
#define OSTREL_PULSE_MEMBER(name) decltype(&::pa_##name) name = nullptr;
    OSTREL_PULSE_FUNCTIONS(OSTREL_PULSE_MEMBER)
#undef OSTREL_PULSE_MEMBER

    // Nothing when `file` cannot be loaded or lacks any of them. The library
    // stays loaded for the rest of the process: its threads may outlive a
    // single output.
    static std::optional<PulseLibrary> load(const std::string& file);
};

} // namespace ostrel::audio
