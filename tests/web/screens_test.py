#!/usr/bin/python3
"""Every kind of screen the page meets, in one Chromium that becomes each in
turn (its emulated screen and touch): which arrangement it gets at what
size, what scrolls, the About window on the screen, targets and texts on the phones, the drawn fields above
an on-screen keyboard, and axe-core's audit of the main window, the About
window and the error box on a phone and a desktop."""

import arrangements
import axe
import page

# name: (width, height, device pixels a CSS pixel, touch), the arrangement,
# a field's width in CSS pixels of the screen, and whether all of the main
# window is in view at once (else it scrolls, upwards only).
SCREENS = {
    "smallest phone, 320 × 568": ((320, 568, 2, True), "phone", 44, False),
    "phone, 360 × 800": ((360, 800, 3, True), "phone", 49.5, True),
    "large phone, 412 × 915": ((412, 915, 2.625, True), "phone", 56.65, True),
    "phone on its side, 800 × 360": ((800, 360, 3, True), "phone", 44, False),
    "tablet upright, 768 × 1024": ((768, 1024, 2, True), "enlarged", 35 * 752 / 520, True),
    "tablet on its side, 1024 × 768": ((1024, 768, 2, True), "enlarged", 35 * 752 / 641, True),
    "desktop, 1280 × 900": ((1280, 900, 1, False), "designed", 35, True),
}
UPRIGHT_PHONES = [name for name, (size, kind, _, _) in SCREENS.items()
                  if kind == "phone" and size[0] <= 480]


class ScreensTest(page.PageCase):
    def become(self, name):
        width, height, ratio, touch = SCREENS[name][0]
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": touch})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": touch, "maxTouchPoints": 5 if touch else 1})
        self.open_page()

    @classmethod
    def tearDownClass(cls):
        cls.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        super().tearDownClass()

    def test_each_screen_gets_its_arrangement(self):
        for name, (_, kind, field_width, all_in_view) in SCREENS.items():
            with self.subTest(name):
                self.become(name)
                self.assertEqual(self.phone, kind == "phone")
                measured = arrangements.targets_and_texts(self)
                self.assertAlmostEqual(measured["fields"][0], field_width, delta=0.5)
                scroll_width, scroll_height, width, height = self.js(
                    "const e = document.documentElement;"
                    "return [e.scrollWidth, e.scrollHeight, innerWidth, innerHeight]")
                self.assertLessEqual(scroll_width, width, "scrolls sideways")
                self.assertEqual(scroll_height <= height, all_in_view)
                # The About window whole on the screen, scaled down where need be.
                self.js("document.getElementById('About1').click()")
                self.wait_for("document.getElementById('Form3').open")
                left, top, right, bottom = self.js(
                    "const b = document.getElementById('Form3').getBoundingClientRect();"
                    "return [b.left, b.top, b.right, b.bottom]")
                self.assertTrue(0 <= left and right <= width and 0 <= top and bottom <= height,
                                (left, top, right, bottom))

    def test_phones_upright_are_a_finger_large_and_legible(self):
        for name in UPRIGHT_PHONES:
            with self.subTest(name):
                self.become(name)
                arrangements.check_a_finger_fits_and_texts_are_legible(self)

    def test_drawn_fields_stay_above_the_on_screen_keyboard(self):
        for name, (_, kind, _, _) in SCREENS.items():
            if kind == "phone":
                with self.subTest(name):
                    self.become(name)
                    arrangements.check_drawn_fields_stay_above_a_keyboard(self)

    def test_axe_finds_nothing(self):
        for name in ["phone, 360 × 800", "desktop, 1280 × 900"]:
            self.become(name)
            self.type_drawn(["1", "2", "3", "4", "5", "6"])
            self.js("document.getElementById('BitBtn1').click()")
            self.wait_for("document.getElementById('hit1').value !== '-'")
            with self.subTest(name, window="main"):
                self.assertEqual(axe.violations(self.driver), [])
            self.js("document.getElementById('About1').click()")
            self.wait_for("document.getElementById('Form3-Image1').complete")
            with self.subTest(name, window="About"):
                self.assertEqual(axe.violations(self.driver), [])
            self.js("document.getElementById('Form3-BitBtn1').click()")
            self.type_into("value6", "x")
            self.js("document.getElementById('BitBtn1').click()")
            self.wait_for("document.getElementById('ErrorBox').open")
            with self.subTest(name, window="error box"):
                self.assertEqual(axe.violations(self.driver), [])


if __name__ == "__main__":
    page.main([ScreensTest])
