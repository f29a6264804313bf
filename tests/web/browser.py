"""Debian's Chromium, headless, driven through Selenium and its DevTools protocol.

Shared by the page's tests and tools/web-bench. The network is closed to
everything but the page's own server: Chromium's own requests (updates,
sync, field trials) are turned off, so a run needs no network and sends nothing.
"""

import os
import shutil
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"

# The two screens the page is made for: a desktop's window, and a phone held
# upright, 360 × 800 CSS pixels at three device pixels each, with touch.
DESKTOP = {"name": "desktop", "width": 1280, "height": 900}
PHONE = {"name": "phone", "width": 360, "height": 800, "pixel_ratio": 3.0}
SCREENS = {"desktop": DESKTOP, "phone": PHONE}


def start(screen=DESKTOP, extra_arguments=()):
    """A new Chromium with a profile of its own, which quit() removes."""
    profile = tempfile.mkdtemp(prefix="tyvolan-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    options.page_load_strategy = "eager"
    for argument in (
        "--headless=new",
        "--no-sandbox",  # as root, in a container
        "--disable-gpu",
        "--disable-dev-shm-usage",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--disable-default-apps",
        "--disable-extensions",
        "--no-first-run",
        "--no-default-browser-check",
        "--metrics-recording-only",
        "--password-store=basic",
        "--lang=uk",
        f"--user-data-dir={profile}",
        "--hide-scrollbars",
        *extra_arguments,
    ):
        options.add_argument(argument)
    if screen.get("pixel_ratio"):
        options.add_experimental_option(
            "mobileEmulation",
            {
                "deviceMetrics": {
                    "width": screen["width"],
                    "height": screen["height"],
                    "pixelRatio": screen["pixel_ratio"],
                    "touch": True,
                    "mobile": True,
                },
                "userAgent": "Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 "
                "(KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36",
            },
        )
    else:
        options.add_argument(f"--window-size={screen['width']},{screen['height']}")
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    if not screen.get("pixel_ratio"):
        # The window's size is not the page's: the page gets exactly this.
        driver.execute_cdp_cmd(
            "Emulation.setDeviceMetricsOverride",
            {
                "width": screen["width"],
                "height": screen["height"],
                "deviceScaleFactor": 1,
                "mobile": False,
            },
        )
    quit_driver = driver.quit

    def quit_and_clean():
        try:
            quit_driver()
        finally:
            shutil.rmtree(profile, ignore_errors=True)

    driver.quit = quit_and_clean
    return driver


# True once the page's core is loaded: every key and click works.
CORE_READY = "performance.getEntriesByName('tyvolan-core-ready').length > 0"


def wait(driver, script, *arguments, seconds=10, message=None):
    """Until the script's expression is true in the page; only ever waited
    out by a fault."""
    deadline = time.monotonic() + seconds
    while not driver.execute_script("return " + script, *arguments):
        if time.monotonic() > deadline:
            raise TimeoutError(message or script)
        time.sleep(0.02)


def kept_paths(driver):
    """The paths of the files the page's service worker keeps."""
    return driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "caches.keys().then(names => Promise.all(names.map(name =>"
        "  caches.open(name).then(cache => cache.keys()))))"
        ".then(lists => done(lists.flat().map(r => new URL(r.url).pathname)));"
    )


def site_folder():
    """The built site: TYVOLAN_WEB_SITE, set by ctest and tools/web-bench."""
    folder = os.environ.get("TYVOLAN_WEB_SITE", "")
    if not os.path.isfile(os.path.join(folder, "index.html")):
        raise SystemExit(f"TYVOLAN_WEB_SITE={folder!r} holds no built site")
    return folder
