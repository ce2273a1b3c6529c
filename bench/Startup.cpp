#include "bench/Startup.h"

#include <X11/Xlib.h>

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

} // namespace

Launch launchAndWatchStartup(const std::string& program)
{
    Connection display;
    ScreenReader screen(display);
    WindowEvents events;
    const Rect strip{display.screenWidth() / 2 - kBannerWidth / 2, display.screenHeight() / 2 - 2, kBannerWidth, 4};
    const Image before = screen.area(strip);

    const auto started = Clock::now();
    Process process = Process::launch({program});

    std::vector<Sample> samples{{started, before}};
    for (;;) {
        const auto now = Clock::now();
        Image current = screen.area(strip);
        if (difference(current, samples.back().strip) > 0)
            samples.push_back({now, std::move(current)});
        events.poll();
        if (events.bannerGone && now > *events.bannerGone + kWatchAfterBanner)
            break;
        if (now > started + kStartTimeout)
            break;
        if (!process.running())
            throw DriverError("the program ended during start-up: " + process.waitExit(0ms)->describe());
    }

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
    for (const Sample& sample : samples) {
        if (difference(sample.strip, before) > kChangeThreshold) {
            figures.firstSplashPixels = millisecondsBetween(started, sample.at);
            break;
        }
    }
    if (events.bannerCreated && events.bannerGone) {
        figures.splashGone = millisecondsBetween(*events.bannerCreated, *events.bannerGone);
        for (const Sample& sample : samples) {
            if (sample.at > *events.bannerGone && difference(sample.strip, idle) <= kChangeThreshold) {
                figures.mainWindowOnScreen = millisecondsBetween(*events.bannerCreated, sample.at);
                break;
            }
        }
    }
    return {std::move(process), *window, figures};
}

} // namespace ostrel::bench
