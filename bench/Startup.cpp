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

// One launch, watched through X clients of its own made just before the
// fork: the strip across the middle of the screen and the windows created.
class WatchedLaunch {
public:
    WatchedLaunch(const std::string& program, const std::string& cores)
        : strip_(middleStrip(display_)), started_(Clock::now()), process_(Process::launch(pinned(program, cores)))
    {
    }

    // Reads the strip in a tight loop until `enough` says so; keeps every
    // read that differs from the last.
    template <typename Enough>
    std::vector<Sample> watch(Enough enough)
    {
        std::vector<Sample> samples{{started_, screen_.area(strip_)}};
        for (;;) {
            const auto now = Clock::now();
            Image current = screen_.area(strip_);
            if (difference(current, samples.back().strip) > 0)
                samples.push_back({now, std::move(current)});
            events_.poll();
            if (enough(now, samples) || now > started_ + kStartTimeout)
                return samples;
            if (!process_.running())
                throw DriverError("the program ended during start-up: " + process_.waitExit(0ms)->describe());
        }
    }

    std::optional<double> since(const std::optional<Clock::time_point>& moment) const
    {
        return moment ? std::optional(millisecondsBetween(started_, *moment)) : std::nullopt;
    }

    Connection& display() { return display_; }
    ScreenReader& screen() { return screen_; }
    const Rect& strip() const { return strip_; }
    const WindowEvents& events() const { return events_; }
    Process& process() { return process_; }

private:
    Connection display_;
    ScreenReader screen_{display_};
    WindowEvents events_;
    Rect strip_;
    Clock::time_point started_;
    Process process_; // taskset runs the program in its own process, so the pid is the program's
};

} // namespace

FloorFigures launchAndWatchFloor(const std::string& program, const std::string& cores)
{
    WatchedLaunch launch(program, cores);
    const auto samples = launch.watch([](Clock::time_point now, const auto& seen) {
        return seen.size() > 1 && now > seen.back().at + kRestAfterFirstPixels;
    });
    FloorFigures figures;
    figures.windowCreated = launch.since(launch.events().bannerCreated);
    figures.firstPixels = launch.since(firstChange(samples));
    if (const auto usage = readProcessUsage(launch.process().pid()))
        figures.peakRssKiB = usage->peakRssKiB;
    launch.process().signal(SIGTERM);
    if (!launch.process().waitExit(5s))
        throw DriverError("the minimal window did not end within 5 s of SIGTERM");
    return figures;
}

Launch launchAndWatchStartup(const std::string& program, const std::string& cores)
{
    WatchedLaunch launch(program, cores);
    const WindowEvents& events = launch.events();
    const auto samples = launch.watch([&](Clock::time_point now, const auto&) {
        return events.bannerGone && now > *events.bannerGone + kWatchAfterBanner;
    });

    Connection& display = launch.display();
    Process& process = launch.process();
    auto window = findWindow(display, {.title = "Ostrel", .pid = process.pid()}, kStartTimeout);
    if (!window)
        throw DriverError("no main window titled \"Ostrel\" appeared:\n" + describeWindows(display));
    // The board as it rests; its first appearance on screen is the first
    // sample that already looked like this.
    std::this_thread::sleep_for(300ms);
    const Image idle = launch.screen().area(launch.strip());

    StartupFigures figures;
    figures.splashCreated = launch.since(events.bannerCreated);
    figures.firstSplashPixels = launch.since(firstChange(samples));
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
