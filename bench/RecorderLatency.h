#pragma once

#include "support/MonitorRecorder.h"

#include <string>

namespace ostrel::bench {

// How long after the sink mixes a frame `recorder` has it. Clicks are played
// at the server, about one every 200 ms, while it is asked again and again which
// frame it has taken to mix (its read index, exact on either server, unlike
// the latency it reports); the figure is the median, over the clicks, of the
// recorder's stamp less the moment the server took the click. Throws unless
// most of the clicks are found.
testing::MonitorRecorder::Clock::duration measureRecorderLatency(const std::string& address, const std::string& sink,
                                                                const testing::MonitorRecorder& recorder);

} // namespace ostrel::bench
