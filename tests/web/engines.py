"""The three engines a phone's browser is built on, as the page's tests drive
them, behind one interface: open a page, run a script in it, press at a point
with the mouse or a finger, type keys, read the console, quit.

- Chromium: Debian's, headless, through Selenium and its DevTools protocol
  (browser.py).
- WebKit, the engine of every browser on an iPhone: Debian's MiniBrowser,
  driven by WebKitWebDriver through Selenium on a virtual screen of its own
  (Xvfb). Its window is no narrower than 447 CSS pixels, which a phone's
  screen also is; it has a mouse, not a finger.
- Firefox: Debian's Firefox ESR over its own WebDriver BiDi, driven by npm's
  puppeteer-core (no downloaded driver or browser) through firefox_bridge.mjs,
  one command a line.

Scripts run as Selenium's execute_script runs them, under its name, so that
browser.wait() takes any engine. Keys are given as Selenium writes them (selenium.webdriver.common.keys.Keys),
in every engine.
"""

import json
import os
import subprocess

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder

import browser

HERE = os.path.dirname(os.path.abspath(__file__))
NAMES = ("chromium", "webkit", "firefox")
# What an engine can be asked besides the page itself: Chromium's DevTools
# protocol, and the page's console (which WebKitWebDriver does not hand out).
CAPABILITIES = {"chromium": ("devtools", "console"), "webkit": (), "firefox": ("console",)}

WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
FIREFOX = "/usr/bin/firefox-esr"


class Selenium:
    """What Chromium and WebKit do alike, through Selenium's driver."""

    driver = None

    def open(self, url):
        self.driver.get(url)

    def execute_script(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def title(self):
        return self.driver.title

    def keys(self, keys, held=None):
        """`keys` typed with `held` (Shift, Ctrl) down."""
        actions = ActionChains(self.driver)
        if held:
            actions.key_down(held)
        actions.send_keys(*keys)
        if held:
            actions.key_up(held)
        actions.perform()

    def quit(self):
        self.driver.quit()


class Chromium(Selenium):
    name = "chromium"

    def __init__(self, screen):
        self.driver = browser.start(screen)
        self.touch = bool(screen.get("pixel_ratio"))

    def console_errors(self):
        """What the page's console took as errors since the last call."""
        return [entry["message"] for entry in self.driver.get_log("browser")
                if entry["level"] == "SEVERE"]

    def press(self, x, y):
        """The input itself through the DevTools protocol, which Selenium's
        clicks, waiting for navigations that never come, take a tenth of a
        second longer for."""
        if self.touch:
            for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
                self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                            {"type": kind, "touchPoints": points})
        else:
            for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
                self.driver.execute_cdp_cmd(
                    "Input.dispatchMouseEvent",
                    {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})


class VirtualScreen:
    """Xvfb on a display number of its own choosing, as large as `size`."""

    def __init__(self, size):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{size[0]}x{size[1]}x24",
             "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as number:
            self.display = ":" + number.read(16).strip()
        if self.display == ":":
            self.process.kill()
            raise RuntimeError("Xvfb did not start")

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


class WebKit(Selenium):
    name = "webkit"
    touch = False

    def __init__(self, screen):
        from selenium import webdriver  # noqa: PLC0415 (only where WebKit runs)

        ratio = screen.get("pixel_ratio", 1)
        width, height = screen["width"], screen["height"]
        self.screen = VirtualScreen((round(width * ratio), round(height * ratio)))
        # The driver starts the browser with this process's environment: the
        # virtual screen, its density, and no accessibility bus to look for.
        os.environ.update({"DISPLAY": self.screen.display, "GDK_SCALE": str(round(ratio)),
                           "NO_AT_BRIDGE": "1"})
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        try:
            self.driver = webdriver.WebKitGTK(executable_path=WEBKIT_DRIVER, options=options)
            self.driver.set_window_rect(0, 0, width, height)
        except Exception:
            self.screen.stop()
            raise

    def press(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(round(x), round(y)).click()
        actions.perform()

    def quit(self):
        try:
            super().quit()
        finally:
            self.screen.stop()


class BridgeError(RuntimeError):
    pass


class Firefox:
    name = "firefox"

    def __init__(self, screen):
        tools = os.environ.get("TYVOLAN_WEB_TOOLS", "")
        if not os.path.isdir(os.path.join(tools, "node_modules", "puppeteer-core")):
            raise SystemExit(f"TYVOLAN_WEB_TOOLS={tools!r} holds no puppeteer-core")
        self.bridge = subprocess.Popen(
            ["node", os.path.join(HERE, "firefox_bridge.mjs"), tools, FIREFOX],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, encoding="utf-8")
        self.touch = bool(screen.get("pixel_ratio"))
        try:
            self.call("launch", screen=screen)
        except Exception:
            self.quit()
            raise

    def call(self, command, **arguments):
        self.bridge.stdin.write(json.dumps({"command": command, **arguments}) + "\n")
        self.bridge.stdin.flush()
        answer = self.bridge.stdout.readline()
        if not answer:
            raise BridgeError(f"the Firefox bridge ended at {command}")
        answer = json.loads(answer)
        if "error" in answer:
            raise BridgeError(answer["error"])
        return answer.get("value")

    def open(self, url):
        self.call("open", url=url)

    def execute_script(self, script, *arguments):
        return self.call("js", script=script, arguments=list(arguments))

    def title(self):
        return self.call("title")

    def console_errors(self):
        """What the page's console took as errors since the last call."""
        return self.call("console_errors")

    def press(self, x, y):
        self.call("press", x=x, y=y)

    def keys(self, keys, held=None):
        self.call("keys", keys="".join(keys), held=held)

    def quit(self):
        # Its end of input closes the browser and the bridge.
        if self.bridge.poll() is None:
            self.bridge.stdin.close()
            self.bridge.wait(timeout=30)


def start(name, screen):
    return {"chromium": Chromium, "webkit": WebKit, "firefox": Firefox}[name](screen)
