#!/usr/bin/python3
"""Figures of the page in the browser, in headless Chromium; run by tools/web-bench.

    web_bench.py SITE-FOLDER [LOADS] [TAPS] [SLOWDOWN]

SLOWDOWN (default 1) runs the page's main thread that many times slower, as
Chromium's DevTools throttle a processor, for parts 2 and 3: a slower phone's.

1. Page weight: every byte the server sends on a first visit (a browser with
   nothing kept), headers included, compressed as a static host sends it,
   until the page has started, its service worker has kept what it needs and
   nothing more comes; at a desktop's screen and at a phone's.
2. Start to first paint, on first visits (nothing kept), against a bare page
   of the same 76 inputs and nothing else, the two loaded in turn in one run
   (each first every other time): medians and their ratio, and the same of
   the means of the middle halves, which Chromium's 4-ms steps move less;
   and, for each, when parsing ended and DOMContentLoaded began, and how many
   first paints came before DOMContentLoaded (the browser's own work at that
   event, such as its form filler's look at every field, then waits for the
   first frame).
3. Generate, a tap (phone) or click (desktop) to the fields painted: from the
   time stamp of the finger's or button's release, which makes the tap or
   click, to the end of the first frame after the command wrote the fields
   (its animation frame, then the task after it); and to the fields written,
   for comparison. Median and 99th percentile.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [os.path.join(HERE, "..", "..", "tests", "web"),
                os.path.join(HERE, "..", "..", "tools")]

import browser  # noqa: E402
import site_server  # noqa: E402

CORE_READY = browser.CORE_READY
wait = browser.wait


def percentile(values, fraction):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, round(fraction * (len(ordered) - 1)))]


def middle_half_mean(values):
    """The mean of the middle half: Chromium reports a first paint in steps of
    4 ms, which a median keeps and this smooths, without the outliers."""
    ordered = sorted(values)
    quarter = len(ordered) // 4
    middle = ordered[quarter:len(ordered) - quarter]
    return statistics.mean(middle)


def page_weight(server, screen):
    driver = browser.start(screen)
    try:
        server.take_sent()
        driver.get(server.url)
        wait(driver, CORE_READY, seconds=20)
        wait(driver, "navigator.serviceWorker.controller !== null", seconds=20)
        fetched = driver.execute_script(
            "return performance.getEntriesByType('resource').map(e => new URL(e.name).pathname)")
        deadline = time.monotonic() + 20
        while not set(fetched) - {"/sw.js"} <= set(browser.kept_paths(driver)):
            if time.monotonic() > deadline:
                raise TimeoutError("the service worker did not keep the page's files")
            time.sleep(0.05)
        time.sleep(1)  # anything still on its way
        return server.take_sent()
    finally:
        driver.quit()


BARE_PAGE = ("<!DOCTYPE html>\n<html lang=\"uk\"><head><meta charset=\"utf-8\">"
             "<title>76</title></head><body>\n"
             + "".join(f"<input value=\"{' -' if n < 60 and n % 6 == 0 else '-'}\">\n"
                       for n in range(76))
             + "</body></html>\n")


FIRST_VISIT = """
const timing = performance.getEntriesByType('navigation')[0];
return [performance.getEntriesByName('first-paint')[0].startTime,
        timing.domInteractive, timing.domContentLoadedEventStart];
"""


def started(screen, slowdown):
    """A browser for `screen` whose pages run `slowdown` times slower."""
    driver = browser.start(screen)
    if slowdown != 1:
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": slowdown})
    return driver


def first_paints(server, screen, loads, slowdown):
    """[first paint, parsing ended, DOMContentLoaded] (ms) of each first visit
    of the page and of the bare page, loaded in turn."""
    driver = started(screen, slowdown)
    origin = server.url.rstrip("/")
    times = {"page": [], "bare": []}
    try:
        pages = [("page", server.url), ("bare", server.url + "bare.html")]
        for load in range(loads):
            # Each first in turn, so that neither always follows the other.
            for name, url in pages if load % 2 == 0 else reversed(pages):
                driver.execute_cdp_cmd("Storage.clearDataForOrigin",
                                       {"origin": origin, "storageTypes": "all"})
                driver.execute_cdp_cmd("Network.clearBrowserCache", {})
                driver.get("about:blank")
                driver.get(url)
                wait(driver, "performance.getEntriesByName('first-paint').length > 0"
                             " && performance.getEntriesByType('navigation')[0]"
                             ".domContentLoadedEventStart > 0")
                times[name].append(driver.execute_script(FIRST_VISIT))
    finally:
        driver.quit()
    return times


TAP_PROBE = """
window.commandTimes = [];
let down = 0;
addEventListener('pointerup', (event) => { down = event.timeStamp; }, true);
addEventListener('click', (event) => {
    if (!event.target.closest('#BitBtn1')) return;
    const written = performance.now();  // the command ran in the button's own handler
    requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () =>
            window.commandTimes.push([written - down, performance.now() - down]);
        channel.port2.postMessage(0);
    });
});
"""


def generate_times(server, screen, taps, slowdown):
    """(to fields written, to fields painted) in ms for each press of Generate."""
    driver = started(screen, slowdown)
    try:
        driver.get(server.url)
        wait(driver, CORE_READY)
        driver.execute_script(TAP_PROBE)
        x, y = driver.execute_script(
            "const b = document.getElementById('BitBtn1').getBoundingClientRect();"
            "return [b.left + b.width / 2, b.top + b.height / 2]")
        for count in range(1, taps + 1):
            if screen.get("pixel_ratio"):
                for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
                    driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                           {"type": kind, "touchPoints": points})
            else:
                for kind in ("mousePressed", "mouseReleased"):
                    driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                        "type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})
            wait(driver, f"window.commandTimes.length >= {count}")
            time.sleep(0.02)
        return driver.execute_script("return window.commandTimes")
    finally:
        driver.quit()


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    site = sys.argv[1]
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    taps = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    slowdown = float(sys.argv[4]) if len(sys.argv) > 4 else 1
    version = subprocess.run([browser.CHROMIUM, "--version"], capture_output=True,
                             text=True).stdout.strip()
    print(f"{version}, headless, on {len(os.sched_getaffinity(0))} processors; "
          f"load average {os.getloadavg()[0]:.1f}"
          + (f"; pages {slowdown:g} times slower" if slowdown != 1 else ""))

    folder = tempfile.mkdtemp(prefix="tyvolan-bench-")
    try:
        copy = os.path.join(folder, "site")
        shutil.copytree(site, copy)
        with open(os.path.join(copy, "bare.html"), "w", encoding="utf-8") as bare:
            bare.write(BARE_PAGE)
        server = site_server.SiteServer(copy).start()
        try:
            for screen in (browser.DESKTOP, browser.PHONE):
                ratio = screen.get("pixel_ratio", 1)
                print(f"\n== {screen['name']}: {screen['width']} × {screen['height']}, "
                      f"{ratio:g} device pixels a CSS pixel")

                sent = page_weight(server, screen)
                total = sum(sent.values())
                print(f"1. page weight, first visit, compressed: {total / 1024:.1f} KiB "
                      f"({total} bytes, {len(sent)} files, headers included)")
                for path, size in sorted(sent.items(), key=lambda item: -item[1]):
                    print(f"     {size:8d}  {path}")

                visits = first_paints(server, screen, loads, slowdown)
                times = {name: [visit[0] for visit in visits[name]] for name in visits}
                page, bare = (statistics.median(times[k]) for k in ("page", "bare"))
                print(f"2. start to first paint, first visit, median of {loads}: "
                      f"page {page:.1f} ms, bare page of 76 inputs {bare:.1f} ms, "
                      f"ratio {page / bare:.2f}")
                # The middle half says how far a median may move between runs.
                for name in ("page", "bare"):
                    print(f"     middle half of the {name}'s: "
                          f"{percentile(times[name], 0.25):.1f}–{percentile(times[name], 0.75):.1f} ms, "
                          f"mean {middle_half_mean(times[name]):.1f} ms")
                page_mean, bare_mean = (middle_half_mean(times[k]) for k in ("page", "bare"))
                print(f"     ratio of the middle halves' means {page_mean / bare_mean:.2f}")
                # Whichever comes first, the first frame or DOMContentLoaded's
                # work, holds the other back: two frames on two cores.
                for name in ("page", "bare"):
                    sooner = sum(1 for paint, _, loaded in visits[name] if paint < loaded)
                    print(f"     the {name}: parsing ended at "
                          f"{statistics.median(v[1] for v in visits[name]):.1f} ms, "
                          f"DOMContentLoaded at {statistics.median(v[2] for v in visits[name]):.1f} ms "
                          f"(medians); first paint before it in {sooner} of {loads}")

                pressed = generate_times(server, screen, taps, slowdown)
                written = [t[0] for t in pressed]
                painted = [t[1] for t in pressed]
                what = "tap" if screen.get("pixel_ratio") else "click"
                print(f"3. Generate, {what} to fields painted ({taps}): "
                      f"median {statistics.median(painted):.1f} ms, "
                      f"p99 {percentile(painted, 0.99):.1f} ms; "
                      f"to fields written: median {statistics.median(written):.2f} ms, "
                      f"p99 {percentile(written, 0.99):.2f} ms")
        finally:
            server.stop()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
