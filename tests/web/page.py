"""The page as a test drives it: served, opened in Chromium, read and used
with real keys, clicks and taps."""

import os
import re
import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))

import browser  # noqa: E402
import site_server  # noqa: E402

TITLE = "Тиволан для Супер Лото ®"
CORE_READY = browser.CORE_READY


def edit_name(row, column):  # both from 1
    return f"Edit{(row - 1) * 6 + column}"


def field_names():
    names = []
    for row in range(1, 11):
        names += [edit_name(row, column) for column in range(1, 7)] + [f"hit{row}"]
    return names + [f"value{column}" for column in range(1, 7)]


def maker_texts():
    """The maker's texts this build was configured with, read from its
    generated header (TYVOLAN_MAKER_HEADER): octal escapes of UTF-8."""
    with open(os.environ["TYVOLAN_MAKER_HEADER"], encoding="ascii") as header:
        texts = {}
        for name, literal in re.findall(r'char (\w+)\[\] = "((?:[^"\\]|\\.)*)";', header.read()):
            texts[name] = literal.encode("ascii").decode("unicode_escape").encode("latin-1")
            texts[name] = texts[name].decode("utf-8")
        return texts


def screen_from_arguments():
    """--screen desktop|phone, taken out of sys.argv before unittest reads it."""
    screen = "desktop"
    if "--screen" in sys.argv:
        at = sys.argv.index("--screen")
        screen = sys.argv[at + 1]
        del sys.argv[at : at + 2]
    return browser.SCREENS[screen]


class PageCase(unittest.TestCase):
    """One browser and one server for the class; the page opened afresh for
    every case."""

    screen = browser.DESKTOP

    @classmethod
    def setUpClass(cls):
        cls.server = site_server.SiteServer(browser.site_folder()).start()
        try:
            cls.driver = browser.start(cls.screen)
        except Exception:
            cls.server.stop()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()

    def setUp(self):
        self.open_page()

    @property
    def phone(self):
        return bool(self.screen.get("pixel_ratio"))

    def open_page(self):
        self.driver.get(self.server.url)
        self.wait_for(CORE_READY)

    # --- reading ------------------------------------------------------------

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def wait_for(self, script, *arguments, message=None):
        browser.wait(self.driver, script, *arguments, message=message)

    def element(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def texts(self, names):
        return self.js("return arguments[0].map(id => document.getElementById(id).value)", names)

    def grid_texts(self):
        return self.texts([name for name in field_names() if name.startswith("Edit")])

    def hit_texts(self):
        return self.texts([f"hit{row}" for row in range(1, 11)])

    def drawn_texts(self):
        return self.texts([f"value{column}" for column in range(1, 7)])

    def row(self, row):
        """The row's numbers, where its texts are plain decimal numbers."""
        numbers = []
        for text in self.texts([edit_name(row, column) for column in range(1, 7)]):
            if re.fullmatch(r"-?[1-9][0-9]*|0", text):
                numbers.append(int(text))
        return numbers

    def focused(self):
        return self.js("return document.activeElement.id")

    def selection(self, element_id):
        """(start, end, length) of a field's selection and text."""
        return tuple(
            self.js(
                "const f = document.getElementById(arguments[0]);"
                "return [f.selectionStart, f.selectionEnd, f.value.length]",
                element_id,
            )
        )

    def whole_text_selected(self, element_id):
        start, end, length = self.selection(element_id)
        return start == 0 and end == length

    def announced(self):
        return self.js("return document.getElementById('Announcement').textContent")

    def error_box(self):
        """(open, text) of the error box."""
        return tuple(
            self.js(
                "const box = document.getElementById('ErrorBox');"
                "return [box.open, document.getElementById('ErrorBox-text').textContent]"
            )
        )

    # --- doing --------------------------------------------------------------

    def press(self, element_id, x=None, y=None):
        """A click of the mouse, or on a phone a tap of a finger; at x, y from
        the element's top-left corner, or in its middle. Sent as the input
        itself through the DevTools protocol, which Selenium's clicks, waiting
        for navigations that never come, take a tenth of a second longer for."""
        at_x, at_y = self.js(
            "const b = document.getElementById(arguments[0]).getBoundingClientRect();"
            "const v = visualViewport;"
            "const x = b.left + (arguments[1] ?? b.width / 2), y = b.top + (arguments[2] ?? b.height / 2);"
            "return [x - v.offsetLeft, y - v.offsetTop];",
            element_id, x, y,
        )
        if self.phone:
            for kind, points in (("touchStart", [{"x": at_x, "y": at_y}]), ("touchEnd", [])):
                self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                            {"type": kind, "touchPoints": points})
        else:
            for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
                self.driver.execute_cdp_cmd(
                    "Input.dispatchMouseEvent",
                    {"type": kind, "x": at_x, "y": at_y, "button": "left", "clickCount": 1},
                )

    def keys(self, *keys, held=None):
        """Keys typed where the focus is, with `held` (Shift, Ctrl) held down."""
        actions = ActionChains(self.driver)
        if held:
            actions.key_down(held)
        actions.send_keys(*keys)
        if held:
            actions.key_up(held)
        actions.perform()

    def focus_as_from_keyboard(self, element_id):
        self.js(
            "const c = document.getElementById(arguments[0]); c.focus();"
            "if (c.select) c.select();",
            element_id,
        )

    def type_into(self, element_id, text):
        """Replaces a field's text from the keyboard, as after tabbing in."""
        self.focus_as_from_keyboard(element_id)
        self.keys(text if text else Keys.BACKSPACE)

    def type_drawn(self, texts):
        for column, text in enumerate(texts, start=1):
            self.type_into(f"value{column}", text)

    def close_error_box(self):
        self.press("ErrorBox-OK")
        self.wait_for("!document.getElementById('ErrorBox').open")


def main(case_classes):
    """Runs the cases at the screen the command line names."""
    screen = screen_from_arguments()
    suite = unittest.TestSuite()
    for case_class in case_classes:
        case_class.screen = screen
        suite.addTests(unittest.defaultTestLoader.loadTestsFromTestCase(case_class))
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if result.wasSuccessful() else 1)
