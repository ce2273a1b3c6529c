#!/usr/bin/python3
"""Plays the game as a blind player does: by keys, hearing only the screen reader.

    e2e_game_for_client PROGRAM play_by_ear.py SPEAK_TO_LOG TRANSCRIPT [laptop]

It starts a speech server whose only synthesiser writes each utterance to a
log (SPEAK_TO_LOG) and a private screen reader speaking through it, then has
the game started. Every decision is taken from what the screen reader said, every
action is a key typed on the X server: two rounds of the easy level are
answered from the colours heard, the third is begun and answered wrong; the
result must be heard once and the focus reaching "Попробовать ещё"; then one
round of the medium level is answered from the tiles named at the turn.
Help and About must be read out, and the menus reached by F10 and by their
letters.

With "laptop" the screen reader uses its laptop keyboard layout, and the
player plays the easy rounds and quits.

TRANSCRIPT receives the speech log with its time stamps. Run inside an X
session with a window manager, on a D-Bus session bus of its own
(orca-session.sh); the exit code is 0 only if every check held.
"""

import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "program"))
from game_for_client import Game  # noqa: E402

# Generous: on a loaded two-core machine the screen reader may take long to
# start and to speak. Nothing waits a fixed time; every wait ends as soon as
# what it waits for has been said.
START_TIMEOUT = 90
STEP_TIMEOUT = 40
# The result keeps its buttons locked for three seconds.
UNLOCK_TIMEOUT = 3 + STEP_TIMEOUT

WATCH = "Смотрите"
YOUR_TURN = "Ваш ход"
GAME_OVER = "Игра окончена"
# Each tile's colour and the key that answers it.
TILE_KEYS = {
    "Синий": "q",
    "Зелёный": "w",
    "Салатовый": "e",
    "Янтарный": "a",
    "Оранжевый": "s",
    "Фиолетовый": "d",
}
EASY_ROUNDS = (2, 3)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Utterance:
    def __init__(self, stamp, text):
        self.stamp = stamp
        self.text = text
        self.end = None  # when it would have been said in full; None if cut off

    def line(self, origin):
        """Its start in seconds since origin, how long it was said for, its text."""
        said = f"{self.end - self.stamp:5.2f} s" if self.end else "  cut  "
        return f"{self.stamp - origin:8.3f} s  {said}  {self.text}"


class SpeechLog:
    """What the screen reader has begun to say, in order."""

    def __init__(self, path, processes, game):
        self.path = path
        self.processes = processes
        self.game = game
        self.heard = []
        self._read = 0
        open(path, "w").close()

    def _update(self):
        with open(self.path, encoding="utf-8") as log:
            log.seek(self._read)
            for line in log.readlines():
                if not line.endswith("\n"):
                    break  # half written: read it whole next time
                self._read += len(line.encode("utf-8"))
                stamp, kind, text = line.rstrip("\n").split("\t", 2)
                if kind == "say":
                    self.heard.append(Utterance(float(stamp), text.strip()))
                elif self.heard and self.heard[-1].text == text.strip():
                    self.heard[-1].end = float(stamp)

    def mark(self):
        self._update()
        return len(self.heard)

    def since(self, mark):
        self._update()
        return self.heard[mark:]

    def wait(self, mark, predicate, timeout, what):
        """Waits until predicate(utterances since mark) returns a value.

        The timeout counts from the last thing heard, up to four times over:
        a long reading (the help takes over a minute of speech) goes on for
        as long as it is being said, however slowly a busy machine says it.
        """
        start = heard_at = time.monotonic()
        progress = None
        while True:
            heard = self.since(mark)
            found = predicate(heard)
            if found:
                return found
            now = time.monotonic()
            state = (len(heard), heard[-1].end if heard else None)
            if state != progress:
                progress, heard_at = state, now
            for name, process in self.processes.items():
                if process.poll() is not None:
                    raise Failure(f"the {name} ended (exit code {process.returncode}) waiting for {what}")
            if self.game.pid and not self.game.running():
                raise Failure(f"the game ended ({self.game.ended()}) waiting for {what}")
            if now > heard_at + timeout or now > start + 4 * timeout:
                said = " | ".join(u.text for u in heard) or "nothing"
                raise Failure(f"not heard in {now - start:.0f} s, {now - heard_at:.0f} s of them silent: "
                              f"{what}; heard since: {said}")
            time.sleep(0.05)

    def wait_for(self, mark, text, timeout=STEP_TIMEOUT, in_full=False):
        """The first utterance since mark that contains text; once said to its end if in_full."""
        def found(heard):
            at = next((i for i, u in enumerate(heard) if text in u.text), None)
            if at is None or not in_full:
                return None if at is None else heard[at]
            return (said_in_full(heard[at:at + 2]) or [None])[0] if heard[at].end is None else heard[at]

        return self.wait(mark, found, timeout, f"'{text}'" + (" said in full" if in_full else ""))


def said_in_full(utterances):
    """The utterances, once each has been said to its end; fails on one cut off."""
    for i, u in enumerate(utterances):
        if u.end is None:
            if i + 1 < len(utterances):
                raise Failure(f"'{u.text}' was cut off by '{utterances[i + 1].text}'")
            return None
    return utterances


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)


# The screen reader's keyboard layouts: its own numbers, and the keys it
# takes as its modifier in each.
LAYOUTS = {
    "desktop": {"keyboardLayout": 1, "orcaModifierKeys": ["Insert", "KP_Insert"]},
    "laptop": {"keyboardLayout": 2, "orcaModifierKeys": ["Caps_Lock", "Shift_Lock"]},
}


class Session:
    def __init__(self, speak_to_log, layout):
        self.layout = layout
        self.work = os.environ["OSTREL_ORCA_WORK"]
        self.processes = {}
        self.game = Game()
        self.speech = SpeechLog(os.path.join(self.work, "speech.log"), self.processes, self.game)
        self._start_speech_server(speak_to_log)
        self._start_screen_reader()
        try:
            self.game.start()
        except RuntimeError as error:
            raise Failure(str(error))

    def _start_speech_server(self, speak_to_log):
        config = os.path.join(self.work, "speechd")
        os.makedirs(os.path.join(config, "modules"))
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write('AddModule "log" "sd_generic" "log.conf"\nDefaultModule log\n'
                       # The module opens an audio output it never uses; libao's null one.
                       'AudioOutputMethod "libao"\n')
        with open(os.path.join(config, "modules", "log.conf"), "w") as conf:
            conf.write(f"GenericExecuteSynth \"{speak_to_log} {self.speech.path} \\'$DATA\\'\"\n"
                       'GenericLanguage "ru" "ru" "utf-8"\nGenericLanguage "en" "en" "utf-8"\n'
                       'AddVoice "ru" "MALE1" "ru"\nAddVoice "en" "MALE1" "en"\nDefaultVoice "ru"\n')
        socket = os.path.join(self.work, "speechd.sock")
        self.processes["speech server"] = subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
             "--communication-method", "unix_socket", "--socket-path", socket,
             "--pid-file", os.path.join(self.work, "speechd.pid"), "--log-dir", self.work],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + START_TIMEOUT
        while not os.path.exists(socket):
            check(self.processes["speech server"].poll() is None, "the speech server did not start")
            check(time.monotonic() < deadline, "the speech server opened no socket")
            time.sleep(0.05)
        os.environ["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"

    def _start_screen_reader(self):
        mark = self.speech.mark()
        prefs = os.path.join(self.work, "orca-prefs")
        os.makedirs(prefs)
        settings = LAYOUTS[self.layout]
        with open(os.path.join(prefs, "user-settings.conf"), "w") as conf:
            json.dump({"general": settings, "pronunciations": {}, "keybindings": {},
                       "profiles": {"default": {"profile": ["Default", "default"], **settings}}}, conf)
        launcher = os.path.join(os.path.dirname(os.path.abspath(__file__)), "private-orca.py")
        self.processes["screen reader"] = subprocess.Popen(
            ["/usr/bin/python3", launcher, "--user-prefs", prefs, "--disable", "braille",
             "--debug-file", os.path.join(self.work, "orca-debug.out"), "--debug"],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)
        self.speech.wait(mark, lambda heard: heard, START_TIMEOUT, "the screen reader's first words")

    def close(self):
        for process in reversed(list(self.processes.values())):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def heard_show(speech, mark, timeout):
    """Waits for a whole show and the turn after it: the utterances between."""

    def show(heard):
        texts = [u.text for u in heard]
        starts = [i for i, t in enumerate(texts) if t.startswith(WATCH)]
        if not starts:
            return None
        turns = [i for i, t in enumerate(texts) if i > starts[0] and t.startswith(YOUR_TURN)]
        if not turns:
            return None
        # A player answers what was heard: each word said to its end.
        return said_in_full(heard[starts[0]:turns[0] + 1])

    return speech.wait(mark, show, timeout, f"'{WATCH}' and then '{YOUR_TURN}', said in full")


def colours_of_turn(turn_text):
    """The colours said at the turn itself ("Ваш ход: Синий, Зелёный")."""
    rest = turn_text[len(YOUR_TURN):].strip(" :.")
    return [c.strip(" .") for c in rest.split(",")] if rest else []


def answer(speech, colours):
    """Types each colour's key and hears it echoed."""
    for colour in colours:
        check(colour in TILE_KEYS, f"heard '{colour}', which is no tile's colour")
        mark = speech.mark()
        key(TILE_KEYS[colour])
        speech.wait(mark, lambda heard: any(u.text == TILE_KEYS[colour] for u in heard), STEP_TIMEOUT,
                    f"the key '{TILE_KEYS[colour]}' echoed")


def choose_level(speech, level):
    """Opens the New game dialog by Ctrl+N and starts `level`, choosing it by ear."""
    mark = speech.mark()
    key("ctrl+n")
    speech.wait_for(mark, "Новая игра")
    for _ in range(3):
        # Orca says the radio button the focus is on; the arrows move it.
        spoken = speech.wait(mark, lambda heard: [u for u in heard if u.text.startswith(
            ("Лёгкий", "Средний", "Нереальный"))], STEP_TIMEOUT, "the focused difficulty")
        if spoken[-1].text.startswith(level):
            break
        mark = speech.mark()
        key("Down")
    else:
        raise Failure(f"the arrows never reached '{level}'")
    key("Return")


def play_easy(speech, transcript):
    choose_level(speech, "Лёгкий")
    mark = speech.mark()
    for length in EASY_ROUNDS:
        show = heard_show(speech, mark, STEP_TIMEOUT + 2 * length)
        colours = [u.text.strip(" .") for u in show[1:-1]]
        transcript.append(("easy round of %d" % length, show))
        check(show[-1].text.strip(" .") == YOUR_TURN, f"the turn was said as '{show[-1].text}'")
        check(len(colours) == length, f"a round of {length} was heard as {colours}")
        mark = speech.mark()
        answer(speech, colours)
        print(f"easy round of {length} answered by ear: {', '.join(colours)}", flush=True)

    # The third round is shown; its turn is answered wrong at once.
    show = heard_show(speech, mark, STEP_TIMEOUT + 8)
    first = show[1].text.strip(" .")
    wrong = next(k for c, k in TILE_KEYS.items() if c != first)
    mark = speech.mark()
    key(wrong)
    speech.wait_for(mark, GAME_OVER)
    summary = f"Результат: {len(EASY_ROUNDS)}"
    speech.wait_for(mark, summary, in_full=True)
    focus = speech.wait_for(mark, "Попробовать ещё", UNLOCK_TIMEOUT)
    heard = speech.since(mark)
    transcript.append(("wrong press and the result", heard))
    until_focus = heard[:heard.index(focus) + 1]
    check(sum(summary in u.text for u in until_focus) == 1,
          f"the result was not said exactly once: {[u.text for u in until_focus]}")
    check(sum("Лёгкий" in u.text for u in until_focus) == 1,
          f"the difficulty was not said exactly once: {[u.text for u in until_focus]}")
    print("result heard once, then the focus on 'Попробовать ещё'", flush=True)
    mark = speech.mark()
    key("Escape")
    speech.wait_for(mark, "Ostrel II")


def play_medium(speech, transcript):
    choose_level(speech, "Средний")
    mark = speech.mark()
    show = heard_show(speech, mark, STEP_TIMEOUT + 6)
    transcript.append(("medium round of 3", show))
    colours = colours_of_turn(show[-1].text)
    check(len(show) == 2, f"the medium show said more than '{WATCH}': {[u.text for u in show]}")
    check(len(colours) == 3, f"the medium turn named {colours}")
    mark = speech.mark()
    answer(speech, colours)
    # The next round's show shows that the answer counted.
    heard_show(speech, mark, STEP_TIMEOUT + 8)
    print(f"medium round answered by ear: {', '.join(colours)}", flush=True)


def read_help_and_about(speech):
    for letter, texts in (("Cyrillic_es", ("Запомните, в каком порядке", "Q W E", "до следующего запуска")),
                          ("Cyrillic_o", ("версия", "Домашняя страница"))):
        mark = speech.mark()
        key("alt+Cyrillic_pe")
        speech.wait_for(mark, "Справка")  # the menu's first item
        key(letter)
        for text in texts:
            speech.wait_for(mark, text, in_full=text == texts[-1])
        closing = speech.mark()
        key("Escape")
        # Heard to its end, as a listener would, before the next key: on a
        # busy machine the screen reader, still working through the window's
        # own events, skipped the menu's when they came in the same moment.
        speech.wait_for(closing, "Ostrel II", in_full=True)
        # A second reading would have begun at once, before Esc cut it off.
        heard = [u.text for u in speech.since(mark)]
        check(sum(texts[0] in t for t in heard) == 1, f"'{texts[0]}' was not said exactly once: {heard}")
    print("help and About read out", flush=True)


def quit_by_menu(session):
    speech = session.speech
    mark = speech.mark()
    key("F10")
    speech.wait_for(mark, "Игра")
    key("Cyrillic_ve")
    ended = session.game.ended()
    check(ended == "exit code 0", f"after F10 and В (Выход) the game: {ended}")


def play(speak_to_log, transcript_path, layout="desktop"):
    check(layout in LAYOUTS, f"no keyboard layout '{layout}'")
    session = Session(speak_to_log, layout)
    transcript = []
    try:
        speech = session.speech
        start = speech.wait(0, lambda heard: next((u for u in heard if u.text.endswith(" frame.")), None),
                            START_TIMEOUT, "the main window")
        check(start.text == "Ostrel II frame.", f"the main window was announced as '{start.text}'")
        check(all(not u.text.startswith(("dialog", "frame")) for u in speech.since(0)),
              f"a window without a name was announced: {[u.text for u in speech.since(0)]}")
        transcript.append(("start", speech.since(0)[:speech.since(0).index(start) + 1]))
        play_easy(speech, transcript)
        if layout == "desktop":
            play_medium(speech, transcript)
            read_help_and_about(speech)
        quit_by_menu(session)
    except Failure:
        heard = session.speech.since(0)
        origin = heard[0].stamp if heard else 0
        print("last heard:", *(u.line(origin) for u in heard[-25:]), sep="\n  ", file=sys.stderr)
        raise
    finally:
        session.close()
        everything = session.speech.since(0)
        origin = everything[0].stamp if everything else 0
        with open(transcript_path, "w", encoding="utf-8") as out:
            out.write("Start of each utterance since the screen reader's first words, how long it was said for\n"
                      "(or cut off by what came next), and what was said.\n")
            for title, heard in transcript + [("everything heard", everything)]:
                out.write(f"{title}:\n" + "".join(f"  {u.line(origin)}\n" for u in heard))


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    try:
        play(*sys.argv[1:])
    except Failure as error:
        print(f"FAILED: {error}", file=sys.stderr)
        return 1
    print(f"passed; speech log in {sys.argv[2]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
