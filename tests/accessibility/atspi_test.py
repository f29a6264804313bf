"""The program as a screen reader meets it, read and driven through AT-SPI.

Run by atspi_test.sh, which gives it a virtual screen, a window manager and
buses of its own:

    atspi_test.py PROGRAM

Checks the names, roles, texts and descriptions of the controls; Generate and
Order pressed through the Action interface, the drawn numbers set through
EditableText and the board read back through Text; the focus moving with Tab,
Enter and the arrow keys; what a screen reader is told after each command; the
error box; the About window.
"""

import sys
import time

from atspi_client import (ALT, Atspi, Failure, Session, check, descendants, find, is_showing,
                          press, text_of)

TITLE = "Тиволан для Супер Лото ®"
GENERATE = "Згенерувати комбінації"
ORDER = "Впорядкувати випавшу комбінацію"
ABOUT_ITEM = "Про програму ..."
ABOUT_CAPTION = "Про Програму ..."
HEADINGS = {"Авто комбінації", "К-ть попадань", "Випавша комбінація"}


def cell(row, column):  # both from 1
    return "Ряд {}, число {}".format(row, column)


def hit(row):
    return "Попадання, ряд {}".format(row)


def drawn(column):
    return "Випавше число {}".format(column)


def is_announcement(event):
    return (event.kind == "object:state-changed:showing" and event.detail == 1
            and event.role == Atspi.Role.NOTIFICATION)


def focus_on(name):
    return lambda event: event.kind == "focus:" and event.name == name


def generate_words(rows, hits):
    """What is told after Generate: hits None when they were not counted."""
    words = ["Нові комбінації."]
    if hits:
        words.append("Найбільше попадань {}.".format(max(int(h) for h in hits)))
    else:
        words.append("Попадання не пораховано, випавша комбінація неповна.")
    for number, row in enumerate(rows, 1):
        line = "Ряд {}, числа {}".format(number, ", ".join(row))
        if hits:
            line += ", попадань {}".format(hits[number - 1])
        words.append(line + ".")
    return " ".join(words)


class Program:
    """The running program's controls, found once."""

    def __init__(self, session):
        self.session = session
        activated = session.wait_event(
            0, lambda e: e.kind == "window:activate" and e.role == Atspi.Role.FRAME,
            "the main window's activation")
        check(activated.name == TITLE, "the main window is announced as {!r}".format(TITLE))
        self.frame = find(session.application, Atspi.Role.FRAME, TITLE)
        objects = descendants(self.frame)
        self.fields = {o.get_name(): o for o in objects if o.get_role() == Atspi.Role.TEXT}
        self.generate = find(self.frame, Atspi.Role.PUSH_BUTTON, GENERATE)
        self.order = find(self.frame, Atspi.Role.PUSH_BUTTON, ORDER)
        self.about = find(self.frame, Atspi.Role.MENU_ITEM, ABOUT_ITEM)

    def texts(self, names):
        return [text_of(self.fields[name]) for name in names]

    def rows(self):
        return [self.texts([cell(r, c) for c in range(1, 7)]) for r in range(1, 11)]

    def hits(self):
        return self.texts([hit(r) for r in range(1, 11)])

    def drawn(self):
        return self.texts([drawn(c) for c in range(1, 7)])

    def set_drawn(self, texts):
        for column, text in enumerate(texts, 1):
            field = self.fields[drawn(column)]
            check(Atspi.EditableText.set_text_contents(field, text), "{} takes a text".format(
                drawn(column)))
            check(text_of(field) == text, "{} reads {!r}".format(drawn(column), text))

    def command(self, button, what):
        """Presses the button and returns what the screen reader is told."""
        since = self.session.mark()
        press(button)
        return self.session.wait_event(since, is_announcement, "announcement after " + what)

    def key(self, key, focused, what):
        """Presses a key and waits for the focus to arrive where it should."""
        since = self.session.mark()
        self.session.key(key)
        event = self.session.wait_event(since, lambda e: e.kind == "focus:", "focus after " + what)
        check(event.name == focused, "{} moves the focus to {!r}, not {!r}".format(
            what, focused, event.name))

    def edge(self, key, then, focused):
        """Presses a key that must not move the focus, then one that must."""
        since = self.session.mark()
        self.session.key(key)
        self.session.key(then)
        event = self.session.wait_event(since, lambda e: e.kind == "focus:", "focus")
        check(event.name == focused, "{} at an edge stays: then {} reaches {!r}, not {!r}".format(
            key, then, focused, event.name))


def check_controls(program):
    session = program.session
    session.wait_event(0, focus_on(drawn(1)), "the focus in the first drawn field at start")
    expected = ([cell(r, c) for r in range(1, 11) for c in range(1, 7)]
                + [hit(r) for r in range(1, 11)] + [drawn(c) for c in range(1, 7)])
    objects = descendants(program.frame)
    names = [o.get_name() for o in objects if o.get_role() == Atspi.Role.TEXT]
    check(sorted(names) == sorted(expected), "the 76 fields, each once, by name: {}".format(names))
    for name, field in program.fields.items():
        first_column = name.startswith("Ряд") and name.endswith(", число 1")
        check(text_of(field) == (" -" if first_column else "-"), "{} starts empty".format(name))
    buttons = {o.get_name() for o in objects if o.get_role() == Atspi.Role.PUSH_BUTTON}
    check(buttons == {GENERATE, ORDER}, "the two picture buttons by name: {}".format(buttons))
    labels = {o.get_name() for o in objects if o.get_role() == Atspi.Role.LABEL}
    check(HEADINGS <= labels, "the headings by their words: {}".format(labels))
    check(not any("--" in label for label in labels), "no ruler is read: {}".format(labels))
    notifications = [o for o in objects if o.get_role() == Atspi.Role.NOTIFICATION]
    check(len(notifications) == 1, "one notification")
    check(notifications[0].get_parent().get_role() == Atspi.Role.STATUS_BAR,
          "the notification is in the status bar, where its words are read though hidden")
    check(not is_showing(notifications[0]), "the notification shows nothing on the screen")
    print("ok: names, roles and texts of the main window's controls", flush=True)


def check_descriptions(root):
    for accessible in descendants(root):
        name, description = accessible.get_name(), accessible.get_description()
        check(not description or description != name,
              "{} {!r} has no description that repeats its name".format(
                  accessible.get_role_name(), name))


def check_tab_order(program):
    for name in [drawn(c) for c in range(2, 7)] + [ORDER, GENERATE, drawn(1)]:
        program.key("Tab", name, "Tab")
    print("ok: Tab walks the drawn fields and the buttons", flush=True)


def check_generate(program):
    since = program.session.mark()
    told = program.command(program.generate, "Generate")
    # 70 fields were rewritten; a screen reader gets the announcement, not a
    # flood of text events in which it would be lost.
    sent = program.session.events_since(since, lambda e: e is not told)
    check(len(sent) <= 10, "Generate sends few events besides its announcement: {}".format(sent))
    rows = program.rows()
    for row in rows:
        numbers = [int(text) for text in row]
        check([str(n) for n in numbers] == row, "plain numbers: {}".format(row))
        check(all(1 <= n <= 54 for n in numbers), "numbers from 1 to 54: {}".format(row))
        check(numbers == sorted(set(numbers)), "six different numbers, sorted: {}".format(row))
    check(program.hits() == ["-"] * 10, "no hits counted without a drawn combination")
    check(told.words == generate_words(rows, None), "told after Generate: {!r}".format(told.words))
    print("ok: Generate through Action fills the grid, and the screen reader is told", flush=True)
    return rows


def check_arrow_walk(program, rows):
    walk = [("Up", cell(10, 1))]
    walk += [("Right", cell(10, c)) for c in range(2, 7)] + [("Right", hit(10))]
    walk += [("Up", hit(r)) for r in range(9, 0, -1)] + [("Left", cell(1, 6))]
    walk += [("Down", cell(r, 6)) for r in range(2, 11)] + [("Down", drawn(6))]
    for key, name in walk:
        program.key(key, name, key)
        if name.startswith("Ряд"):
            row, column = (int(part.split()[-1]) for part in name.split(","))
            check(text_of(program.fields[name]) == rows[row - 1][column - 1],
                  "{} reads its number".format(name))
    # At an edge an arrow does nothing: the first focus event after it comes
    # from the next key, which starts from the same field.
    program.edge("Down", "Up", cell(10, 6))
    program.key("Right", hit(10), "Right")
    program.edge("Right", "Up", hit(9))
    for column in range(6, 0, -1):
        program.key("Left", cell(9, column), "Left")
    program.edge("Left", "Down", cell(10, 1))
    program.key("Down", drawn(1), "Down")
    print("ok: the arrows walk the grid, the hit column and the drawn row", flush=True)


def check_hits(program):
    program.set_drawn(["7", "3", "12", "54", "1", "30"])
    drawn_numbers = {7, 3, 12, 54, 1, 30}
    # Mostly at once: a draw without a single hit in ten rows is rare.
    for _ in range(10):
        told = program.command(program.generate, "Generate")
        rows, hits = program.rows(), program.hits()
        for row, count in zip(rows, hits):
            expected = len(drawn_numbers & {int(text) for text in row})
            check(count == str(expected), "{} hits in {}, not {}".format(expected, row, count))
        check(told.words == generate_words(rows, hits), "told: {!r}".format(told.words))
        if any(count != "0" for count in hits):
            break
    else:
        raise Failure("some row hits the drawn numbers in ten draws")
    print("ok: drawn numbers set through EditableText are counted and told", flush=True)


def check_order(program):
    ordered = "Випавша комбінація за зростанням 1, 3, 7, 12, 30, 54."
    for press_number in (1, 2):  # the second time the same words, told again
        told = program.command(program.order, "Order")
        check(program.drawn() == ["1", "3", "7", "12", "30", "54"], "Order sorts the drawn")
        check(told.words == ordered, "told after Order #{}: {!r}".format(press_number, told.words))
    program.set_drawn(["1", "3", "-", "12", "30", "7"])
    told = program.command(program.order, "Order")
    check(program.drawn() == ["1", "3", "-", "12", "30", "7"], "incomplete: left as it was")
    check(told.words == "Випавша комбінація неповна, її не впорядковано.",
          "told after Order of an incomplete combination: {!r}".format(told.words))
    print("ok: Order through Action sorts the drawn numbers, and it is told", flush=True)


def check_keyboard_command(program):
    program.set_drawn(["1", "3", "7", "12", "30", "54"])
    # Enter walks on from value1, where the arrows left the focus.
    for name in [drawn(c) for c in range(2, 7)] + [ORDER]:
        program.key("Return", name, "Enter")
    program.key("Tab", GENERATE, "Tab")
    since = program.session.mark()
    program.session.key("Return")
    told = program.session.wait_event(since, is_announcement, "announcement after Enter")
    check(told.words == generate_words(program.rows(), program.hits()), "told after Enter")
    print("ok: Enter walks the drawn fields; on the focused Generate button, it is told",
          flush=True)


def check_error(program):
    session = program.session
    program.set_drawn(["1", "3", "7", "12", "30", "x"])
    since = session.mark()
    press(program.generate)
    activated = session.wait_event(
        since, lambda e: e.kind == "window:activate" and e.role == Atspi.Role.ALERT,
        "the error box's activation")
    check(activated.name == TITLE, "the error box is announced with the program's title")
    focused = session.wait_event(since, lambda e: e.kind == "focus:", "the focus in the box")
    check(focused.role == Atspi.Role.PUSH_BUTTON and focused.name not in (GENERATE, ORDER),
          "the box's button has the focus, not {!r}".format(focused.name))
    boxes = [o for o in descendants(session.application)
             if o.get_role() == Atspi.Role.ALERT and is_showing(o)]
    check(len(boxes) == 1, "one error box")
    message = "'x' is not a valid integer value."
    check(any(o.get_name() == message for o in descendants(boxes[0])),
          "the box reads {!r}".format(message))
    button = [o for o in descendants(boxes[0]) if o.get_role() == Atspi.Role.PUSH_BUTTON]
    closing = session.mark()
    press(button[0])
    session.wait_event(closing, lambda e: e.kind == "window:activate" and e.name == TITLE
                       and e.role == Atspi.Role.FRAME, "the main window active again")
    session.wait_event(closing, focus_on(GENERATE), "the focus back on Generate")
    check(not session.events_since(since, is_announcement), "an error is told by its box alone")
    program.set_drawn(["1", "3", "7", "12", "30", "54"])
    print("ok: a conversion error shows its box, read as an alert", flush=True)


def check_about(program):
    session = program.session
    since = session.mark()
    press(program.about)
    activated = session.wait_event(
        since, lambda e: e.kind == "window:activate" and e.role == Atspi.Role.DIALOG,
        "the About window's activation")
    check(activated.name == ABOUT_CAPTION, "the About window is announced with its caption")
    session.wait_event(since, lambda e: e.kind == "focus:" and e.name == "ОК"
                       and e.role == Atspi.Role.PUSH_BUTTON, "the focus on ОК")
    dialog = find(session.application, Atspi.Role.DIALOG, ABOUT_CAPTION)
    find(dialog, Atspi.Role.IMAGE, "Малюнок: золота зірка над лотерейними кулями та квитком")
    check_descriptions(dialog)
    since = session.mark()
    press(find(dialog, Atspi.Role.PUSH_BUTTON, "ОК"))
    session.wait_event(since, lambda e: e.kind == "window:activate" and e.role == Atspi.Role.FRAME,
                       "the main window active again")
    check(not is_showing(dialog), "ОК closes the About window")
    print("ok: the About window is a dialog with its caption, ОК focused, and ОК closes it",
          flush=True)


def check_closing(program):
    # Alt+F4 asks the window manager to close the active window: the main one.
    program.session.key("F4", ALT)
    status = program.session.wait_exit("Alt+F4 closed its window")
    check(status == 0, "the program ends cleanly when its window is closed, not with {}".format(
        status))
    print("ok: closing the main window ends the program", flush=True)


def main(path):
    started = time.monotonic()
    session = Session(path, "tyvolan")
    try:
        program = Program(session)
        check_controls(program)
        check_descriptions(program.frame)
        check_tab_order(program)
        rows = check_generate(program)
        check_arrow_walk(program, rows)
        check_hits(program)
        check_order(program)
        check_keyboard_command(program)
        check_error(program)
        check_about(program)
        check_closing(program)
    except Failure as failure:
        print("FAILED: {}".format(failure), flush=True)
        return 1
    finally:
        session.close()
    print("atspi: every check passed in {:.1f} s".format(time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
