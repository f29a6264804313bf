#!/usr/bin/python3
"""Grids that no two loads of the page share: the browser's clock is coarse
and counts from the page's load, so Generate pressed at the same moment after
every load reads the same clock; the grids must differ all the same."""

import page

LOADS = 20
# When Generate is pressed, in the page's own clock (from its load), ms.
PRESSED_AT = 2000


class SeedingTest(page.PageCase):
    def test_loads_pressed_at_one_moment_draw_different_grids(self):
        grids = []
        for load in range(LOADS):
            # A load that started too slowly for the moment (a busy machine)
            # is made again: every grid is pressed for at the same moment.
            for attempt in range(5):
                if load or attempt:
                    self.open_page()
                pressed = self.js(
                    "const at = arguments[0];"
                    "if (performance.now() >= at) return null;"
                    "while (performance.now() < at) {}"
                    "document.getElementById('BitBtn1').click();"
                    "return performance.now();",
                    PRESSED_AT,
                )
                if pressed is not None:
                    break
            self.assertIsNotNone(pressed, f"the page took longer than {PRESSED_AT} ms to start")
            self.wait_for("document.getElementById('Edit1').value !== ' -'")
            grids.append(tuple(self.grid_texts()))
        distinct = len(set(grids))
        print(f"{distinct} different grids in {LOADS} loads pressed at {PRESSED_AT} ms")
        self.assertEqual(distinct, LOADS)


if __name__ == "__main__":
    page.main([SeedingTest])
