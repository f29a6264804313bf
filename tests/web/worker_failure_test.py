#!/usr/bin/python3
"""A version of the site that the service worker cannot keep whole, a file it
lists missing: on a first visit, and as an update of a version already kept.
The status bar says so in plain Ukrainian, the page goes on working, and an
update that failed leaves the version the player has running and kept."""

import os

import page
from site_versions import StaticHostCase, mark_version

OFFLINE_UNAVAILABLE = "Сторінку не вдалося зберегти для роботи без мережі."
UPDATE_UNAVAILABLE = "Нову версію сторінки не вдалося завантажити."
# Listed for the worker to keep, and fetched by the page only when the About
# window opens: its absence stops nothing else.
MISSING = os.path.join("pictures", "about.png")
# What the browser may say of the missing file and of the worker that could
# not keep it; anything else is a fault.
EXPECTED = ("about.png", "404", "sw.js")

STATUS_BAR = "document.getElementById('StatusBar1')"


class WorkerFailureCase(StaticHostCase):
    def page_errors(self):
        def expected(error):
            unhandled = "unhandled rejection" in error
            return any(word in error for word in EXPECTED) and not unhandled

        return [error for error in super().page_errors() if not expected(error)]

    def status_bar(self):
        return self.js(f"return {STATUS_BAR}.textContent")

    def version(self):
        return self.js("return document.querySelector('meta[name=build]')?.content")

    def generate_works(self):
        self.js("document.getElementById('Edit1').value = ' -';"
                "document.getElementById('BitBtn1').click()")
        self.wait_for("document.getElementById('Edit1').value !== ' -'")
        self.assertEqual(len(self.row(10)), 6)
        self.assertFalse(self.js("return document.getElementById('ErrorBox').open"))

    def kept_versions(self):
        return sorted(name[-1] for name in self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "caches.keys().then(done)") if name.startswith("tyvolan "))


class FirstVisitTest(WorkerFailureCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        os.remove(os.path.join(cls.site, MISSING))

    def test_the_status_bar_says_the_page_is_not_kept(self):
        self.wait_for(f"{STATUS_BAR}.textContent === arguments[0]", OFFLINE_UNAVAILABLE,
                      message="the status bar did not say the page was not kept")
        self.assertEqual(self.js(f"return {STATUS_BAR}.title"), OFFLINE_UNAVAILABLE)
        self.assertIsNone(self.js("return navigator.serviceWorker.controller"))
        self.assertEqual(self.kept_versions(), [])
        self.generate_works()


class UpdateFailureTest(WorkerFailureCase):
    def test_a_new_version_not_kept_leaves_the_old_running(self):
        self.wait_for("navigator.serviceWorker.controller !== null")
        maker_notice = self.status_bar()
        self.assertNotIn(maker_notice, (OFFLINE_UNAVAILABLE, UPDATE_UNAVAILABLE))
        self.open_page()
        self.assertEqual((self.version(), self.status_bar()), ("a", maker_notice))

        mark_version(self.site, "b")
        os.remove(os.path.join(self.site, MISSING))
        self.open_page()
        self.wait_for(f"{STATUS_BAR}.textContent === arguments[0]", UPDATE_UNAVAILABLE,
                      message="the status bar did not say the update failed")
        self.assertEqual(self.version(), "a")
        self.assertEqual(self.kept_versions(), ["a"])
        self.generate_works()


if __name__ == "__main__":
    page.main([FirstVisitTest, UpdateFailureTest])
