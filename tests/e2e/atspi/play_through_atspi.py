#!/usr/bin/env python3
"""Plays the game as a screen reader's user would, through AT-SPI alone.

    e2e_game_for_client PROGRAM play_through_atspi.py TRANSCRIPT

It has the program started with accessibility on, opens a new game from the menu
by the items' actions, learns each round's tiles from the events the tiles
send as they light, answers them with the tiles' press action, and sees the
next round begin. After two rounds a wrong tile ends the game; the result's
summary must reach it with the dialog, and the focus must move to the default
button once the lock ends. Last, the About box's link must be reachable by
Tab and open its page by Enter and by its press action.

TRANSCRIPT receives the accessible tree as the client first saw it and the
events of the first round. Run inside an X session, on a D-Bus session bus
of its own (atspi-session.sh); the exit code is 0 only if every check held.
"""

import os
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "program"))
from game_for_client import Game  # noqa: E402

# Debian 12's bindings flag the action calls as deprecated but have no others.
warnings.filterwarnings("ignore", category=DeprecationWarning, module=__name__)

# Generous: on a loaded two-core machine a start or a dialog may take long.
# Nothing waits a fixed time; every wait ends as soon as what it waits for
# is there.
START_TIMEOUT = 60
STEP_TIMEOUT = 30
# The result keeps its buttons locked for three seconds.
UNLOCK_TIMEOUT = 3 + STEP_TIMEOUT

WATCH = "Смотрите"
YOUR_TURN = "Ваш ход"
ROUND_LENGTHS = (2, 3)  # the easy difficulty's first two rounds
TILES = ("Синий", "Зелёный", "Салатовый", "Янтарный", "Оранжевый", "Фиолетовый")

EVENT_TYPES = (
    "object:state-changed:checked",
    "object:state-changed:focused",
    "object:property-change:accessible-description",
    "window:activate",
)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def states_of(accessible):
    return sorted(s.value_nick for s in accessible.get_state_set().get_states())


def action_names(accessible):
    if "Action" not in accessible.get_interfaces():
        return []
    return [Atspi.Action.get_action_name(accessible, i) for i in range(Atspi.Action.get_n_actions(accessible))]


def do_action(accessible, name):
    names = action_names(accessible)
    check(name in names, f"{describe(accessible)} has no '{name}' action, only {names}")
    Atspi.Action.do_action(accessible, names.index(name))


def describe(accessible):
    try:
        return f"{accessible.get_role_name()} '{accessible.get_name()}'"
    except GLib.Error as error:
        return f"(gone: {error.message})"


def children(accessible):
    return [c for c in (accessible.get_child_at_index(i) for i in range(accessible.get_child_count())) if c]


def find(accessible, predicate):
    if predicate(accessible):
        return accessible
    for child in children(accessible):
        found = find(child, predicate)
        if found:
            return found
    return None


def read_out(accessible):
    """All a screen reader could speak of it: name, description and text."""
    text = (accessible.get_name() or "") + (accessible.get_description() or "")
    if "Text" in accessible.get_interfaces():
        text += Atspi.Text.get_text(accessible, 0, -1)
    return text


def tree_lines(accessible, depth=0):
    description = accessible.get_description()
    line = "  " * depth + describe(accessible)
    if description:
        line += f" description='{description}'"
    line += f" states={states_of(accessible)}"
    actions = action_names(accessible)
    if actions:
        line += f" actions={actions}"
    lines = [line]
    for child in children(accessible):
        lines += tree_lines(child, depth + 1)
    return lines


class Event:
    """One event as it arrived, with what the client read of its source then."""

    def __init__(self, atspi_event, started):
        self.time = time.monotonic() - started
        self.type = atspi_event.type
        self.source = atspi_event.source
        self.detail1 = atspi_event.detail1
        self.role = self.source.get_role_name()
        self.name = self.source.get_name()
        # Read now: by the time the client looks again it may have changed.
        self.description = (
            self.source.get_description() if self.type.endswith("accessible-description") else None
        )

    def __str__(self):
        text = f"{self.time:8.3f} s  {self.type:48} {self.role} '{self.name}'"
        if self.type.startswith("object:state-changed"):
            text += f" -> {self.detail1}"
        if self.description is not None:
            text += f" description='{self.description}'"
        return text


class Note:
    """What the client did, kept in order with the events for the transcript."""

    type = "client"
    source = None
    detail1 = 0

    def __init__(self, text, started):
        self.time = time.monotonic() - started
        self.text = text

    def __str__(self):
        return f"{self.time:8.3f} s  client: {self.text}"


class Client:
    def __init__(self):
        self.started = time.monotonic()
        self.events = []
        self.listener = Atspi.EventListener.new(self._record)
        for event_type in EVENT_TYPES:
            self.listener.register(event_type)
        self.game = Game()
        try:
            self.game.start()
        except RuntimeError as error:
            raise Failure(str(error))
        self.app = None
        self.result_tree = []

    def _record(self, atspi_event):
        try:
            if atspi_event.source.get_application() == self.app or self.app is None:
                self.events.append(Event(atspi_event, self.started))
        except GLib.Error:
            pass  # a source gone by the time it is read, e.g. a closed menu

    def note(self, text):
        self.events.append(Note(text, self.started))

    def pump_until(self, predicate, timeout, what):
        """Handles events until predicate() holds; fails after timeout seconds."""
        deadline = time.monotonic() + timeout
        context = GLib.MainContext.default()
        while True:
            result = predicate()
            if result:
                return result
            if not self.game.running():
                raise Failure(f"the program ended ({self.game.ended()}) waiting for {what}")
            if time.monotonic() > deadline:
                raise Failure(f"no {what} within {timeout} s")
            # Wakes at least every 50 ms to look at the clock and the program.
            GLib.timeout_add(50, lambda: False)
            context.iteration(True)

    def events_since(self, index, event_type=None):
        return [e for e in self.events[index:] if event_type is None or e.type == event_type]

    def find_window(self, role, name):
        def showing_window():
            for window in children(self.app):
                if window.get_role_name() == role and name in (window.get_name() or ""):
                    if Atspi.StateType.SHOWING in window.get_state_set().get_states():
                        return window
            return None

        return self.pump_until(showing_window, STEP_TIMEOUT, f"{role} '{name}' showing")

    def connect(self):
        desktop = Atspi.get_desktop(0)

        def game_frame():
            for app in children(desktop):
                if app.get_process_id() != self.game.pid:
                    continue
                self.app = app
                for window in children(app):
                    if window.get_name() == "Ostrel II" and Atspi.StateType.SHOWING in window.get_state_set().get_states():
                        return window
            return None

        return self.pump_until(game_frame, START_TIMEOUT, "main window of the program on the accessibility bus")

def menu_command(client, name):
    item = find(client.app, lambda a: a.get_role_name() == "menu item" and a.get_name() == name)
    check(item is not None, f"no menu item '{name}'")
    do_action(item, "Press")


def board_of(frame):
    board = find(frame, lambda a: a.get_name() == "Игровое поле")
    check(board is not None, "no board named 'Игровое поле' in the main window")
    tiles = [t for t in children(board) if t.get_role_name() == "push button"]
    check([t.get_name() for t in tiles] == list(TILES), f"the board's buttons are {[t.get_name() for t in tiles]}")
    return board, tiles


def start_easy_game(client):
    menu_command(client, "Начать новую игру")
    dialog = client.find_window("dialog", "Новая игра")
    easy = find(dialog, lambda a: a.get_role_name() == "radio button" and a.get_name().startswith("Лёгкий"))
    check(easy is not None, "no 'Лёгкий' choice in the New game dialog")
    if Atspi.StateType.CHECKED not in easy.get_state_set().get_states():
        do_action(easy, "Toggle")
    start = find(dialog, lambda a: a.get_role_name() == "push button" and a.get_name() == "Старт")
    check(start is not None, "no 'Старт' button in the New game dialog")
    do_action(start, "Press")


def board_announcements(client, board, since):
    return [e for e in client.events_since(since, "object:property-change:accessible-description") if e.source == board]


def play_round(client, board, tiles, length, since):
    """Waits for the show and the player's turn after event `since`, answers.

    Returns the index of the round's first event and the tiles shown."""
    announcements = client.pump_until(
        lambda: (lambda found: found if len(found) >= 2 else None)(board_announcements(client, board, since)),
        STEP_TIMEOUT + length * 2,
        f"show of {length} tiles and then the player's turn",
    )
    watch, turn = announcements[0], announcements[1]
    check(watch.description == WATCH, f"the show began with the board described as '{watch.description}'")
    # The turn waits for the player, so the board must still say so.
    check(board.get_description() == YOUR_TURN, f"in the player's turn the board says '{board.get_description()}'")
    first = client.events.index(watch)
    last = client.events.index(turn)
    shown = []
    lit = None
    for event in client.events[first:last]:
        if event.type != "object:state-changed:checked" or event.source not in tiles:
            continue
        if event.detail1:
            check(lit is None, f"'{event.name}' lit while '{lit}' was still lit")
            lit = event.name
            shown.append(event.name)
        else:
            check(lit == event.name, f"'{event.name}' went dark while '{lit}' was the lit one")
            lit = None
    check(lit is None, f"'{lit}' was still lit when the player's turn began")
    check(len(shown) == length, f"round of {length} showed {shown}")
    for name in shown:
        client.note(f"Press on '{name}'")
        do_action(tiles[TILES.index(name)], "Press")
    return first, shown


def check_result(client, wrong_from):
    dialog = client.find_window("dialog", "Результат игры")
    client.result_tree = tree_lines(dialog)
    summary = dialog.get_description()
    check(
        summary == f"Результат: {len(ROUND_LENGTHS)}.\nУровень сложности: Лёгкий.",
        f"the result dialog's description is '{summary}'",
    )
    restart = find(dialog, lambda a: a.get_role_name() == "push button" and a.get_name() == "Попробовать ещё")
    check(restart is not None, "no 'Попробовать ещё' button in the result")

    def focus_on_restart():
        for event in client.events_since(wrong_from, "object:state-changed:focused"):
            if event.detail1 and event.source == restart:
                return event
        return None

    client.pump_until(focus_on_restart, UNLOCK_TIMEOUT, "focus on 'Попробовать ещё' once the lock ended")
    check("sensitive" in states_of(restart), f"the focused restart button is {states_of(restart)}")
    # Before that, the focus never left for a window that was not showing.
    for event in client.events_since(wrong_from, "object:state-changed:focused"):
        if event.detail1 and event.source != restart:
            window = event.source
            while window.get_parent() and window.get_parent().get_role_name() != "application":
                window = window.get_parent()
            check(
                window == dialog or window.get_name() == "Ostrel II",
                f"focus went to {event.role} '{event.name}' in {describe(window)} while the result was up",
            )
    ok = find(dialog, lambda a: a.get_role_name() == "push button" and a.get_name() == "OK")
    since = len(client.events)
    do_action(ok, "Press")
    # The main window gets the keyboard back once the result has gone; a
    # window opened before that, as a quick client on a busy machine may,
    # loses it to the main window a moment later.
    client.pump_until(
        lambda: any(e.role == "frame" and e.name == "Ostrel II" for e in client.events_since(since, "window:activate")),
        STEP_TIMEOUT,
        "the main window active again after the result",
    )


def check_about(client):
    opened_file = os.environ["OSTREL_OPENED_URLS"]

    def opened():
        try:
            with open(opened_file, encoding="utf-8") as f:
                return f.read().split()
        except FileNotFoundError:
            return []

    menu_command(client, "О программе")
    about = client.find_window("dialog", "О программе")
    link = find(about, lambda a: a.get_role_name() == "link")
    check(link is not None, "no link in the About box")
    check("focusable" in states_of(link), f"the link is {states_of(link)}")
    memo = find(about, lambda a: a.get_name() == "Узор из двоичных цифр")
    check(memo is not None, "the decorative text is not named 'Узор из двоичных цифр'")
    check(memo.get_child_count() == 0 and "Text" not in memo.get_interfaces(),
          f"the decorative text still offers {memo.get_child_count()} children and {memo.get_interfaces()}")
    check(find(about, lambda a: "0101" in read_out(a)) is None, "the About box still reads out its digits")

    # Keys go where the window manager has put the keyboard: to the box
    # only once it is active and its OK button has the focus.
    ok = find(about, lambda a: a.get_role_name() == "push button" and a.get_name() == "OK")
    check(ok is not None, "no OK button in the About box")
    client.pump_until(
        lambda: Atspi.StateType.FOCUSED in ok.get_state_set().get_states(), STEP_TIMEOUT, "focus on the About box's OK"
    )
    since = len(client.events)
    press_key(KEY_TAB)
    client.pump_until(
        lambda: any(e.detail1 and e.source == link for e in client.events_since(since, "object:state-changed:focused")),
        STEP_TIMEOUT,
        "focus on the link after Tab",
    )
    press_key(KEY_RETURN)
    client.pump_until(lambda: len(opened()) == 1, STEP_TIMEOUT, "the home page opened by Enter on the link")
    do_action(link, "Press")
    client.pump_until(lambda: len(opened()) == 2, STEP_TIMEOUT, "the home page opened by the link's press action")
    urls = opened()
    check(urls[0] == urls[1] and urls[0].startswith(("http://", "https://")), f"the link opened {urls}")
    do_action(ok, "Press")
    return urls[0]


# X keysyms, typed through AT-SPI's own keyboard synthesis.
KEY_TAB = 0xFF09
KEY_RETURN = 0xFF0D


def press_key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)


def play(transcript):
    client = Client()
    report = []
    try:
        frame = client.connect()
        check(frame.get_role_name() == "frame", f"the main window is a {frame.get_role_name()}, not a frame")
        board, tiles = board_of(frame)
        report += ["Accessible tree of the program at start:", *tree_lines(client.app), ""]

        start_easy_game(client)
        since = len(client.events)
        rounds = []
        for length in ROUND_LENGTHS:
            first, shown = play_round(client, board, tiles, length, since)
            rounds.append((first, shown))
            since = client.events.index(board_announcements(client, board, first)[1]) + 1
            print(f"round of {length} answered: {', '.join(shown)}", flush=True)

        # The answer of the last round starts the next one, shown like the others.
        announcements = client.pump_until(
            lambda: (lambda found: found if len(found) >= 2 else None)(board_announcements(client, board, since)),
            STEP_TIMEOUT + 10,
            "the third round's show and turn",
        )
        check(announcements[0].description == WATCH, "the third round's show was not announced")
        first_shown = next(
            e.name for e in client.events_since(client.events.index(announcements[0]))
            if e.type == "object:state-changed:checked" and e.detail1 and e.source in tiles
        )
        round_one_end = client.events.index(board_announcements(client, board, rounds[1][0])[0])
        report += ["Events of the first round as the client received them:",
                   *(str(e) for e in client.events[rounds[0][0]:round_one_end + 1]), ""]

        wrong_from = len(client.events)
        wrong = next(t for t in tiles if t.get_name() != first_shown)
        do_action(wrong, "Press")
        check_result(client, wrong_from)
        report += ["The result as it opened:", *client.result_tree, ""]
        print("result read and focused", flush=True)

        url = check_about(client)
        print(f"About link opened {url}", flush=True)

        menu_command(client, "Выход")
        ended = client.game.ended()
        check(ended == "exit code 0", f"after Игра → Выход the program: {ended}")
    except Failure:
        # What the client last saw, to tell a slow machine from a fault.
        print("last events:", *(str(e) for e in client.events[-20:]), sep="\n  ", file=sys.stderr)
        raise
    finally:
        with open(transcript, "w", encoding="utf-8") as out:
            out.write("\n".join(report) + "\n")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        play(sys.argv[1])
    except (Failure, GLib.Error) as error:
        print(f"FAILED: {error}", file=sys.stderr)
        return 1
    print(f"passed; transcript in {sys.argv[1]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
