"""A screen reader's part in the soak: listens on the accessibility bus.

Registering for events starts the bus (a program's accessibility bridge only
joins a bus that already runs) and makes the game send its events, as it
does for a real screen reader; like one, it reads the name and role of each
event's source. Touches READY_FILE once it listens; on SIGTERM writes how
many events it saw to COUNT_FILE and ends.

    soak_listener.py READY_FILE COUNT_FILE
"""

import signal
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

EVENT_TYPES = [
    "focus:",
    "window:activate",
    "window:deactivate",
    "object:state-changed",
    "object:property-change",
    "object:children-changed",
    "object:text-changed",
]


def main():
    ready_file, count_file = sys.argv[1:3]
    warnings.simplefilter("ignore")
    seen = 0

    def on_event(event):
        nonlocal seen
        seen += 1
        try:
            event.source.get_name()
            event.source.get_role_name()
        except GLib.Error:
            pass  # a source gone by the time it is read, e.g. a closed dialog

    listener = Atspi.EventListener.new(on_event)
    for event_type in EVENT_TYPES:
        listener.register(event_type)

    def stop(*_):
        with open(count_file, "w") as out:
            out.write(f"{seen}\n")
        Atspi.event_quit()

    signal.signal(signal.SIGTERM, stop)
    # Python runs the handler only between callbacks; wake it now and then.
    GLib.timeout_add(200, lambda: True)
    open(ready_file, "w").close()
    Atspi.event_main()


if __name__ == "__main__":
    main()
