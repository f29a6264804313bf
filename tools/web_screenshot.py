"""Photographs the page in headless Chromium; run by tools/web-screenshot.

    web_screenshot.py SITE-FOLDER OUTPUT.png [--phone | --size WIDTHxHEIGHT]
                      [--generate] [--about] [--error] [--forced-colours] [--zoom FACTOR]
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))

import browser  # noqa: E402
import site_server  # noqa: E402

CORE_READY = browser.CORE_READY
wait = browser.wait


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("output")
    parser.add_argument("--phone", action="store_true", help="360 × 800, 3 device pixels each")
    parser.add_argument("--size", help="a touch screen of WIDTHxHEIGHT CSS pixels: 3 device "
                        "pixels each where either side is at most 480 (a phone), else 2")
    parser.add_argument("--generate", action="store_true",
                        help="type 1 to 6 into the drawn fields (each with Enter), then Generate")
    parser.add_argument("--about", action="store_true", help="open the About window")
    parser.add_argument("--error", action="store_true",
                        help="type 1 to 5 and x into the drawn fields and press Generate: the "
                        "error box")
    parser.add_argument("--forced-colours", action="store_true",
                        help="as in the browser's forced colours (high contrast)")
    parser.add_argument("--zoom", type=float, default=1, help="the browser's zoom, e.g. 2")
    arguments = parser.parse_args()

    screen = dict(browser.PHONE if arguments.phone else browser.DESKTOP)
    if arguments.size:
        width, height = (int(side) for side in arguments.size.lower().split("x"))
        screen = {"name": arguments.size, "width": width, "height": height,
                  "pixel_ratio": 3 if min(width, height) <= 480 else 2}
    server = site_server.SiteServer(arguments.site).start()
    driver = browser.start(screen)
    try:
        if arguments.zoom != 1 and "pixel_ratio" not in screen:
            # The browser's zoom: CSS pixels larger by the factor, fewer of them.
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": round(screen["width"] / arguments.zoom),
                "height": round(screen["height"] / arguments.zoom),
                "deviceScaleFactor": arguments.zoom, "mobile": False})
        if arguments.forced_colours:
            driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                "features": [{"name": "forced-colors", "value": "active"}]})
        driver.get(server.url)
        wait(driver, CORE_READY)
        if arguments.generate or arguments.error:
            for number in "12345x" if arguments.error else "123456":
                driver.switch_to.active_element.send_keys(number + "\n")
            driver.execute_script("document.getElementById('BitBtn1').click()")
            wait(driver, "document.getElementById('ErrorBox').open" if arguments.error
                 else "document.getElementById('hit1').value !== '-'")
        if arguments.about:
            driver.execute_script("document.getElementById('About1').click()")
            wait(driver, "document.getElementById('Form3-Image1').complete && "
                         "document.getElementById('Form3-Image1').naturalWidth > 0")
        # Every picture shown; one in a closed window is not fetched until it opens.
        wait(driver, "[...document.images].every(i => i.complete || !i.getClientRects().length)")
        time.sleep(0.3)  # the last frame, and a font that swapped in
        driver.save_screenshot(arguments.output)
        print(arguments.output)
    finally:
        driver.quit()
        server.stop()


if __name__ == "__main__":
    main()
