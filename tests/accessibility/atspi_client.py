"""A small client of the accessibility bus, as a screen reader is one.

Starts the program with its accessibility on, records the events a screen
reader acts on, waits for them (never for a fixed time), walks the tree of
accessible objects and presses keys through the bus.
"""

import os
import subprocess
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# How long any one wait may take before the check fails: far more than any
# step needs, even in a sanitizer build on a busy machine.
WAIT_SECONDS = 30.0

# The events that move a screen reader to speak: a window becoming active, the
# focus arriving, and something starting or ceasing to show; and those it
# listens to as well, which the program sends only when someone listens and
# which, too many at once, make a screen reader drop the rest (Orca, past 50 or
# 100 waiting events, drops what does not come from the focus).
EVENT_TYPES = ("window:activate", "window:deactivate", "focus:", "object:state-changed:showing",
               "object:text-changed", "object:text-caret-moved", "object:text-selection-changed",
               "object:property-change")

KEYS = {"Tab": 0xFF09, "Return": 0xFF0D, "Left": 0xFF51, "Up": 0xFF52, "Right": 0xFF53,
        "Down": 0xFF54, "F4": 0xFFC1}
ALT = 1 << 3  # Mod1


class Failure(Exception):
    """A check that did not hold."""


def check(condition, message):
    if not condition:
        raise Failure(message)


class Event:
    """An event as it came, with what its source said at that moment."""

    def __init__(self, kind, detail, role, name, words):
        self.kind = kind
        self.detail = detail
        self.role = role
        self.name = name
        self.words = words  # a notification's text, read as the event came

    def __repr__(self):
        return "{}({}) {} {!r}".format(self.kind, self.detail, self.role, self.name)


def descendants(root):
    """root and everything under it, depth first."""
    found = [root]
    for index in range(root.get_child_count()):
        found.extend(descendants(root.get_child_at_index(index)))
    return found


def find(root, role, name):
    matches = [o for o in descendants(root) if o.get_role() == role and o.get_name() == name]
    check(len(matches) == 1, "one {} named {!r}, found {}".format(
        Atspi.role_get_name(role), name, len(matches)))
    return matches[0]


def text_of(accessible):
    return Atspi.Text.get_text(accessible, 0, -1)


def is_showing(accessible):
    return accessible.get_state_set().contains(Atspi.StateType.SHOWING)


def notification_words(notification):
    """What a screen reader reads for a notification: the labels in it."""
    return " ".join(o.get_name() for o in descendants(notification)[1:]
                    if o.get_role() == Atspi.Role.LABEL)


def press(accessible):
    """Carries out the control's Press action, as a screen reader's command does."""
    names = [Atspi.Action.get_action_name(accessible, i)
             for i in range(Atspi.Action.get_n_actions(accessible))]
    check("Press" in names, "{!r} can be pressed ({})".format(accessible.get_name(), names))
    check(Atspi.Action.do_action(accessible, names.index("Press")),
          "{!r} took the Press".format(accessible.get_name()))


class Session:
    """The program running with its accessibility on, and its events."""

    def __init__(self, program, name):
        self.events = []
        self._listener = Atspi.EventListener.new(self._record)
        for kind in EVENT_TYPES:
            self._listener.register(kind)
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = subprocess.Popen([program], env=environment)
        self.application = self.wait_for(lambda: self._application(name),
                                         "the program on the accessibility bus")

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait()

    def _application(self, name):
        desktop = Atspi.get_desktop(0)
        for index in range(desktop.get_child_count()):
            child = desktop.get_child_at_index(index)
            if child is not None and child.get_name() == name:
                return child
        return None

    def _record(self, event):
        try:
            source = event.source
            role = source.get_role()
            name = source.get_name()
            words = None
            if role == Atspi.Role.NOTIFICATION and event.detail1:
                words = notification_words(source)
        except GLib.Error:  # gone already, as a closed box is
            role, name, words = None, None, None
        self.events.append(Event(event.type, event.detail1, role, name, words))

    def mark(self):
        """Where the events that follow will start."""
        return len(self.events)

    def wait_for(self, found, what):
        """Lets events come until found() returns something, and returns it."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            while context.pending():
                context.iteration(False)
            result = found()
            if result:
                return result
            status = self.process.poll()
            check(status is None, "the program ended ({}) while waiting for {}".format(
                status, what))
            check(time.monotonic() < deadline, "no {} within {} s; events: {}".format(
                what, WAIT_SECONDS, self.events[-12:]))
            context.iteration(False) or time.sleep(0.005)

    def wait_event(self, since, matches, what):
        """The first event since the mark for which matches(event) holds."""
        def first():
            return next((e for e in self.events[since:] if matches(e)), None)
        return self.wait_for(first, what)

    def events_since(self, since, matches):
        return [e for e in self.events[since:] if matches(e)]

    def key(self, name, modifiers=0):
        """Presses and releases a key, as the keyboard would, into the active window."""
        if modifiers:
            Atspi.generate_keyboard_event(modifiers, None, Atspi.KeySynthType.LOCKMODIFIERS)
        Atspi.generate_keyboard_event(KEYS[name], None, Atspi.KeySynthType.SYM)
        if modifiers:
            Atspi.generate_keyboard_event(modifiers, None, Atspi.KeySynthType.UNLOCKMODIFIERS)

    def wait_exit(self, what):
        """The program's exit status, once it has ended."""
        deadline = time.monotonic() + WAIT_SECONDS
        while self.process.poll() is None:
            check(time.monotonic() < deadline, "the program did not end after " + what)
            time.sleep(0.01)
        return self.process.returncode
