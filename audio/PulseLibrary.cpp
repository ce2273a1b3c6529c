/*
 * Opens the given library at run time and looks up each listed function, returning a full table or
 * nothing.
 */
#include "audio/PulseLibrary.h"

#include <dlfcn.h>

namespace ostrel::audio {

std::optional<PulseLibrary> PulseLibrary::load(const std::string& file)
{
    // With RTLD_NOW, unresolved symbols fail here, not at a later call.
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return std::nullopt;
    PulseLibrary library;
    bool complete = true;
// For strerror this looks up "pa_strerror"; a single null keeps complete false.
#define OSTREL_PULSE_RESOLVE(name)                                                              \
    library.name = reinterpret_cast<decltype(library.name)>(::dlsym(handle, "pa_" #name));    \
    complete = complete && library.name;
    OSTREL_PULSE_FUNCTIONS(OSTREL_PULSE_RESOLVE)
#undef OSTREL_PULSE_RESOLVE
    if (!complete)
        return std::nullopt;
    return library;
}

} // namespace ostrel::audio
