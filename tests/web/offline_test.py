#!/usr/bin/python3
"""The page offline: after a first visit the server is stopped, and the page,
reloaded, starts and works from what its service worker kept."""

import time
import urllib.error
import urllib.request

import browser
import page


class OfflineTest(page.PageCase):
    def test_the_page_starts_and_works_without_a_network(self):
        self.wait_for("navigator.serviceWorker.controller !== null")
        # Kept: every file this visit fetched (the pictures this screen chose among them).
        fetched = self.js(
            "return performance.getEntriesByType('resource')"
            ".map(e => new URL(e.name).pathname).filter(p => p !== '/sw.js')")
        self.assertIn("/core.wasm", fetched)
        deadline = time.monotonic() + 10
        while not set(fetched) <= set(browser.kept_paths(self.driver)) and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertLessEqual(set(fetched), set(browser.kept_paths(self.driver)))

        self.server.stop()
        with self.assertRaises(urllib.error.URLError):
            urllib.request.urlopen(self.server.url, timeout=5)

        self.open_page()  # from what was kept
        self.assert_start_shown()
        # A look for a new version that cannot reach the site is no failure to tell.
        self.js("return navigator.serviceWorker.getRegistration().then(r => r.update())"
                ".catch(() => {})")
        self.assertEqual(self.text("StatusBar1"), page.maker_texts()["Notice"])
        self.type_drawn(["1", "2", "3", "4", "5", "6"])
        self.press("BitBtn1")
        self.wait_for("document.getElementById('hit1').value !== '-'")
        self.assertEqual(len(self.row(10)), 6)
        # The About window with a painting of its picture, whichever was kept.
        self.press("About1")
        self.wait_for("document.getElementById('Form3').open")
        self.wait_for("document.getElementById('Form3-Image1').complete && "
                      "document.getElementById('Form3-Image1').naturalWidth > 0")
        # The page by its own name too.
        self.driver.get(self.server.url + "index.html")
        self.wait_for(page.CORE_READY)
        self.assert_start_shown()

    def assert_start_shown(self):
        """The window as it starts, every picture shown."""
        self.assertEqual(self.driver.title, page.TITLE)
        self.assertEqual(self.texts(["Edit1", "Edit2", "value1"]), [" -", "-", "-"])
        self.wait_for("[...document.querySelectorAll('#Form1 img, #Form3-BitBtn1 img')]"
                      ".every(i => i.complete && i.naturalWidth > 0)")


if __name__ == "__main__":
    page.main([OfflineTest])
