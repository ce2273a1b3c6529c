"""The game, started for a client run by e2e_game_for_client (GameForClient.cpp)."""
import os


class Game:
    def __init__(self):
        requests, answers = (int(fd) for fd in os.environ["OSTREL_GAME_CONTROL"].split())
        self._requests = os.fdopen(requests, "w", buffering=1)
        self._answers = os.fdopen(answers, "r")
        self.pid = None

    def _ask(self, request):
        self._requests.write(request + "\n")
        return self._answers.readline().strip()

    def start(self):
        """Starts the game and returns once its main window is shown and focused."""
        answer = self._ask("start")
        if not answer.startswith("started "):
            raise RuntimeError(f"the game did not start: {answer}")
        self.pid = int(answer.split()[1])

    def running(self):
        try:
            with open(f"/proc/{self.pid}/stat") as stat:
                state = stat.read().rsplit(")", 1)[1].split()[0]
        except FileNotFoundError:
            return False
        return state not in ("Z", "X")

    def ended(self):
        """How the game ended on its own, e.g. 'exit code 0'; 'still running' after half a minute."""
        return self._ask("ended")
