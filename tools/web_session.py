#!/usr/bin/python3
"""A random session on the page (tools/web-session): the page served on
127.0.0.1 and driven in headless Chromium through the DevTools protocol's
real input (Input.dispatchMouseEvent, dispatchTouchEvent, dispatchKeyEvent,
insertText): taps and clicks, keys, pasted texts in any script, the About
window opened and closed, the error box answered with Enter, Escape or a
click, the screen changed between a phone's and a desktop's while running.
Every command's outcome is judged by the tests' own reading of the rules
(tests/web/session/page_rules.cpp, under Node.js), never by the core.

The seed comes first in what it prints, and the same EVENTS and SEED replay
the same events; the last line gives the JavaScript heap and the WebAssembly
memory at the start and at the end, and the run fails if either grew beyond
what the session's own work explains."""

import argparse
import json
import os
import random
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "web"))

import browser  # noqa: E402
import site_server  # noqa: E402

FIELDS = ["value%d" % c for c in range(1, 7)]
for _row in range(10):
    FIELDS += ["Edit%d" % (_row * 6 + c) for c in range(1, 7)] + ["hit%d" % (_row + 1)]
DRAWN = FIELDS[:6]

# Texts pasted into a drawn field: numbers in every form the rules read,
# what they refuse, and letters of other scripts, Cyrillic first.
PASTED = ["1", "54", "7", "0", "55", "-", " 9", "+3", "-1", "$1F", "x2A", "0x10", "0X", "12a",
          "один", "сім", "Ж", "ї", "Ⅻ", "٣", "７", "ß", "é", "中", "😀", "  ", "9 "]
TYPED = "0123456789-+$x "

# What the session's own work may leave on the JavaScript heap after a full
# collection: compiled code and the browser's caches settle within this; the
# page itself holds nothing that grows with the events (the browser's own
# undo history of the fields and its layout-shift entries are bounded).
# Besides, whatever a script the session runs in the page leaves there is
# measured at the start of each run, reading the page as after every event.
HEAP_SLACK = 2 * 1024 * 1024
CALIBRATION_READS = 300
# The core's memory never needs to grow: the board is 76 short texts.
WASM_SLACK = 0

SCREENS = {
    "phone": {"width": 360, "height": 800, "deviceScaleFactor": 3, "mobile": True},
    "desktop": {"width": 1280, "height": 900, "deviceScaleFactor": 1, "mobile": False},
}

# Keeps every WebAssembly memory the page makes, for the session to measure.
WATCH_MEMORY = """
globalThis.sessionMemories = [];
for (const name of ['instantiate', 'instantiateStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = async function (...args) {
        const result = await original.apply(this, args);
        for (const value of Object.values(result.instance?.exports ?? {})) {
            if (value instanceof WebAssembly.Memory) sessionMemories.push(value);
        }
        return result;
    };
}
"""

KEYS = {
    "Enter": {"key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13, "text": "\r"},
    "Escape": {"key": "Escape", "code": "Escape", "windowsVirtualKeyCode": 27},
    "Backspace": {"key": "Backspace", "code": "Backspace", "windowsVirtualKeyCode": 8},
    "Tab": {"key": "Tab", "code": "Tab", "windowsVirtualKeyCode": 9},
}


class Fault(Exception):
    pass


class Session:
    def __init__(self, driver, url, judge, rng):
        self.driver = driver
        self.url = url
        self.judge = judge
        self.rng = rng
        self.screen = "desktop"
        self.figures = {}
        self.scripts = 0  # run in the page by the driver

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def js(self, script, *arguments):
        """The script's value, its arguments as `arguments`. Evaluated by
        value through the protocol itself: the WebDriver's own scripts leave
        each result's text on the page's heap for good, which a session of
        thousands of events would measure as the page's."""
        return self.evaluate(
            "(function () {" + script + "}).apply(null, " + json.dumps(arguments) + ")")

    def settled(self, script="return null"):
        """The script's value once what the last input started has run
        (a command's outcome follows its click within a task)."""
        return self.evaluate(
            "new Promise((done) => setTimeout(() => requestAnimationFrame(() => setTimeout(() =>"
            "  done((() => {" + script + "})())))))")

    def evaluate(self, expression):
        self.scripts += 1
        reply = self.cdp("Runtime.evaluate", expression=expression, returnByValue=True,
                         awaitPromise=True)
        if "exceptionDetails" in reply:
            details = reply["exceptionDetails"]
            raise Fault("the session's script failed: "
                        + details.get("exception", {}).get("description", details.get("text", "")))
        return reply["result"].get("value")

    # --- the screen --------------------------------------------------------

    def set_screen(self, name):
        self.screen = name
        self.cdp("Emulation.setDeviceMetricsOverride", **SCREENS[name])
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=name == "phone", maxTouchPoints=5)

    # --- input -------------------------------------------------------------

    def point_of(self, element_id):
        return self.js(
            "const e = document.getElementById(arguments[0]);"
            "e.scrollIntoView({block: 'nearest', inline: 'nearest'});"
            "const b = e.getBoundingClientRect(), v = visualViewport;"
            "return [b.left + b.width / 2 - v.offsetLeft, b.top + b.height / 2 - v.offsetTop];",
            element_id)

    def press(self, element_id):
        x, y = self.point_of(element_id)
        if self.screen == "phone":
            for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
                self.cdp("Input.dispatchTouchEvent", type=kind, touchPoints=points)
        else:
            for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
                self.cdp("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                         clickCount=1)

    def key(self, name):
        key = KEYS[name]
        self.cdp("Input.dispatchKeyEvent", type="keyDown", **key)
        self.cdp("Input.dispatchKeyEvent", type="keyUp",
                 **{k: v for k, v in key.items() if k != "text"})

    def char(self, ch):
        self.cdp("Input.dispatchKeyEvent", type="keyDown", key=ch, text=ch)
        self.cdp("Input.dispatchKeyEvent", type="keyUp", key=ch)

    # --- reading -----------------------------------------------------------

    def texts(self):
        return self.js("return arguments[0].map(id => document.getElementById(id).value)", FIELDS)

    def state(self):
        return self.settled(
            "const box = document.getElementById('ErrorBox');"
            "return [arguments_fields.map(id => document.getElementById(id).value),"
            "  box.open, document.getElementById('ErrorBox-text').textContent,"
            "  document.getElementById('Form3').open, document.activeElement.id];"
            .replace("arguments_fields", repr(FIELDS)))

    # --- events ------------------------------------------------------------

    def command(self, name, do):
        before = self.texts()
        do()
        after, box, box_text, _, _ = self.state()
        request = "\t".join([name, *before, *after, "1" if box else "0", box_text])
        self.judge.stdin.write(request.replace("\n", " ") + "\n")
        self.judge.stdin.flush()
        verdict = self.judge.stdout.readline().strip()
        if verdict != "ok":
            raise Fault(verdict or "the judge ended")
        self.count(name + (" refused" if box else ""))
        if box:
            self.answer_box()

    def answer_box(self):
        way = self.rng.choice(["click OK", "Enter", "Escape"])
        if way == "click OK":
            self.press("ErrorBox-OK")
        else:
            self.key(way)
        if self.state()[1]:
            raise Fault(f"the error box stayed open after {way}")
        self.count("box answered with " + way)

    def count(self, what):
        self.figures[what] = self.figures.get(what, 0) + 1

    def about_open(self):
        return self.state()[3]

    def event(self):
        kind = self.rng.choices(
            ["generate", "order", "paste", "type", "enter", "about", "screen"],
            weights=[6, 4, 6, 6, 3, 2, 1])[0]
        if self.about_open() and kind != "about":
            # The About window is modeless: commands still run beside it.
            pass
        if kind in ("generate", "order"):
            button = "BitBtn1" if kind == "generate" else "BitBtn2"
            self.command(kind, lambda: self.press(button))
        elif kind == "paste":
            field = self.rng.choice(DRAWN)
            self.press(field)
            self.js("document.getElementById(arguments[0]).select()", field)
            self.cdp("Input.insertText", text=self.rng.choice(PASTED))
            self.count("paste")
        elif kind == "type":
            field = self.rng.choice(DRAWN)
            self.press(field)
            for _ in range(self.rng.randint(1, 3)):
                if self.rng.random() < 0.2:
                    self.key("Backspace")
                else:
                    self.char(self.rng.choice(TYPED))
            self.count("typed")
        elif kind == "enter":
            focus = self.state()[4]
            if focus in ("BitBtn1", "BitBtn2"):
                self.command("generate" if focus == "BitBtn1" else "order",
                             lambda: self.key("Enter"))
            else:
                self.key("Enter")
                self.count("Enter")
        elif kind == "about":
            self.press("About1")
            if not self.about_open():
                raise Fault("the menu did not show the About window")
            if self.rng.random() < 0.3:
                self.key("Escape")
                if not self.about_open():
                    raise Fault("Escape hid the About window")
            if self.state()[4] != "Form3-BitBtn1":
                raise Fault("the About window's OK has not the keyboard")
            if self.rng.random() < 0.5:
                self.press("Form3-BitBtn1")
            else:
                self.key("Enter")
            if self.about_open():
                raise Fault("OK did not hide the About window")
            self.count("About window shown and hidden")
        else:
            self.set_screen("phone" if self.screen == "desktop" else "desktop")
            self.count("screen changed")

    # --- memory ------------------------------------------------------------

    def heap_per_script(self):
        """What one of the session's scripts leaves on the page's heap, in
        bytes: the page read as after every event, with no input between."""
        heap = self.memory()[0]
        for _ in range(CALIBRATION_READS):
            self.texts()
            self.state()
        return max(0, self.memory()[0] - heap) / (2 * CALIBRATION_READS)

    def memory(self):
        """(JavaScript heap, WebAssembly memory) in bytes, after a full collection."""
        self.cdp("HeapProfiler.collectGarbage")
        heap = self.cdp("Runtime.getHeapUsage")["usedSize"]
        wasm = self.js("return sessionMemories.reduce((s, m) => s + m.buffer.byteLength, 0)")
        return int(heap), int(wasm)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("events", nargs="?", type=int, default=1000)
    parser.add_argument("seed", nargs="?", type=int)
    parser.add_argument("--judge", required=True, help="page_rules.js, run with Node.js")
    arguments = parser.parse_args()
    seed = arguments.seed if arguments.seed is not None else random.SystemRandom().randrange(2**32)
    print(f"seed {seed}", flush=True)
    rng = random.Random(seed)

    judge = subprocess.Popen(["node", arguments.judge], stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, text=True, encoding="utf-8")
    server = site_server.SiteServer(browser.site_folder()).start()
    driver = browser.start(browser.DESKTOP)
    started = time.monotonic()
    try:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH_MEMORY})
        session = Session(driver, server.url, judge, rng)
        driver.get(server.url)
        browser.wait(driver, browser.CORE_READY)
        session.set_screen(rng.choice(["desktop", "phone"]))
        per_script = session.heap_per_script()
        session.scripts = 0
        start = session.memory()
        if start[1] == 0:
            raise Fault("the core's WebAssembly memory was not found")
        for number in range(1, arguments.events + 1):
            try:
                session.event()
            except Fault as fault:
                raise Fault(f"event {number}: {fault}") from None
        end = session.memory()
    except Fault as fault:
        print(f"FAULT {fault}\nreplay: tools/web-session {arguments.events} {seed}")
        return 1
    finally:
        driver.quit()
        server.stop()
        judge.stdin.close()
        judge.wait(timeout=30)
    for what, count in sorted(session.figures.items()):
        print(f"  {count:6d}  {what}")
    print(f"{arguments.events} events in {time.monotonic() - started:.0f} s")
    explained = HEAP_SLACK + session.scripts * per_script
    print(f"{session.scripts} scripts read the page, leaving {per_script:.0f} bytes each:"
          f" {explained:.0f} bytes of heap growth explained")
    grew = end[0] - start[0] > explained or end[1] - start[1] > WASM_SLACK
    print(f"JS heap {start[0]} -> {end[0]} bytes, WebAssembly memory {start[1]} -> {end[1]} bytes"
          + (" GREW" if grew else ""))
    return 1 if grew else 0


if __name__ == "__main__":
    sys.exit(main())
