"""A screen reader's part in the soak: listens on the accessibility bus.

Registering for events starts the bus (a program's accessibility bridge only
joins a bus that already runs) and makes the game send its events, as it
does for a real screen reader; like one, it reads the name and role of each
event's source. Touches READY_FILE once it listens; on SIGTERM writes how
many events it saw to COUNT_FILE, ends the bus it started and ends.

    soak_listener.py READY_FILE COUNT_FILE
"""

import os
import signal
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402

EVENT_TYPES = [
    "focus:",
    "window:activate",
    "window:deactivate",
    "object:state-changed",
    "object:property-change",
    "object:children-changed",
    "object:text-changed",
]


def bus_launcher_pid():
    """The process the session bus started for the accessibility bus, or None."""
    try:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "GetConnectionUnixProcessID", GLib.Variant("(s)", ("org.a11y.Bus",)),
                                  GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE, 2000, None)
        return reply.unpack()[0]
    except GLib.Error:
        return None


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

    launcher = bus_launcher_pid()

    def stop(*_):
        try:
            with open(count_file, "w") as out:
                out.write(f"{seen}\n")
        finally:  # ends even when the soak's folder is already gone
            # The bus outlives its session when the session is ended early.
            if launcher:
                os.kill(launcher, signal.SIGTERM)
            Atspi.event_quit()

    signal.signal(signal.SIGTERM, stop)
    # Python runs the handler only between callbacks; wake it now and then.
    GLib.timeout_add(200, lambda: True)
    open(ready_file, "w").close()
    Atspi.event_main()


if __name__ == "__main__":
    main()
