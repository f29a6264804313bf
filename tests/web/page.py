"""The page as a test drives it: served, opened in one of the engines
(engines.py), read and used with real keys, clicks and taps."""

import os
import re
import shutil
import sys
import tempfile
import unittest

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools"))

import browser  # noqa: E402
import engines  # noqa: E402
import site_server  # noqa: E402

TITLE = "Тиволан для Супер Лото ®"
PHONE_SCREEN = "(max-width: 480px), (pointer: coarse) and (max-height: 480px)"
# What the screens of browser.SCREENS get.
ARRANGEMENTS = {"desktop": "designed", "phone": "phone"}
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


def option_from_arguments(name, default):
    """--NAME VALUE, taken out of sys.argv before unittest reads it."""
    value = default
    if name in sys.argv:
        at = sys.argv.index(name)
        value = sys.argv[at + 1]
        del sys.argv[at : at + 2]
    return value


def needs(capability, why):
    """A case that asks what not every engine tells (`why`): the DevTools
    protocol (Chromium's alone) or the page's console (not WebKit's). The runs
    of the engines without it leave the case out, as their set-up says."""

    def mark(case):
        case.needs = capability
        return case

    return mark


class PageCase(unittest.TestCase):
    """One browser and one server for the class; the page opened afresh for
    every case."""

    screen = browser.DESKTOP
    engine_name = "chromium"
    # The arrangement whose cases these are, or None for cases of every one.
    arrangement = None
    # How the server answers (site_server.SiteServer's options).
    server_options = {}

    @classmethod
    def setUpClass(cls):
        cls.server = site_server.SiteServer(cls.site_root(), **cls.server_options).start()
        try:
            cls.engine = engines.start(cls.engine_name, cls.screen)
        except Exception:
            cls.server.stop()
            raise
        # Selenium's driver, where the engine has one: Chromium's also speaks
        # the DevTools protocol.
        cls.driver = getattr(cls.engine, "driver", None)

    @classmethod
    def site_root(cls):
        """The folder of the site the cases are served."""
        return browser.site_folder()

    @classmethod
    def tearDownClass(cls):
        cls.engine.quit()
        cls.server.stop()

    def setUp(self):
        self.open_page()

    @property
    def touch(self):
        """Pressed with a finger, not the mouse."""
        return self.engine.touch

    @property
    def phone(self):
        """The screen is a phone's: narrow, or touched and low."""
        return self.js("return matchMedia(arguments[0]).matches", PHONE_SCREEN)

    def tearDown(self):
        self.assert_no_page_errors()

    def open_page(self):
        self.engine.open(self.server.url)
        self.wait_for(CORE_READY)
        self.listen_for_page_errors()

    def listen_for_page_errors(self):
        """The page's own record of its errors and unhandled rejections from
        now on: the one WebKit gives too, whose console cannot be read."""
        self.js("if (window.tyvolanErrors) return;"
                "window.tyvolanErrors = [];"
                "addEventListener('error', (e) => tyvolanErrors.push(String(e.message)));"
                "addEventListener('unhandledrejection',"
                "    (e) => tyvolanErrors.push('unhandled rejection: ' + String(e.reason)));")

    def page_errors(self):
        """The errors and unhandled rejections since the last call: the
        console's where the engine hands it out, and the page's own record."""
        errors = self.js("const e = window.tyvolanErrors ?? []; window.tyvolanErrors = [];"
                         "return e;")
        if "console" in engines.CAPABILITIES[self.engine.name]:
            errors = self.engine.console_errors() + errors
        return errors

    def assert_no_page_errors(self):
        self.assertEqual(self.page_errors(), [], "the page's console took errors")

    # --- reading ------------------------------------------------------------

    def js(self, script, *arguments):
        return self.engine.execute_script(script, *arguments)

    def wait_for(self, script, *arguments, message=None):
        browser.wait(self.engine, script, *arguments, message=message)

    def title(self):
        return self.engine.title()

    def text(self, element_id):
        """What the element shows, as a reader sees it."""
        return self.js("return document.getElementById(arguments[0]).innerText", element_id)

    def rect(self, element_id):
        """[left, top, width, height] of the element in CSS pixels of the page."""
        return self.js("const b = document.getElementById(arguments[0]).getBoundingClientRect();"
                       "return [b.left, b.top, b.width, b.height]", element_id)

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
        the element's top-left corner, or in its middle."""
        at_x, at_y = self.js(
            "const b = document.getElementById(arguments[0]).getBoundingClientRect();"
            "const v = visualViewport;"
            "const x = b.left + (arguments[1] ?? b.width / 2), y = b.top + (arguments[2] ?? b.height / 2);"
            "return [x - v.offsetLeft, y - v.offsetTop];",
            element_id, x, y,
        )
        self.engine.press(at_x, at_y)

    def keys(self, *keys, held=None):
        """Keys typed where the focus is, with `held` (Shift, Ctrl) held down."""
        self.engine.keys(keys, held)

    def keys_delivered(self, key, name):
        """`key` typed where the focus is, and returned from once the page had
        it released (its key name `name`): whatever its press made the page do
        is done by then."""
        self.js("window.tyvolanKeysUp = [];"
                "document.addEventListener('keyup', (e) => tyvolanKeysUp.push(e.key),"
                "                          {capture: true});")
        self.keys(key)
        self.wait_for("window.tyvolanKeysUp.includes(arguments[0])", name,
                      message=f"{name} never reached the page")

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


class SiteCopyCase(PageCase):
    """Cases served a copy of the site, which `change_site` changes first."""

    @classmethod
    def change_site(cls, site):
        pass

    @classmethod
    def setUpClass(cls):
        cls.site = tempfile.mkdtemp(prefix="tyvolan-site-")
        try:
            shutil.copytree(browser.site_folder(), cls.site, dirs_exist_ok=True)
            cls.change_site(cls.site)
            super().setUpClass()
        except BaseException:
            shutil.rmtree(cls.site)
            raise

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.site)

    @classmethod
    def site_root(cls):
        return cls.site


def main(case_classes):
    """Runs the cases at the screen and in the engine the command line names
    (--screen desktop|phone, --engine chromium|webkit|firefox): every case
    but those that need what the engine does not have."""
    screen = browser.SCREENS[option_from_arguments("--screen", "desktop")]
    engine = option_from_arguments("--engine", "chromium")
    if engine not in engines.NAMES:
        raise SystemExit(f"no engine {engine!r}: {', '.join(engines.NAMES)}")
    suite = unittest.TestSuite()
    for case_class in case_classes:
        if case_class.arrangement not in (None, ARRANGEMENTS[screen["name"]]):
            continue
        case_class.screen = screen
        case_class.engine_name = engine
        for case in unittest.defaultTestLoader.loadTestsFromTestCase(case_class):
            method = getattr(case, case._testMethodName)
            if getattr(method, "needs", None) in (None, *engines.CAPABILITIES[engine]):
                suite.addTest(case)
    if suite.countTestCases() == 0:
        raise SystemExit("no case to run")
    result = unittest.TextTestRunner(verbosity=2).run(suite)
    if result.skipped:
        raise SystemExit(f"{len(result.skipped)} cases skipped, which a run must not")
    if result.testsRun == 0:
        raise SystemExit("no case ran")
    sys.exit(0 if result.wasSuccessful() else 1)
