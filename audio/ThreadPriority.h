#pragma once

namespace ostrel::audio {

enum class ThreadPriority { Realtime, Raised, Normal };

// Asks for the calling thread, the one that feeds the sound server, to run
// ahead of ordinary work, as desktop sound clients do: real-time scheduling
// granted by RealtimeKit over the system bus; failing that, a raised
// priority from RealtimeKit or from the kernel; failing that, none. Quiet
// whatever it gets; it waits at most about a second, once. Returns what it got.
ThreadPriority raiseThisThread();

} // namespace ostrel::audio
