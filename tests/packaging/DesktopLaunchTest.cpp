// Starts the game the way a desktop does from its menu entry: the entry's
// Exec line, whose program is named by its full path. The entry belongs to a
// tree unpacked below ROOT, so that path is taken below ROOT. The window that
// appears must carry the window class the entry names (or the desktop cannot
// match the window to its entry and icon), belong to that program, and
// closing it must end the program cleanly.
//
//   packaging_desktop_launch [gtest options] ENTRY.desktop ROOT
//
// Run inside x11-session.sh.

#include "tests/e2e/driver/Properties.h"
#include "tests/e2e/program/GameOnDisplay.h"

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace ostrel::xdriver;
using ostrel::e2e::GameOnDisplay;

namespace {

std::filesystem::path g_entryPath;
std::filesystem::path g_root;

// The keys of the [Desktop Entry] group; enough of the format for an entry
// without continuation lines or escapes in the keys read here.
std::map<std::string, std::string> readDesktopEntry(const std::filesystem::path& path)
{
    std::ifstream in(path);
    if (!in)
        throw DriverError("cannot read " + path.string());
    std::map<std::string, std::string> keys;
    std::string group;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() == '[') {
            group = line;
            continue;
        }
        const auto equals = line.find('=');
        if (group == "[Desktop Entry]" && equals != std::string::npos)
            keys.emplace(line.substr(0, equals), line.substr(equals + 1));
    }
    return keys;
}

// Exec's words without field codes (%f, %u, ...), which a launch from the
// menu with no file fills with nothing.
std::vector<std::string> execArguments(const std::string& exec)
{
    std::vector<std::string> argv;
    std::istringstream words(exec);
    for (std::string word; words >> word;) {
        if (word.size() == 2 && word.front() == '%')
            continue;
        argv.push_back(word);
    }
    return argv;
}

// WM_CLASS holds two NUL-terminated strings: the instance, then the class.
std::optional<std::string> windowClass(const Connection& display, WindowId window)
{
    const auto bytes = readBytesProperty(display, window, display.atom("WM_CLASS"), XA_STRING);
    if (!bytes)
        return std::nullopt;
    const auto instanceEnd = bytes->find('\0');
    if (instanceEnd == std::string::npos)
        return std::nullopt;
    const std::string rest = bytes->substr(instanceEnd + 1);
    return rest.substr(0, rest.find('\0'));
}

TEST(DesktopLaunch, EntryStartsTheInstalledProgramWhoseWindowMatchesTheEntry)
{
    const auto entry = readDesktopEntry(g_entryPath);
    ASSERT_TRUE(entry.contains("Exec")) << g_entryPath << " has no Exec key";
    ASSERT_TRUE(entry.contains("TryExec")) << g_entryPath << " has no TryExec key";
    ASSERT_TRUE(entry.contains("StartupWMClass")) << g_entryPath << " has no StartupWMClass key";
    auto argv = execArguments(entry.at("Exec"));
    ASSERT_FALSE(argv.empty()) << "empty Exec line";
    const std::filesystem::path program = argv.front();
    ASSERT_TRUE(program.is_absolute()) << "Exec names " << program << ", not a full path";
    ASSERT_EQ(entry.at("TryExec"), argv.front()) << "TryExec differs from Exec's program";
    argv.front() = (g_root / program.relative_path()).string();

    Connection display;
    GameOnDisplay game(display, {.argv = argv});

    const auto exe = std::filesystem::read_symlink("/proc/" + std::to_string(game.process().pid()) + "/exe");
    EXPECT_EQ(exe, std::filesystem::canonical(argv.front())) << "Exec started " << exe;

    EXPECT_EQ(windowClass(display, game.mainWindow().client).value_or("(none)"), entry.at("StartupWMClass"))
        << "the window class the program sets differs from the entry's StartupWMClass";

    EXPECT_EQ(game.close().describe(), "exit code 0");
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " [gtest options] ENTRY.desktop ROOT\n";
        return 2;
    }
    g_entryPath = argv[1];
    g_root = argv[2];
    return RUN_ALL_TESTS();
}
