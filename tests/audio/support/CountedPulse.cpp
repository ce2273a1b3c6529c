/*
 * Loads the counting library and reads its three counters through functions looked up by name. The
 * counters belong to the library and run on for as long as it stays loaded, so each object
 * remembers their values at its start and reports differences.
 */
#include "support/CountedPulse.h"

#include <dlfcn.h>

#include <stdexcept>

namespace ostrel::testing {

namespace {

template <typename Function>
Function find(void* library, const char* name)
{
    auto* function = reinterpret_cast<Function>(::dlsym(library, name));
    if (!function)
        throw std::runtime_error(std::string("the counting libpulse lacks ") + name);
    return function;
}

} // namespace

// Loading a file that is already loaded yields the same copy, so these are the counters the
// output's calls change.
CountedPulse::CountedPulse() : library_(::dlopen(file().c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (!library_)
        throw std::runtime_error(std::string("cannot load the counting libpulse: ") + ::dlerror());
    tries_ = find<int (*)()>(library_, "ostrel_counted_tries");
    givenUp_ = find<int (*)()>(library_, "ostrel_counted_given_up");
    readyStreams_ = find<int (*)()>(library_, "ostrel_counted_ready_streams");
    // Comes after the three lookups, as now() calls through the pointers they set.
    start_ = now();
}

CountedPulse::~CountedPulse()
{
    ::dlclose(library_);
}

std::string CountedPulse::file()
{
    return OSTREL_COUNTING_PULSE;
}

CountedPulse::Counts CountedPulse::now() const
{
    return {tries_(), givenUp_(), readyStreams_()};
}

int CountedPulse::tries() const
{
    return tries_() - start_.tries;
}

int CountedPulse::givenUp() const
{
    return givenUp_() - start_.givenUp;
}

int CountedPulse::readyStreams() const
{
    return readyStreams_() - start_.readyStreams;
}

} // namespace ostrel::testing
