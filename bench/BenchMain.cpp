// Runs the real game under the current X display (a private Xvfb session from
// bench/run.sh) and measures it from outside, as a player sees it:
//   - start-up: process start to the banner's first pixels, the banner's
//     window to the main window on screen, and peak memory, over launches
//     pinned to two CPUs and interleaved with those of a minimal Qt window
//     (with and without the sound client library linked), the floor;
//   - the time of one pixel read, which bounds how finely tiles are timed;
//   - CPU used by an idle board, and peak resident memory;
//   - every tile's light and dark on screen against its nominal time, at each
//     difficulty over several answered rounds, and over one long round from
//     the ostrel-long-round fixture;
//   - the onset of every shown tile's tone at a private sound server against
//     its first lit pixel, and the tone's pitch against the tile.
//
//   ostrel-bench --program PATH/ostrel2 --fixture PATH/ostrel-long-round
//                --minimal PATH/ostrel-minimal-window-plain --minimal-pulse PATH/ostrel-minimal-window-pulse
//                [--other-program PATH] [--cores LIST] [--launches N] [--rounds N] [--long-length N]
//                [--idle-seconds N] [--csv FILE] [--startup-only]

#include "bench/BoardProbe.h"
#include "bench/Lateness.h"
#include "bench/Player.h"
#include "bench/Report.h"
#include "bench/SoundProbe.h"
#include "bench/Startup.h"
#include "bench/UsageProbe.h"
#include "audio/Phrase.h"
#include "support/SilentSocket.h"


#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <thread>

using namespace ostrel::bench;
using namespace ostrel::xdriver;
using std::chrono::milliseconds;

namespace {

// The first four paths have no default and parse refuses to run while one of them is empty. An
// empty otherProgram or csv means that the comparison or the file is not wanted.
struct Options {
    std::string program;
    std::string fixture;
    std::string minimal;
    std::string minimalPulse;
    std::string otherProgram; // another build of the game, launched in turn with the first
    std::string cores = "0,1";
    int launches = 20;
    int rounds = 5;
    int longLength = 50;
    int idleSeconds = 10;
    std::string csv;
    bool startupOnly = false; // for comparing two builds' start-up, launch after launch
};

double toMs(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// One row of the lateness table; the label also fills the level column of the CSV file.
struct LevelResult {
    std::string label;
    std::vector<Lateness> lateness;
};

// Keeps the order of the transitions, which the long round's slope and its first and last means
// depend on.
std::vector<double> millisOf(const std::vector<Lateness>& lateness)
{
    std::vector<double> values;
    for (const Lateness& l : lateness)
        values.push_back(l.ms);
    return values;
}

// Walks the arguments as pairs of name and value. Whatever it cannot accept is thrown as a
// DriverError, which main prints, so nothing is launched on a bad command line.
Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--startup-only") {
            options.startupOnly = true;
            // The flag takes no value, so one step of the loop's two is given back: found at 3, i
            // drops to 2 and the loop moves it to 4, the next name.
            --i;
            continue;
        }
        // A name in last place has no value after it; without this test the null that ends argv
        // would be read as one.
        if (i + 1 >= argc)
            throw DriverError("option " + name + " needs a value");
        const char* value = argv[i + 1];
        if (name == "--program")
            options.program = value;
        else if (name == "--fixture")
            options.fixture = value;
        else if (name == "--minimal")
            options.minimal = value;
        else if (name == "--minimal-pulse")
            options.minimalPulse = value;
        else if (name == "--other-program")
            options.otherProgram = value;
        else if (name == "--cores")
            options.cores = value;
        else if (name == "--launches")
            options.launches = std::atoi(value);
        else if (name == "--rounds")
            options.rounds = std::atoi(value);
        else if (name == "--long-length")
            options.longLength = std::atoi(value);
        else if (name == "--idle-seconds")
            options.idleSeconds = std::atoi(value);
        else if (name == "--csv")
            options.csv = value;
        else
            throw DriverError("unknown option " + name);
    }
    // Text that is no number comes out of atoi as 0, so the tests against 1 refuse "--launches
    // many" as well as "--launches 0". The four paths are required even with --startup-only.
    if (options.program.empty() || options.fixture.empty() || options.minimal.empty()
        || options.minimalPulse.empty() || options.launches < 1 || options.rounds < 1
        || options.longLength < 1 || options.longLength > 100 || options.idleSeconds < 1)
        throw DriverError("usage: ostrel-bench --program PATH --fixture PATH --minimal PATH --minimal-pulse PATH "
                          "[--other-program PATH] [--cores LIST] [--launches N] [--rounds N] "
                          "[--long-length 1..100] [--idle-seconds N] [--csv FILE] [--startup-only]");
    return options;
}

// Returns the first line that starts with the prefix, cut to what follows the colon and one space:
// "model name : X" gives "X". An empty prefix matches the first line and returns it whole, as for
// the load average. A file that does not open, or has no such line, gives "?".
std::string firstLine(const std::string& path, const std::string& prefix = {})
{
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        if (line.compare(0, prefix.size(), prefix) == 0)
            return prefix.empty() ? line : line.substr(line.find(':') + 2);
    return "?";
}

void printMachine(std::ostream& out)
{
    out << "machine: " << std::thread::hardware_concurrency() << " CPUs, "
        << firstLine("/proc/cpuinfo", "model name") << "; load average " << firstLine("/proc/loadavg") << '\n';
}

// The tile watcher polls pixels every millisecond or so; reads that cost
// anything near that would blur every timestamp it takes.
void printPixelReadTime(const Connection& display)
{
    ScreenReader screen(display);
    std::vector<double> micros;
    for (int i = 0; i < 500; ++i) {
        const auto start = Clock::now();
        // Each read moves one pixel along the row; the remainder keeps x on a screen narrower than
        // 500 pixels.
        screen.pixel(i % display.screenWidth(), 7);
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    const Summary read = summarise(micros);
    std::cout << "one pixel read, " << read.count << " reads: median " << read.median << " us, p95 " << read.p95
              << " us, max " << read.max << " us\n";
}

// Closes the window by request and waits for the process to end, so that a caller can start the
// next program without the two sharing the CPUs. A program that hangs on closing stops the whole
// bench with an error instead of distorting later figures.
void closeAndWait(const Connection& display, Process& process, const WindowInfo& window)
{
    requestClose(display, window.client);
    if (!process.waitExit(5s))
        throw DriverError("the program did not end within 5 s of its window being closed");
}

void printStartup(const std::string& label, const std::vector<StartupFigures>& launches)
{
    // Optional, because a launch may miss a mark. The other figures are passed on as recorded;
    // creationToPixels is the one derived here.
    std::vector<std::optional<double>> created, firstPixels, gone, mainWindow, creationToPixels;
    for (const StartupFigures& f : launches) {
        created.push_back(f.splashCreated);
        firstPixels.push_back(f.firstSplashPixels);
        gone.push_back(f.splashGone);
        mainWindow.push_back(f.mainWindowOnScreen);
        // Both marks are needed for a difference: a window at 120 ms with pixels at 150 ms adds
        // 30, and a launch lacking either adds nothing.
        if (f.splashCreated && f.firstSplashPixels)
            creationToPixels.push_back(*f.firstSplashPixels - *f.splashCreated);
    }
    std::cout << "\nstart-up of " << label << " over " << launches.size() << " launches, ms:\n";
    printSummaryHeader(std::cout, "");
    printSummaryRow(std::cout, "process start -> banner window", summarise(present(created)));
    printSummaryRow(std::cout, "process start -> banner pixels", summarise(present(firstPixels)));
    printSummaryRow(std::cout, "banner window -> banner pixels", summarise(present(creationToPixels)));
    printSummaryRow(std::cout, "banner window -> banner closed", summarise(present(gone)));
    printSummaryRow(std::cout, "banner window -> main on screen", summarise(present(mainWindow)));
}

// One program of the start-up comparison, with what each of its launches showed.
struct Contender {
    Contender(std::string label_, std::string program_, bool game_)
        : label(std::move(label_)), program(std::move(program_)), game(game_)
    {
    }

    std::string label;
    std::string program;
    bool game;
    // Filled for a game only, as the banner's figures have no counterpart in a minimal window. The
    // three lists below are filled for both kinds, one entry per launch, and they are what the
    // ratios are computed from.
    std::vector<StartupFigures> gameLaunches;
    std::vector<std::optional<double>> windowCreated;
    std::vector<std::optional<double>> firstPixels;
    std::vector<std::optional<double>> peakRssKiB;
};

// Adds one launch to the contender's lists. A game's banner window stands in the shared lists
// where a minimal program has its only window, so both are compared at the first thing they put on
// screen.
void launchOnce(Contender& contender, const Options& options, const Connection& display)
{
    if (!contender.game) {
        const FloorFigures floor = launchAndWatchFloor(contender.program, options.cores);
        contender.windowCreated.push_back(floor.windowCreated);
        contender.firstPixels.push_back(floor.firstPixels);
        // Converted by hand so that a missing reading stays missing; a 0 in its place would pull
        // the median down.
        contender.peakRssKiB.push_back(floor.peakRssKiB ? std::optional<double>(*floor.peakRssKiB) : std::nullopt);
        return;
    }
    Launch launch = launchAndWatchStartup(contender.program, options.cores);
    contender.gameLaunches.push_back(launch.figures);
    contender.windowCreated.push_back(launch.figures.splashCreated);
    contender.firstPixels.push_back(launch.figures.firstSplashPixels);
    contender.peakRssKiB.push_back(launch.figures.peakRssKiB ? std::optional<double>(*launch.figures.peakRssKiB)
                                                             : std::nullopt);
    // The game is still running when its figures are in. It has to end here, or the next launch
    // would be timed against a busy machine.
    closeAndWait(display, launch.process, launch.mainWindow);
}

// Launch after launch in turn, each round in a rotated order, so that the
// machine's changing load falls on every program alike.
void compareStartup(std::vector<Contender>& contenders, const Options& options, const Connection& display)
{
    // The round number shifts the starting place: three contenders run as 0 1 2, then 1 2 0, then
    // 2 0 1. None of them keeps the place right after the same pause or the same neighbour's cache
    // use for the whole run.
    for (int i = 0; i < options.launches; ++i)
        for (std::size_t k = 0; k < contenders.size(); ++k)
            launchOnce(contenders[(k + static_cast<std::size_t>(i)) % contenders.size()], options, display);

    for (const Contender& contender : contenders)
        if (contender.game)
            printStartup(contender.label, contender.gameLaunches);
    // The first contender is the divisor of every ratio, so its own row reads x1.00. The order of
    // the list built in run therefore matters, and the list must not be empty.
    const Summary floorPixels = summarise(present(contenders.front().firstPixels));
    const Summary floorRss = summarise(present(contenders.front().peakRssKiB));
    std::cout << "\nlaunch to first pixels and peak memory, " << options.launches << " launches each, on CPUs "
              << options.cores << "; ratios of medians to " << contenders.front().label << ":\n"
              << std::fixed << std::setprecision(1);
    for (const Contender& contender : contenders) {
        const Summary pixels = summarise(present(contender.firstPixels));
        const Summary rss = summarise(present(contender.peakRssKiB));
        std::cout << "  " << std::left << std::setw(34) << contender.label << std::right << " window median "
                  << summarise(present(contender.windowCreated)).median << " ms, first pixels median "
                  << pixels.median << " ms (fastest " << pixels.min << ", p95 " << pixels.p95 << ") x"
                  << std::setprecision(2) << pixels.median / floorPixels.median << std::setprecision(1)
                  << "; VmHWM median " << rss.median << " KiB x" << std::setprecision(2) << rss.median / floorRss.median
                  << std::setprecision(1) << '\n';
    }
    std::cout.unsetf(std::ios::floatfield);
}

void writeCsv(const std::string& path, const std::vector<LevelResult>& results)
{
    std::ofstream csv(path);
    csv << "level,step,edge,lateness_ms\n";
    for (const LevelResult& result : results)
        for (const Lateness& l : result.lateness)
            csv << '"' << result.label << "\"," << l.step << ',' << (l.lit ? "lit" : "dark") << ',' << l.ms << '\n';
}

void printIdle(pid_t pid, int seconds, const char* what)
{
    // CPU use is taken as the difference of two readings around the sleep, so what the program
    // spent earlier does not count. Clock ticks are coarse for a nearly idle process; the
    // scheduler's run time, printed to three decimals, shows use that the ticks may miss.
    const auto ticksBefore = readProcessUsage(pid);
    const auto schedBefore = readSchedulerUsage(pid);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const auto ticksAfter = readProcessUsage(pid);
    const auto schedAfter = readSchedulerUsage(pid);
    // A process that has ended or cannot be read leaves a reading empty; an idle figure made from
    // that would be meaningless, so the run stops.
    if (!ticksBefore || !ticksAfter || !schedBefore || !schedAfter)
        throw DriverError("cannot read the program's CPU use");
    std::cout << '\n' << what << " for " << seconds << " s: utime+stime "
              << toMs(ticksAfter->totalCpu() - ticksBefore->totalCpu()) << " ms (clock ticks), run time "
              << std::fixed << std::setprecision(3) << toMs(schedAfter->runTime - schedBefore->runTime)
              << " ms, " << schedAfter->timeSlices - schedBefore->timeSlices << " wake-ups (all threads)\n";
    std::cout.unsetf(std::ios::floatfield);
}

// Every shown tile's tone against its first lit pixel: onset lateness, and
// whether the pitch is the tile's.
void printSoundOnsets(const SoundProbe& sound, const std::vector<RoundRecord>& rounds)
{
    std::vector<double> lateness;
    int silent = 0;
    int wrongPitch = 0;
    for (const RoundRecord& round : rounds) {
        for (const Transition& t : round.seen) {
            // Only a lighting starts a tone, so the dark edges are passed over.
            if (!t.lit)
                continue;
            // From well inside the dark gap before (its tail has faded by then) to well after.
            const auto onset = sound.onsetBetween(t.at - round.interval / 2, t.at + 150ms);
            // A missing tone has no lateness to report. It is counted apart and left out of the
            // summary, so the medians describe only the tones that were found.
            if (!onset) {
                ++silent;
                continue;
            }
            // Negative when the tone starts before the light shows.
            lateness.push_back(toMs(*onset - t.at));
            // Listens from 20 ms after the onset, past the tone's soft beginning, for 120 ms or
            // one interval if that is shorter: 120 ms at an interval of 400, 100 ms at an interval
            // of 100.
            const double pitch = sound.pitchOf(*onset + 20ms, std::min<Clock::duration>(120ms, round.interval));
            // Three percent either way is accepted: a tile at 400 Hz passes from 388 to 412.
            if (std::abs(pitch - ostrel::audio::tileFrequency(t.tile)) > 0.03 * ostrel::audio::tileFrequency(t.tile))
                ++wrongPitch;
        }
    }
    std::cout << "\nsound: tone onset at the server minus the tile's first lit pixel, ms (" << silent
              << " lit tiles without a tone, " << wrongPitch << " tones not at their tile's pitch):\n";
    printSummaryHeader(std::cout, "");
    printSummaryRow(std::cout, "every shown tile", summarise(lateness));
}

// The easy level once more, in a game whose sound server takes the
// connection and never answers: how late the tiles come meanwhile.
std::vector<Lateness> playWithHungServer(const Options& options, const Connection& display)
{
    // A writable array, since mkdtemp replaces the X's in place with the name it made.
    char name[] = "/tmp/ostrel-bench-hung-XXXXXX";
    if (!::mkdtemp(name))
        throw DriverError("cannot make a folder for the hung server");
    const std::filesystem::path folder = name;
    std::vector<Lateness> lateness;
    {
        // Declared before the game and in the same block, so the socket is still there until the
        // game has closed, and is gone before the folder is removed.
        const ostrel::testing::SilentSocket hung(folder / "socket", false);
        // Copied into a string at once, because the setenv below may invalidate the pointer that
        // getenv returned.
        const std::string server = std::getenv("PULSE_SERVER");
        ::setenv("PULSE_SERVER", ("unix:" + (folder / "socket").string()).c_str(), 1);
        // The child takes its environment at launch. The variable is put back straight afterwards,
        // so this game alone is pointed at the silent socket.
        Launch game = launchAndWatchStartup(options.program);
        ::setenv("PULSE_SERVER", server.c_str(), 1);
        {
            Player player(game.mainWindow);
            player.focus();
            auto origin = player.startFromDialog(0);
            for (int r = 0; r < options.rounds; ++r) {
                // Each answered round is one tile longer than the last, hence the base length plus
                // r. The origin is the moment that round's nominal times are counted from.
                const RoundRecord round = player.watchRound(origin, kLevels[0].interval, kLevels[0].baseLength + r);
                const auto values = latenessOf(round);
                lateness.insert(lateness.end(), values.begin(), values.end());
                // The last round is left unanswered, so that no further show begins while the game
                // is being closed.
                if (r + 1 < options.rounds)
                    origin = player.answer(shownTiles(round));
            }
        }
        closeAndWait(display, game.process, game.mainWindow);
    }
    std::filesystem::remove_all(folder);
    return lateness;
}

// Runs the stages one after another, since programs running together would disturb each other's
// timing: the start-up comparison, one game measured idle, played and idle again, the game with a
// hung sound server, then the long round. Lateness and sound tables are held back to the end, when
// all their data is in.
int run(const Options& options)
{
    printMachine(std::cout);
    Connection display;
    movePointer(display, 0, 0); // no hover highlight on any tile
    printPixelReadTime(display);
    // Before the first launch: every program the bench starts plays there.
    const SoundProbe sound;

    // The plain minimal window must stay first: compareStartup divides by the front entry.
    std::vector<Contender> contenders{
        {"minimal window", options.minimal, false},
        {"minimal window + sound library", options.minimalPulse, false},
        {"game " + options.program, options.program, true},
    };
    if (!options.otherProgram.empty())
        contenders.emplace_back("game " + options.otherProgram, options.otherProgram, true);
    compareStartup(contenders, options, display);
    if (options.startupOnly)
        return 0;

    // The rest runs on any CPU, as a player's game does.
    std::optional<Launch> game;
    game.emplace(launchAndWatchStartup(options.program));

    // Idle: the board as it rests after start-up, nothing pressed.
    const pid_t pid = game->process.pid();
    // Lets the work left over from start-up settle before the idle reading begins.
    std::this_thread::sleep_for(1s);
    printIdle(pid, options.idleSeconds, "idle board");

    std::vector<LevelResult> results;
    // Kept whole for printSoundOnsets at the end, which needs the tile, time and interval of each
    // transition and not just its lateness. The hung-server game and the long round are not added,
    // so their tones are not judged.
    std::vector<RoundRecord> rounds;
    {
        // The player lives only in this block: its watcher's figures are printed before the block
        // closes, and the idle reading that follows runs without it.
        Player player(game->mainWindow);
        player.focus();
        // The row chosen in the dialog and the index into kLevels are the same number, so the two
        // must list the difficulties in the same order.
        for (int row = 0; row < 3; ++row) {
            const Level& level = kLevels[row];
            LevelResult result{std::string(level.name) + " " + std::to_string(level.interval.count()) + " ms", {}};
            auto origin = player.startFromDialog(row);
            for (int r = 0; r < options.rounds; ++r) {
                // With a base length of 3 and five rounds, the shows run from 3 to 7 tiles.
                const RoundRecord round = player.watchRound(origin, level.interval, level.baseLength + r);
                rounds.push_back(round);
                const auto lateness = latenessOf(round);
                result.lateness.insert(result.lateness.end(), lateness.begin(), lateness.end());
                if (r + 1 < options.rounds)
                    origin = player.answer(shownTiles(round));
            }
            results.push_back(std::move(result));
        }
        std::cout << "polling, main game: longest time between two reads of one tile "
                  << toMs(player.watcher().longestGap()) << " ms\n";
        std::cout << "tile colours where the bench reads them, dark -> lit:";
        for (int tile = 1; tile <= 6; ++tile)
            std::cout << ' ' << player.watcher().darkColour(tile) << "->" << player.watcher().litColour(tile);
        std::cout << '\n';
    }
    // The last round waits for its answer; the sound has ended and its stream is corked.
    std::this_thread::sleep_for(2s);
    printIdle(pid, options.idleSeconds, "idle board after sound");
    // Read while the game still runs, because a process's entry under /proc goes away with it. The
    // peak at exit comes from the exit status instead, and may be higher.
    const auto usage = readProcessUsage(pid);
    closeAndWait(display, game->process, game->mainWindow);
    // The process has already ended inside closeAndWait, which throws otherwise; that is why no
    // time is allowed here and the result is used without a test.
    const ExitStatus status = *game->process.waitExit(0ms);
    std::cout << "peak resident memory: VmHWM " << (usage ? usage->peakRssKiB : 0) << " KiB after "
              << options.rounds << " rounds at each level; " << status.peakRssKiB << " KiB at exit ("
              << status.describe() << ")\n";

    const std::vector<Lateness> hungServer = playWithHungServer(options, display);

    // The long round, from the fixture.
    Process fixture = Process::launch({options.fixture, "--interval", "100", "--length",
                                       std::to_string(options.longLength)});
    // Matched by process as well as title, so another window of the same title is not taken for
    // the fixture's.
    auto window = findWindow(display, {.title = "Ostrel", .pid = fixture.pid()}, 15s);
    if (!window)
        throw DriverError("the long-round fixture showed no window:\n" + describeWindows(display));
    std::vector<Lateness> longRound;
    {
        Player player(*window);
        player.focus();
        const auto origin = player.startFixtureRound();
        longRound = latenessOf(player.watchRound(origin, milliseconds{100}, options.longLength));
        std::cout << "polling, long round: longest time between two reads of one tile "
                  << toMs(player.watcher().longestGap()) << " ms\n";
    }
    closeAndWait(display, fixture, *window);
    // Added after the three levels, so the long round has its own row and also counts in the
    // overall row and the CSV file.
    results.push_back({"long round " + std::to_string(options.longLength) + " x 100 ms", longRound});

    std::cout << "\ntile lateness, on screen minus nominal, ms (nominal counted from the moment the bench sent the "
                 "key that began the round, so input latency is included):\n";
    printSummaryHeader(std::cout, "");
    std::vector<double> all;
    for (const LevelResult& result : results) {
        const auto values = millisOf(result.lateness);
        all.insert(all.end(), values.begin(), values.end());
        printSummaryRow(std::cout, result.label, summarise(values));
    }
    printSummaryRow(std::cout, "overall", summarise(all));
    // Printed after the overall row and kept out of it, and out of the CSV file: a game whose
    // sound server never answers is a different condition from the rest.
    printSummaryRow(std::cout, "Лёгкий 400 ms, hung sound server", summarise(millisOf(hungServer)));
    printSoundOnsets(sound, rounds);

    const auto longValues = millisOf(longRound);
    // 100 transitions give a tenth of 10. With 2 the division gives 0, and the lower bound of 1
    // keeps the means below from dividing by zero.
    const std::size_t tenth = std::max<std::size_t>(1, longValues.size() / 10);
    const double firstMean = [&] {
        double sum = 0;
        for (std::size_t i = 0; i < tenth; ++i)
            sum += longValues[i];
        return sum / static_cast<double>(tenth);
    }();
    // The same count taken from the far end: of 100 transitions, numbers 90 to 99. A last mean
    // well above the first shows lateness building up over the round, which a single median would
    // hide.
    const double lastMean = [&] {
        double sum = 0;
        for (std::size_t i = longValues.size() - tenth; i < longValues.size(); ++i)
            sum += longValues[i];
        return sum / static_cast<double>(tenth);
    }();
    // The slope is per transition and too small to read easily, so it is scaled: 0.004 ms a step
    // prints as 0.40 ms per 100.
    std::cout << std::fixed << std::setprecision(2) << "long round: last transition (tile " << options.longLength
              << " dark, nominal " << nominalDark(milliseconds{100}, options.longLength).count() << " ms) "
              << longValues.back() << " ms late; mean of the first " << tenth << " transitions " << firstMean
              << " ms, of the last " << tenth << ' ' << lastMean << " ms; slope "
              << slopePerStep(longValues) * 100 << " ms per 100 transitions\n";
    std::cout.unsetf(std::ios::floatfield);
    // Repeated at the end so that the load average can be compared with the one at the start; a
    // large change puts the timings in doubt.
    printMachine(std::cout);

    if (!options.csv.empty())
        writeCsv(options.csv, results);
    return 0;
}

} // namespace

// Turns a standard exception from parse or run into one line on the error stream and exit status
// 1, which a calling script can test. Catching it also guarantees that the stack unwinds, so the
// destructors of whatever run had open get their turn.
int main(int argc, char** argv)
{
    try {
        return run(parse(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << "ostrel-bench: " << error.what() << '\n';
        return 1;
    }
}
