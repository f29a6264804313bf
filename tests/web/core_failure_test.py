#!/usr/bin/python3
"""The page whose core cannot start (its WebAssembly missing, as when blocked):
a command says so in the error box in plain Ukrainian, the About window shows
its picture, and nothing fails unhandled."""

import os

import page

# What the browser may say of the missing file and of the core that could not
# start; anything else is a fault.
EXPECTED = ("core.wasm", "wasm", "Aborted", "WebAssembly", "404", "sw.js")


class CoreFailureTest(page.SiteCopyCase):
    @classmethod
    def change_site(cls, site):
        os.remove(os.path.join(site, "core.wasm"))

    def open_page(self):
        self.engine.open(self.server.url)
        self.listen_for_page_errors()
        # Until the page has given up on its core.
        self.wait_for("performance.getEntriesByType('resource')"
                      ".some(e => e.name.endsWith('/core.wasm'))")

    def page_errors(self):
        """The errors but the expected ones, with the unhandled rejections."""
        def expected(error):
            unhandled = "unhandled rejection" in error or "Uncaught (in promise)" in error
            return any(word in error for word in EXPECTED) and not unhandled

        return [error for error in super().page_errors() if not expected(error)]

    def test_a_command_says_the_core_cannot_start(self):
        self.js("document.getElementById('BitBtn1').click()")
        self.wait_for("document.getElementById('ErrorBox').open")
        self.assertEqual(
            self.error_box(),
            (True, "Браузер не зміг запустити програму. "
                   "Оновіть сторінку або відкрийте її в іншому браузері."))
        self.close_error_box()

    def test_the_about_window_shows_its_picture(self):
        self.press("About1")
        self.wait_for("document.getElementById('Form3').open")
        self.wait_for("document.getElementById('Form3-Image1').complete && "
                      "document.getElementById('Form3-Image1').naturalWidth > 0")

    def test_typing_and_the_menu_still_work(self):
        self.type_into("value1", "7")
        self.assertEqual(self.drawn_texts()[0], "7")
        self.press("About1")
        self.wait_for("document.getElementById('Form3').open")
        self.press("Form3-BitBtn1")
        self.wait_for("!document.getElementById('Form3').open")


if __name__ == "__main__":
    page.main([CoreFailureTest])
