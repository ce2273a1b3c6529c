// Runs a client of the game's own (an AT-SPI client, a player who listens to
// the screen reader) with the game started and ended for it by the fixture
// every end-to-end test uses:
//
//   e2e_game_for_client PATH/TO/ostrel2 CLIENT [ARG...]
//
// The client asks for the game once what must hear it start is running, one
// line at a time on the file descriptors named in OSTREL_GAME_CONTROL
// ("REQUESTS ANSWERS"); tests/e2e/program/game_for_client.py speaks it:
//   start  ->  "started PID" once the main window is shown and focused, or "failed: WHY"
//   ended  ->  how the game ended on its own ("exit code 0"), or "still running" after a while
// A game still running when the client ends is closed through the window
// manager. The exit code is the client's, or 1 if the game did not end well.
#include "tests/e2e/program/GameOnDisplay.h"
#include "tests/e2e/program/ProgramUnderTest.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

using namespace ostrel;
using namespace ostrel::e2e;

namespace {

struct Pipe {
    int read = -1;
    int write = -1;
};

Pipe openPipe()
{
    int ends[2];
    if (::pipe(ends) < 0)
        throw xdriver::DriverError("cannot open a pipe to the client");
    return {ends[0], ends[1]};
}

class Session {
public:
    explicit Session(const Connection& display) : display_(display) {}

    std::string answer(const std::string& request)
    {
        if (request == "start")
            return start();
        if (request == "ended")
            return ended();
        return "failed: no request \"" + request + "\"";
    }

    // A game the client left running is closed as a user closes it.
    bool finish()
    {
        if (!game_)
            return true;
        if (ended_)
            return ended_->succeeded();
        std::cerr << "e2e_game_for_client: the client left the game running; closing it\n";
        const ExitStatus status = game_->close();
        std::cerr << "e2e_game_for_client: the game ended with " << status.describe() << '\n';
        return status.succeeded();
    }

private:
    std::string start()
    {
        if (game_)
            return "failed: the game was started already";
        try {
            game_ = std::make_unique<GameOnDisplay>(display_);
        } catch (const xdriver::DriverError& error) {
            return std::string("failed: ") + error.what();
        }
        return "started " + std::to_string(game_->process().pid());
    }

    std::string ended()
    {
        if (!game_)
            return "failed: no game was started";
        if (!ended_)
            ended_ = game_->process().waitExit(GameOnDisplay::kTimeout);
        return ended_ ? ended_->describe() : "still running";
    }

    const Connection& display_;
    std::unique_ptr<GameOnDisplay> game_;
    std::optional<ExitStatus> ended_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: " << argv[0] << " PATH/TO/ostrel2 CLIENT [ARG...]\n";
        return 2;
    }
    setProgramUnderTest(argv[1]);
    try {
        const Connection display;
        const Pipe requests = openPipe();
        const Pipe answers = openPipe();
        // Only the client's own ends go to it, and none to the game.
        ::fcntl(requests.read, F_SETFD, FD_CLOEXEC);
        ::fcntl(answers.write, F_SETFD, FD_CLOEXEC);
        xdriver::Process client = xdriver::Process::launch(
            {argv + 2, argv + argc},
            {{"OSTREL_GAME_CONTROL", std::to_string(requests.write) + " " + std::to_string(answers.read)}});
        ::close(requests.write);
        ::close(answers.read);

        Session session(display);
        FILE* in = ::fdopen(requests.read, "r");
        char* line = nullptr;
        std::size_t capacity = 0;
        // Until the client ends, and with it its end of the pipe.
        for (ssize_t length; (length = ::getline(&line, &capacity, in)) > 0;) {
            const std::string answer = session.answer(std::string(line, line[length - 1] == '\n' ? length - 1 : length)) + "\n";
            if (::write(answers.write, answer.data(), answer.size()) < 0)
                break;
        }
        std::free(line);
        std::fclose(in);
        ::close(answers.write);

        const std::optional<ExitStatus> clientStatus = client.waitExit(GameOnDisplay::kTimeout);
        const bool gameEndedWell = session.finish();
        if (!clientStatus) {
            std::cerr << "e2e_game_for_client: the client did not end\n";
            return 1;
        }
        if (!clientStatus->succeeded())
            return clientStatus->exited ? clientStatus->code : 1;
        return gameEndedWell ? 0 : 1;
    } catch (const xdriver::DriverError& error) {
        std::cerr << "e2e_game_for_client: " << error.what() << '\n';
        return 1;
    }
}
