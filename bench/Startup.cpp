#include "bench/Startup.h"

#include <X11/Xlib.h>

#include <csignal>

#include <thread>
#include <vector>

namespace ostrel::bench {

namespace {

using namespace xdriver;

constexpr int kBannerWidth = 310;
constexpr int kBannerHeight = 100;
// The banner stays two seconds; the main window follows within a few tens
// of milliseconds. Past this the bench gives up looking for it.
constexpr auto kWatchAfterBanner = 1500ms;
constexpr auto kStartTimeout = 20s;
// Smaller changes are the server's and the program's rounding, not a picture.
constexpr int kChangeThreshold = 3;
// The minimal window paints in one go; its memory is read this long after.
constexpr auto kRestAfterFirstPixels = 1000ms;

struct Sample {
    Clock::time_point at;
    Image strip;
};

int difference(const Image& a, const Image& b)
{
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        largest = std::max(largest, colourDistance(a.pixels[i], b.pixels[i]));
    return largest;
}

double millisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Window creation and unmapping as the server reports them, timestamped
// when the bench reads them.
class WindowEvents {
public:
    WindowEvents()
    {
        XSelectInput(display_.raw(), display_.root(), SubstructureNotifyMask);
        display_.sync();
    }

    void poll()
    {
        while (XPending(display_.raw())) {
            XEvent event;
            XNextEvent(display_.raw(), &event);
            const auto now = Clock::now();
            if (event.type == CreateNotify && !bannerCreated && event.xcreatewindow.width == kBannerWidth
                && event.xcreatewindow.height == kBannerHeight) {
                banner_ = event.xcreatewindow.window;
                bannerCreated = now;
                // Once framed, the banner is no child of the root any more;
                // its own events still tell when it goes.
                XSelectInput(display_.raw(), banner_, StructureNotifyMask);
            } else if ((event.type == UnmapNotify && event.xunmap.window == banner_)
                       || (event.type == DestroyNotify && event.xdestroywindow.window == banner_)) {
                if (!bannerGone)
                    bannerGone = now;
            }
        }
    }

    std::optional<Clock::time_point> bannerCreated;
    std::optional<Clock::time_point> bannerGone;

private:
    Connection display_;
    WindowId banner_ = 0;
};

// The strip across the middle of the screen, read in a tight loop from the
// launch until `enough` says so; every read that differs from the last is kept.
template <typename Enough>
std::vector<Sample> watchStrip(ScreenReader& screen, const Rect& strip, Process& process,
                               WindowEvents& events, Enough enough)
{
    std::vector<Sample> samples{{Clock::now(), screen.area(strip)}};
    for (;;) {
        const auto now = Clock::now();
        Image current = screen.area(strip);
        if (difference(current, samples.back().strip) > 0)
            samples.push_back({now, std::move(current)});
        events.poll();
        if (enough(now, samples) || now > samples.front().at + kStartTimeout)
            return samples;
        if (!process.running())
            throw DriverError("the program ended during start-up: " + process.waitExit(0ms)->describe());
    }
}

// The first read that differs visibly from what was on screen before the launch.
std::optional<Clock::time_point> firstChange(const std::vector<Sample>& samples)
{
    for (const Sample& sample : samples)
        if (difference(sample.strip, samples.front().strip) > kChangeThreshold)
            return sample.at;
    return std::nullopt;
}

Rect middleStrip(const Connection& display)
{
    return {display.screenWidth() / 2 - kBannerWidth / 2, display.screenHeight() / 2 - 2, kBannerWidth, 4};
}

std::vector<std::string> pinned(const std::string& program, const std::string& cores)
{
    if (cores.empty())
        return {program};
    return {"taskset", "-c", cores, program};
}

} // namespace

FloorFigures launchAndWatchFloor(const std::string& program, const std::string& cores)
{
    Connection display;
    ScreenReader screen(display);
    WindowEvents events;
    const Rect strip = middleStrip(display);
    const auto started = Clock::now();
    // taskset runs the program in its own process, so the pid is the program's.
    Process process = Process::launch(pinned(program, cores));
    const auto samples = watchStrip(screen, strip, process, events, [](Clock::time_point now, const auto& seen) {
        return seen.size() > 1 && now > seen.back().at + kRestAfterFirstPixels;
    });
    FloorFigures figures;
    if (const auto first = firstChange(samples))
        figures.firstPixels = millisecondsBetween(started, *first);
    if (const auto usage = readProcessUsage(process.pid()))
        figures.peakRssKiB = usage->peakRssKiB;
    process.signal(SIGTERM);
    if (!process.waitExit(5s))
        throw DriverError("the minimal window did not end within 5 s of SIGTERM");
    return figures;
}

Launch launchAndWatchStartup(const std::string& program, const std::string& cores)
{
    Connection display;
    ScreenReader screen(display);
    WindowEvents events;
    const Rect strip = middleStrip(display);

    const auto started = Clock::now();
    Process process = Process::launch(pinned(program, cores));
    const auto samples = watchStrip(screen, strip, process, events, [&](Clock::time_point now, const auto&) {
        return events.bannerGone && now > *events.bannerGone + kWatchAfterBanner;
    });

    auto window = findWindow(display, {.title = "Ostrel", .pid = process.pid()}, kStartTimeout);
    if (!window)
        throw DriverError("no main window titled \"Ostrel\" appeared:\n" + describeWindows(display));
    // The board as it rests; its first appearance on screen is the first
    // sample that already looked like this.
    std::this_thread::sleep_for(300ms);
    const Image idle = screen.area(strip);

    StartupFigures figures;
    if (events.bannerCreated)
        figures.splashCreated = millisecondsBetween(started, *events.bannerCreated);
    if (const auto first = firstChange(samples))
        figures.firstSplashPixels = millisecondsBetween(started, *first);
    if (events.bannerCreated && events.bannerGone) {
        figures.splashGone = millisecondsBetween(*events.bannerCreated, *events.bannerGone);
        for (const Sample& sample : samples) {
            if (sample.at > *events.bannerGone && difference(sample.strip, idle) <= kChangeThreshold) {
                figures.mainWindowOnScreen = millisecondsBetween(*events.bannerCreated, sample.at);
                break;
            }
        }
    }
    if (const auto usage = readProcessUsage(process.pid()))
        figures.peakRssKiB = usage->peakRssKiB;
    return {std::move(process), *window, figures};
}

} // namespace ostrel::bench
