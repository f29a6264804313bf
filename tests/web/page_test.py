#!/usr/bin/python3
"""The page in a browser: the behaviours of the desktop windows, case by case,
at a desktop's screen or a phone's (--screen desktop|phone), in Chromium,
WebKit or Firefox (--engine); and each arrangement as its screen gets it."""

from selenium.webdriver.common.keys import Keys

import arrangements
import page
from page import TITLE, edit_name, field_names, needs

GRID_LEFTS = [15, 71, 127, 183, 239, 295]
GRID_TOPS = [34, 82, 131, 179, 227, 275, 323, 371, 419, 467]
DRAWN_LEFTS = [16, 72, 128, 184, 240, 296]


class MainWindowTest(page.PageCase):
    # --- start-up -------------------------------------------------------------

    def test_start_texts(self):
        names = field_names()
        for name, text in zip(names, self.texts(names)):
            first_column = name.startswith("Edit") and int(name[4:]) % 6 == 1
            self.assertEqual(text, " -" if first_column else "-", name)
        self.assertFalse(self.js("return [...document.querySelectorAll('input')].some(f => f.readOnly)"))
        self.assertEqual(self.title(), TITLE)

    def test_starts_with_the_caret_in_value1(self):
        self.assertEqual(self.focused(), "value1")
        self.assertEqual(self.selection("value1"), (0, 1, 1))
        self.keys("7")
        self.assertEqual(self.drawn_texts()[0], "7")

    # --- the window -------------------------------------------------------------

    def test_numbers_fit_in_a_field(self):
        for text in ["54", "-1", "10", "48", " -"]:
            with self.subTest(text=text):
                self.js("document.getElementById('Edit1').value = arguments[0]", text)
                self.assertTrue(
                    self.js(
                        "const f = document.getElementById('Edit1');"
                        "return f.scrollWidth <= f.clientWidth"
                    )
                )

    def test_designed_faces_once_shown(self):
        # The first picture in the browser's sans-serif; the designed faces
        # from the next on.
        families = self.js(
            "return ['Edit1', 'value6', 'Label2', 'Form3-Label1'].map(id =>"
            "  getComputedStyle(document.getElementById(id)).fontFamily.split(',')[0])")
        self.assertEqual(families, ['"Comic Sans MS"', '"Comic Sans MS"', '"MS Sans Serif"',
                                    '"Trebuchet MS"'])

    def test_headings_show_their_words_between_rulers(self):
        headings = {
            "Label2": "-" * 40 + " Авто комбінації " + "-" * 39,
            "Label3": "---- К-ть попадань ----",
            "Label1": "-" * 35 + " Випавша комбінація " + "-" * 36,
        }
        for name, text in headings.items():
            self.assertEqual(self.js("return document.getElementById(arguments[0]).textContent",
                                     name), text)
            # The words themselves in view, whatever of the rulers is cut.
            words = self.js(
                "const h = document.getElementById(arguments[0]);"
                "const range = document.createRange();"
                "const text = [...h.childNodes].find(n => n.nodeType === Node.TEXT_NODE);"
                "range.selectNodeContents(text);"
                "const w = range.getBoundingClientRect(), b = h.getBoundingClientRect();"
                "return w.left >= b.left - 0.5 && w.right <= b.right + 0.5", name)
            self.assertTrue(words, name)

    def test_menu_is_one_button(self):
        items = self.js(
            "return [...document.querySelectorAll('#MainMenu1 button')]"
            ".map(i => [i.id, i.textContent, i.getAttribute('role')])"
        )
        self.assertEqual(items, [["About1", "Про програму ...", None]])
        # No role that promises keys it does not have.
        self.assertEqual(self.js("return document.querySelectorAll("
                                 "'[role=menubar], [role=menu], [role=menuitem]').length"), 0)

    # --- keyboard ---------------------------------------------------------------

    def test_tab_order(self):
        visits = [
            (None, ["value2", "value3", "value4", "value5", "value6", "BitBtn2", "BitBtn1"]),
            (Keys.SHIFT, ["BitBtn2", "value6", "value5", "value4", "value3", "value2", "value1"]),
        ]
        for held, order in visits:
            for expected in order:
                self.keys(Keys.TAB, held=held)
                self.assertEqual(self.focused(), expected)
                if expected.startswith("value"):
                    self.assertTrue(self.whole_text_selected(expected), expected)

    def test_the_page_is_in_tab_order(self):
        # No tab index above 0: Tab follows the page, whose controls come in
        # the designed order, the menu's item after them.
        order = self.js(
            "return [...document.querySelectorAll('input, button, [tabindex]')]"
            ".filter(c => c.tabIndex >= 0 && !c.closest('dialog'))"
            ".map(c => [c.id, c.getAttribute('tabindex')])")
        self.assertEqual(order, [[name, None] for name in
                                 ["value1", "value2", "value3", "value4", "value5", "value6",
                                  "BitBtn2", "BitBtn1", "About1"]])

    def test_grid_and_hits_are_no_tab_stops(self):
        stops = self.js(
            "return [...document.querySelectorAll('input')]"
            ".filter(f => !f.id.startsWith('value')).map(f => [f.id, f.tabIndex, f.maxLength])"
        )
        self.assertEqual(len(stops), 70)
        for name, tab_index, max_length in stops:
            self.assertEqual((tab_index, max_length), (-1, -1), name)

    def test_enter_walk(self):
        cases = [
            (["1", "2", "3", "4", "5", "6"], ["1", "2", "3", "4", "5", "6"]),
            (["6", "5", "4", "3", "2", "1"], ["1", "2", "3", "4", "5", "6"]),
            (["42", "7", "19", "3", "54", "11"], ["3", "7", "11", "19", "42", "54"]),
            (["5", "5", "1", "5", "1", "5"], ["1", "1", "5", "5", "5", "5"]),
            (["07", " 9", "+4", "$A", "-3", "x1"], ["-3", "1", "4", "7", "9", "10"]),
        ]
        for typed, ordered in cases:
            with self.subTest(typed=typed):
                self.open_page()
                for column in range(1, 7):
                    self.assertEqual(self.focused(), f"value{column}")
                    self.keys(typed[column - 1], Keys.ENTER)
                    self.assertEqual(self.drawn_texts()[column - 1], typed[column - 1])
                    if column < 6:
                        self.assertEqual(self.focused(), f"value{column + 1}")
                        self.assertEqual(self.selection(f"value{column + 1}"), (0, 1, 1))
                # Enter in value6 went on to the Order button without pressing it.
                self.assertEqual(self.focused(), "BitBtn2")
                self.assertEqual(self.drawn_texts(), typed)
                self.keys(Keys.ENTER)
                self.wait_for("arguments[0].every((t, i) => "
                              "document.getElementById('value' + (i + 1)).value === t)", ordered)
                self.assertEqual(self.focused(), "BitBtn2")

    def test_on_screen_keyboards_enter_key(self):
        # Labelled as where it goes: on to the next field, or done with them.
        hints = self.js("return [1, 2, 3, 4, 5, 6].map(n =>"
                        "  document.getElementById('value' + n).getAttribute('enterkeyhint'))")
        self.assertEqual(hints, ["next"] * 5 + ["done"])
        # Android's keyboard sends no key for "next" but focuses the next
        # text field the page has in Tab's order: the one Enter goes to.
        following = self.js(
            "const fields = [...document.querySelectorAll('input')].filter(f => f.tabIndex >= 0);"
            "return [1, 2, 3, 4, 5].map(n => {"
            "  const at = fields.indexOf(document.getElementById('value' + n));"
            "  return fields[at + 1].id; })")
        self.assertEqual(following, ["value2", "value3", "value4", "value5", "value6"])

    def test_a_drawn_field_entered_without_a_key_has_its_text_selected(self):
        # As Android's "next" and iOS's arrows over the keyboard move on: the
        # focus alone, no key.
        for column in range(1, 6):
            self.keys(str(column))
            self.js("document.getElementById(arguments[0]).focus()", f"value{column + 1}")
            self.assertEqual(self.focused(), f"value{column + 1}")
            self.assertTrue(self.whole_text_selected(f"value{column + 1}"), column)
        self.keys("6")
        self.assertEqual(self.drawn_texts(), ["1", "2", "3", "4", "5", "6"])

    def test_focus_back_from_a_dialog_keeps_the_caret(self):
        self.type_into("value3", "12")
        self.js("document.getElementById('value3').setSelectionRange(1, 1)")
        self.press("About1")
        self.wait_for("document.getElementById('Form3').open")
        self.press("Form3-BitBtn1")
        self.wait_for("!document.getElementById('Form3').open")
        self.assertEqual(self.focused(), "value3")
        self.assertEqual(self.selection("value3"), (1, 1, 2))

    def test_enter_in_a_field_presses_no_button(self):
        for name in ["Edit5", "hit2", "value6"]:
            with self.subTest(field=name):
                self.open_page()
                self.type_drawn(["9", "8", "7", "6", "5", "4"])
                self.press(name)
                before = self.texts(field_names())
                self.keys_delivered(Keys.ENTER, "Enter")
                self.assertEqual(self.texts(field_names()), before)

    def test_keys_press_a_focused_button(self):
        for button in ["BitBtn1", "BitBtn2"]:
            for key in [Keys.ENTER, Keys.SPACE]:
                with self.subTest(button=button, key=repr(key)):
                    self.open_page()
                    self.type_drawn(["9", "8", "7", "6", "5", "4"])
                    self.focus_as_from_keyboard(button)
                    self.keys(key)
                    if button == "BitBtn1":
                        self.wait_for("document.getElementById('Edit1').value !== ' -'")
                        self.assertEqual(self.drawn_texts(), ["9", "8", "7", "6", "5", "4"])
                    else:
                        self.wait_for("document.getElementById('value1').value === '4'")
                        self.assertEqual(self.drawn_texts(), ["4", "5", "6", "7", "8", "9"])
                        self.assertEqual(self.texts(["Edit1"]), [" -"])

    def test_escape_does_nothing(self):
        self.type_drawn(["9", "8", "7", "6", "5", "4"])
        for name in ["value1", "value4", "Edit7", "BitBtn2", "BitBtn1"]:
            with self.subTest(control=name):
                self.focus_as_from_keyboard(name)
                before = self.texts(field_names())
                self.keys(Keys.ESCAPE)
                self.assertEqual(self.texts(field_names()), before)
                self.assertEqual(self.focused(), name)

    def test_arrows_walk_the_board(self):
        cases = [
            ("Up from a drawn field into the grid", "value3", Keys.ARROW_UP, "Edit57"),
            ("Down from the last row to the drawn field", "Edit57", Keys.ARROW_DOWN, "value3"),
            ("Up a column", "Edit14", Keys.ARROW_UP, "Edit8"),
            ("Right from the last number to its hits", "Edit12", Keys.ARROW_RIGHT, "hit2"),
            ("Left from the hits to the last number", "hit2", Keys.ARROW_LEFT, "Edit12"),
            ("Down the hit column", "hit2", Keys.ARROW_DOWN, "hit3"),
            ("nothing above the first row", "Edit3", Keys.ARROW_UP, "Edit3"),
            ("nothing right of the hits", "hit5", Keys.ARROW_RIGHT, "hit5"),
            ("nothing left of the first column", "Edit7", Keys.ARROW_LEFT, "Edit7"),
            ("nothing under the drawn fields", "value1", Keys.ARROW_DOWN, "value1"),
            ("Right types on in a drawn field", "value2", Keys.ARROW_RIGHT, "value2"),
            ("Shift+Right selects", "Edit2", (Keys.SHIFT, Keys.ARROW_RIGHT), "Edit2"),
            ("Ctrl+Up is no walk", "Edit8", (Keys.CONTROL, Keys.ARROW_UP), "Edit8"),
        ]
        self.press("BitBtn1")  # numbers to walk over
        self.wait_for("document.getElementById('Edit1').value !== ' -'")
        for title, start, key, to in cases:
            with self.subTest(title):
                self.focus_as_from_keyboard(start)
                before = self.texts(field_names())
                held, key = key if isinstance(key, tuple) else (None, key)
                self.keys(key, held=held)
                self.assertEqual(self.focused(), to)
                self.assertEqual(self.texts(field_names()), before)
                if to != start:
                    self.assertTrue(self.whole_text_selected(to))

    def test_left_and_right_leave_a_grid_field_at_the_end_of_its_text(self):
        self.press("BitBtn1")
        self.wait_for("document.getElementById('Edit2').value !== '-'")
        self.js("const f = document.getElementById('Edit2'); f.focus(); f.setSelectionRange(0, 0)")
        length = len(self.texts(["Edit2"])[0])
        for position in range(1, length + 1):
            self.keys(Keys.ARROW_RIGHT)
            self.assertEqual(self.focused(), "Edit2")
            self.assertEqual(self.selection("Edit2")[:2], (position, position))
        self.keys(Keys.ARROW_RIGHT)
        self.assertEqual(self.focused(), "Edit3")
        self.js("document.getElementById('Edit3').setSelectionRange(0, 0)")
        self.keys(Keys.ARROW_LEFT)
        self.assertEqual(self.focused(), "Edit2")

    def test_drawn_fields_offer_the_numeric_keyboard(self):
        modes = self.js(
            "return [...document.querySelectorAll('input')].map(f => [f.id, f.inputMode])")
        for name, mode in modes:
            self.assertEqual(mode, "numeric" if name.startswith("value") else "", name)

    def test_two_characters_in_a_drawn_field(self):
        self.keys("123")
        self.assertEqual(self.drawn_texts()[0], "12")
        self.type_into("value4", "ab!")
        self.assertEqual(self.drawn_texts()[3], "ab")

    # --- mouse and finger ---------------------------------------------------------

    def test_a_click_places_the_caret(self):
        cases = [
            ("value3, before the -", "value3", False, "123", "1-"),
            ("value3, after the -", "value3", True, "123", "-1"),
            ("grid field takes any length", "Edit1", True, "1234", " -1234"),
            ("hit field takes any length", "hit1", False, "1234", "1234-"),
        ]
        if not self.touch:
            # A finger on a selected text keeps it selected, as phones do.
            cases.append(("value1, which had its - selected", "value1", True, "45", "-4"))
        for title, name, at_right, typed, shown in cases:
            with self.subTest(title):
                self.open_page()
                height = self.rect(name)[3]
                self.press(name, 32 if at_right else 3, height // 2)
                self.assertEqual(self.focused(), name)
                start, end, _ = self.selection(name)
                self.assertEqual(start, end)
                self.keys(typed)
                self.assertEqual(self.texts([name])[0], shown)

    # --- the commands -------------------------------------------------------------

    def test_generate_fills_the_grid(self):
        self.press("BitBtn1")
        self.wait_for("document.getElementById('Edit1').value !== ' -'")
        for r in range(1, 11):
            row = self.row(r)
            self.assertEqual(len(row), 6, r)
            self.assertTrue(all(1 <= n <= 54 for n in row), row)
            self.assertEqual(row, sorted(set(row)), row)
        self.assertEqual(self.hit_texts(), ["-"] * 10)
        self.assertEqual(self.drawn_texts(), ["-"] * 6)

    def test_generate_counts_hits_against_the_typed_combination(self):
        drawn = ["1", "2", "3", "4", "5", "6"]
        self.type_drawn(drawn)
        some_hit = False
        for _ in range(50):
            grid = self.grid_texts()
            self.press("BitBtn1")
            self.wait_for("arguments[0].some((t, i) => "
                          "document.querySelectorAll('input[id^=Edit]')[i].value !== t)", grid)
            for r in range(1, 11):
                expected = sum(1 for n in self.row(r) if str(n) in drawn)
                self.assertEqual(self.texts([f"hit{r}"])[0], str(expected))
                some_hit = some_hit or expected > 0
            if some_hit:
                break
        self.assertTrue(some_hit)

        # Incomplete again: new rows, the old counts stay.
        hits, grid = self.hit_texts(), self.grid_texts()
        self.type_into("value3", "-")
        self.press("BitBtn1")
        self.wait_for("arguments[0].some((t, i) => "
                      "document.querySelectorAll('input[id^=Edit]')[i].value !== t)", grid)
        self.assertEqual(self.hit_texts(), hits)

    def test_conversion_errors(self):
        cases = [
            ("Generate, letters", ["1", "2", "3", "4", "5", "ab"], "BitBtn1",
             "'ab' is not a valid integer value.", "0"),
            ("Generate, a cleared field", ["1", "", "3", "4", "5", "6"], "BitBtn1",
             "'' is not a valid integer value.", "0"),
            ("Generate, first failing named", ["1", "2", "y", "4", "x", "6"], "BitBtn1",
             "'y' is not a valid integer value.", "0"),
            ("Generate, out of range", ["1", "2", "3", "4", "5", "$G"], "BitBtn1",
             "'$G' is not a valid integer value.", "0"),
            ("Order, letter", ["7", "x", "3", "9", "1", "2"], "BitBtn2",
             "'x' is not a valid integer value.", "-"),
            ("Order, blank", ["7", "8", "3", " ", "1", "2"], "BitBtn2",
             "' ' is not a valid integer value.", "-"),
        ]
        for title, drawn, button, message, hits in cases:
            with self.subTest(title):
                self.open_page()
                self.type_drawn(drawn)
                grid = self.grid_texts()
                self.press(button)
                self.wait_for("document.getElementById('ErrorBox').open")
                self.assertEqual(self.error_box(), (True, message))
                self.assertEqual(self.text("ErrorBox-caption"), TITLE)
                # What was written shows with the message; the rest is shut off.
                self.assertEqual(self.hit_texts(), [hits] * 10)
                self.assertEqual(self.grid_texts(), grid)
                self.assertEqual(self.drawn_texts(), drawn)
                self.assertTrue(self.js("return document.getElementById('Form1')"
                                        ".matches(':modal, :modal *') === false && "
                                        "document.getElementById('ErrorBox').matches(':modal')"))
                self.assertEqual(self.focused(), "ErrorBox-OK")
                self.close_error_box()
                # The page goes on, with the focus where it was, nothing told.
                self.assertEqual(self.focused(), button)
                self.assertEqual(self.announced(), "")
                self.assertEqual(self.drawn_texts(), drawn)

    def test_the_error_box_takes_every_click(self):
        self.type_drawn(["1", "2", "3", "4", "5", "x"])
        self.press("BitBtn1")
        self.wait_for("document.getElementById('ErrorBox').open")
        grid = self.grid_texts()
        # Under a modal box the window is inert: the click goes nowhere.
        self.js("document.getElementById('BitBtn1').focus()")
        self.assertEqual(self.focused(), "ErrorBox-OK")
        self.assertEqual(self.grid_texts(), grid)
        self.keys(Keys.ENTER)
        self.wait_for("!document.getElementById('ErrorBox').open")

    def test_incomplete_shows_no_error(self):
        for button in ["BitBtn1", "BitBtn2"]:
            with self.subTest(button=button):
                self.open_page()
                drawn = ["7", "x", "3", "-", "1", "2"]
                self.type_drawn(drawn)
                self.press(button)
                self.wait_for("document.getElementById('Announcement').textContent !== ''")
                self.assertFalse(self.error_box()[0])
                self.assertEqual(self.drawn_texts(), drawn)
                self.assertEqual(self.hit_texts(), ["-"] * 10)
                self.assertEqual(self.texts(["Edit1"])[0] == " -", button == "BitBtn2")

    def test_commands_are_announced(self):
        cases = [
            ("Generate, drawn incomplete", ["-"] * 6, "BitBtn1"),
            ("Generate, drawn complete", ["1", "2", "3", "4", "5", "6"], "BitBtn1"),
            ("Order", ["42", "7", "19", "3", "54", "11"], "BitBtn2"),
            ("Order, drawn incomplete", ["7", "x", "3", "-", "1", "2"], "BitBtn2"),
        ]
        for title, drawn, button in cases:
            with self.subTest(title):
                self.open_page()
                self.type_drawn(drawn)
                self.assertEqual(self.announced(), "")
                self.press(button)
                self.wait_for("document.getElementById('Announcement').textContent !== ''")
                told = self.announced()
                if button == "BitBtn1":
                    self.assertTrue(told.startswith("Нові комбінації."), told)
                    row10 = ", ".join(self.texts([edit_name(10, c) for c in range(1, 7)]))
                    self.assertIn(f"Ряд 10, числа {row10}", told)
                    self.assertEqual("попадань" in told.split("Ряд 1,")[1], "-" not in drawn)
                elif "-" in drawn:
                    self.assertEqual(told, "Випавша комбінація неповна, її не впорядковано.")
                else:
                    self.assertIn(", ".join(self.drawn_texts()), told)

    def test_an_outcome_like_the_last_is_told_again(self):
        self.type_drawn(["3", "7", "11", "19", "42", "54"])
        self.press("BitBtn2")
        self.wait_for("document.getElementById('Announcement').textContent !== ''")
        told = self.announced()
        self.js("window.toldAgain = [];"
                "new MutationObserver(() => window.toldAgain.push("
                "  document.getElementById('Announcement').textContent))"
                ".observe(document.getElementById('Announcement'),"
                "  {childList: true, characterData: true, subtree: true});")
        self.press("BitBtn2")
        self.wait_for("window.toldAgain.includes(arguments[0])", told)

    # --- nothing kept ---------------------------------------------------------------

    @needs("console", "the page's console")
    def test_the_page_loads_without_an_error(self):
        # Its policy refuses nothing of its own: the style sheet within it, its
        # script, its WebAssembly, its worker, pictures and font.
        self.engine.console_errors()  # what earlier cases left
        self.open_page()
        self.press("About1")
        self.wait_for("document.getElementById('Form3-Image1').complete")
        self.assertEqual(self.engine.console_errors(), [])

    def test_nothing_is_kept_and_nothing_goes_elsewhere(self):
        self.type_drawn(["1", "2", "3", "4", "5", "6"])
        self.press("BitBtn1")
        self.wait_for("document.getElementById('Edit1').value !== ' -'")
        self.open_page()  # again: the start texts, not the last ones
        self.test_start_texts()
        stored = self.js(
            "return [document.cookie, localStorage.length, sessionStorage.length]")
        self.assertEqual(stored, ["", 0, 0])
        origins = self.js(
            "return [...new Set(performance.getEntriesByType('resource')"
            ".map(e => new URL(e.name).origin))]")
        self.assertEqual(origins, [self.server.url.rstrip("/")])
        policy = self.js(
            "return document.querySelector('meta[http-equiv=Content-Security-Policy]').content")
        self.assertIn("default-src 'none'", policy)
        self.assertIn("script-src 'self' 'wasm-unsafe-eval'", policy)


class DesignedWindowTest(page.PageCase):
    """The designed windows, where a desktop draws them: every place as
    designed, at its designed size."""

    arrangement = "designed"

    def test_window_is_drawn_at_its_designed_size(self):
        rects = self.js(
            "const r = id => { const b = document.getElementById(id).getBoundingClientRect();"
            "  return [b.left, b.top, b.width, b.height]; };"
            "return { form: r('Form1'), menu: r('MainMenu1'), client: r('Form1-client'),"
            "  status: r('StatusBar1') };"
        )
        form, menu, client, status = rects["form"], rects["menu"], rects["client"], rects["status"]
        self.assertEqual(menu[3], 20)
        self.assertEqual(form[2:], [520, menu[3] + 621])
        self.assertEqual(client, [form[0], menu[1] + menu[3], 520, 602])
        self.assertEqual(status, [form[0], client[1] + 602, 520, 19])
        self.assertEqual(self.text("StatusBar1"), page.maker_texts()["Notice"])

    def test_places(self):
        expected = {}
        for r in range(10):
            for c in range(6):
                expected[edit_name(r + 1, c + 1)] = [GRID_LEFTS[c], GRID_TOPS[r], 35]
            expected[f"hit{r + 1}"] = [382, GRID_TOPS[r] - 2, 35]
        for c in range(6):
            expected[f"value{c + 1}"] = [DRAWN_LEFTS[c], 547, 35]
        expected["BitBtn1"] = [440, 452, 54, 54]
        expected["BitBtn2"] = [439, 542, 55, 49]
        places = self.js(
            "const client = document.getElementById('Form1-client').getBoundingClientRect();"
            "return Object.fromEntries(arguments[0].map(id => {"
            "  const b = document.getElementById(id).getBoundingClientRect();"
            "  return [id, [b.left - client.left, b.top - client.top, b.width, b.height]]; }));",
            list(expected),
        )
        for name, place in expected.items():
            self.assertEqual(places[name][: len(place)], place, name)

    def test_a_field_is_as_high_as_its_font_and_six(self):
        # The text's height in the field's own font, measured apart.
        heights = self.js(
            "return ['Edit1', 'hit10', 'value6'].map(id => {"
            "  const field = document.getElementById(id);"
            "  const probe = document.createElement('span');"
            "  probe.textContent = '54';"
            "  probe.style.font = getComputedStyle(field).font;"
            "  probe.style.lineHeight = 'normal';"
            "  probe.style.display = 'inline-block';"
            "  document.body.append(probe);"
            "  const text = probe.getBoundingClientRect().height;"
            "  probe.remove();"
            "  return [field.getBoundingClientRect().height, text]; });"
        )
        for field, text in heights:
            self.assertAlmostEqual(field, text + 6, delta=0.5)

    def test_headings(self):
        headings = {
            "Label2": [12, 11, "-" * 40 + " Авто комбінації " + "-" * 39],
            "Label3": [344, 11, "---- К-ть попадань ----"],
            "Label1": [11, 523, "-" * 35 + " Випавша комбінація " + "-" * 36],
        }
        found = self.js(
            "const client = document.getElementById('Form1-client').getBoundingClientRect();"
            "return Object.fromEntries(arguments[0].map(id => {"
            "  const h = document.getElementById(id); const b = h.getBoundingClientRect();"
            "  return [id, [b.left - client.left, b.top - client.top, h.textContent, b.height,"
            "    b.right - client.left, getComputedStyle(h).fontSize]]; }));",
            list(headings),
        )
        for name, (left, top, text) in headings.items():
            self.assertEqual(found[name][:5], [left, top, text, 13, found[name][4]], name)
            self.assertEqual(found[name][5], "11px", name)
        # Each over its own column, clear of the next control.
        self.assertLess(found["Label2"][4], 344)
        self.assertLessEqual(found["Label3"][4], 520)
        self.assertLess(found["Label1"][4], 439)

    def test_about_window_places(self):
        self.press("About1")
        self.wait_for("document.getElementById('Form3').open")
        expected = {
            "Form3-Image1": [11, 12, 250, 269],
            "Form3-Label1": [278, 9, None, None],
            "Form3-Label2": [333, 40, None, None],
            "Form3-Label3": [277, 87, None, None],
            "Form3-Label4": [277, 110, None, None],
            "Form3-Label5": [277, 133, None, None],
            "Form3-Label6": [277, 158, None, None],
            "Form3-BitBtn1": [536, 241, 113, 42],
            "Form3-StatusBar1": [0, 303, 655, 19],
        }
        found = self.js(
            "const client = document.getElementById('Form3-client').getBoundingClientRect();"
            "const zoom = Number(document.getElementById('Form3').style.zoom) || 1;"
            "return Object.fromEntries(arguments[0].map(id => {"
            "  const e = document.getElementById(id); const b = e.getBoundingClientRect();"
            "  return [id, [(b.left - client.left) / zoom, (b.top - client.top) / zoom,"
            "    b.width / zoom, b.height / zoom]]; }));",
            list(expected),
        )
        for name, place in expected.items():
            for index, value in enumerate(place):
                if value is not None:
                    self.assertAlmostEqual(found[name][index], value, delta=0.5, msg=name)
        # Sized to their texts, every line clear of the others and of the picture.
        lines = [found[f"Form3-Label{n}"] for n in range(1, 7)]
        for n, (left, top, width, height) in enumerate(lines):
            self.assertLessEqual(left + width, 655, n + 1)
            for other in lines[n + 1:]:
                self.assertTrue(top + height <= other[1] or other[1] + other[3] <= top)


class AboutWindowTest(page.PageCase):
    def show_from_menu(self):
        self.press("About1")
        self.wait_for("document.getElementById('Form3').open")

    def test_the_menu_shows_it_with_the_focus_on_ok(self):
        self.assertFalse(self.js("return document.getElementById('Form3').open"))
        self.show_from_menu()
        self.assertEqual(self.focused(), "Form3-BitBtn1")
        # Modeless: nothing of the main window is shut off.
        self.assertFalse(self.js("return document.getElementById('Form3').matches(':modal')"))
        self.assertEqual(self.text("Form3-caption"), "Про Програму ...")

    def test_the_menu_again_keeps_one_window(self):
        self.show_from_menu()
        place = self.rect("Form3")
        self.focus_as_from_keyboard("value2")
        self.show_from_menu()
        self.assertEqual(self.js("return document.querySelectorAll('dialog#Form3[open]').length"), 1)
        self.assertEqual(self.rect("Form3"), place)
        self.assertEqual(self.focused(), "Form3-BitBtn1")

    def test_ok_hides_it_and_the_menu_shows_it_again(self):
        for how in ["press", Keys.ENTER, Keys.SPACE]:
            with self.subTest(how=repr(how)):
                self.open_page()
                self.focus_as_from_keyboard("value4")
                self.show_from_menu()
                if how == "press":
                    self.press("Form3-BitBtn1")
                else:
                    self.keys(how)
                self.wait_for("!document.getElementById('Form3').open")
                # Back to the main window, where the keyboard was.
                self.assertEqual(self.focused(), "value4")
                # ...also when it was moved there while the About window was
                # open (which on a phone covers most of the fields).
                self.show_from_menu()
                self.focus_as_from_keyboard("value2")
                self.press("Form3-BitBtn1")
                self.wait_for("!document.getElementById('Form3').open")
                self.assertEqual(self.focused(), "value2")
                self.show_from_menu()
                self.assertEqual(self.focused(), "Form3-BitBtn1")

    def test_escape_leaves_it_open(self):
        self.show_from_menu()
        self.keys_delivered(Keys.ESCAPE, "Escape")
        self.assertTrue(self.js("return document.getElementById('Form3').open"))
        self.assertEqual(self.focused(), "Form3-BitBtn1")

    def test_commands_run_while_it_is_shown(self):
        self.type_drawn(["9", "8", "7", "6", "5", "4"])
        self.show_from_menu()
        self.js("document.getElementById('BitBtn2').click()")
        self.wait_for("document.getElementById('value1').value === '4'")
        self.assertEqual(self.drawn_texts(), ["4", "5", "6", "7", "8", "9"])
        self.js("document.getElementById('BitBtn1').click()")
        self.wait_for("document.getElementById('hit1').value !== '-'")
        self.assertTrue(self.js("return document.getElementById('Form3').open"))

    def test_the_error_box_shows_over_it(self):
        self.show_from_menu()
        self.type_drawn(["1", "2", "ab", "1", "1", "1"])
        self.js("document.getElementById('BitBtn1').click()")
        self.wait_for("document.getElementById('ErrorBox').open")
        on_top = self.js(
            "const box = document.getElementById('ErrorBox').getBoundingClientRect();"
            "const at = document.elementFromPoint(box.left + box.width / 2, box.top + 5);"
            "return document.getElementById('ErrorBox').contains(at)")
        self.assertTrue(on_top)
        self.assertTrue(self.js("return document.getElementById('Form3').open"))

    def test_contents(self):
        texts = page.maker_texts()
        self.show_from_menu()
        expected = {
            "Form3-Label1": "Тиволан + Аналізатор для Супер Лото ® ",
            "Form3-Label2": texts["Author"],
            "Form3-Label3": texts["Messenger1"],
            "Form3-Label4": texts["Messenger2"],
            "Form3-Label5": texts["Email"],
            "Form3-Label6": texts["Phone"],
            "Form3-BitBtn1": "ОК",
            "Form3-StatusBar1": texts["Notice"],
        }
        found = self.js("return arguments[0].map(id => document.getElementById(id).textContent)",
                        list(expected))
        self.assertEqual(found, list(expected.values()))

    def test_its_ok_picture_is_fetched_before_it_is_shown(self):
        # Left out of the main window's first picture, not out of its own.
        picture = "document.querySelector('#Form3-BitBtn1 img')"
        self.wait_for(picture + ".complete")
        self.assertGreater(self.js(f"return {picture}.naturalWidth"), 0)
        self.assertFalse(self.js("return document.getElementById('Form3').open"))

    def test_the_picture_is_painted_for_the_screen(self):
        self.show_from_menu()
        self.wait_for("document.getElementById('Form3-Image1').complete && "
                      "document.getElementById('Form3-Image1').naturalWidth > 0")
        # The painting's own width, read from a copy of it: the picture's
        # naturalWidth is divided by a srcset's density.
        self.js("const copy = new Image();"
                "copy.onload = () => { window.paintingWidth = copy.naturalWidth; };"
                "copy.src = document.getElementById('Form3-Image1').currentSrc;")
        self.wait_for("window.paintingWidth > 0")
        shown = self.js(
            "const p = document.getElementById('Form3-Image1');"
            "const zoom = Number(document.getElementById('Form3').style.zoom) || 1;"
            "return [p.currentSrc.split('/').pop(), window.paintingWidth,"
            "  250 * zoom * devicePixelRatio * (visualViewport.scale || 1)]")
        name, width, device_pixels = shown
        # The smallest painting that covers the pixels it takes, none blown up.
        self.assertGreaterEqual(width, device_pixels - 0.5, shown)
        self.assertLess(width - 250, device_pixels, shown)
        self.assertRegex(name, r"^about(@[23]x)?\.png$")

    @needs("devtools", "colour schemes emulated through Chromium's DevTools protocol")
    def test_every_text_is_readable_in_every_colour_scheme(self):
        texts = ["Edit1", "value1", "Label2", "About1", "StatusBar1", "Form3-caption",
                 "Form3-Label1", "Form3-Label2", "Form3-BitBtn1", "Form3-StatusBar1"]
        schemes = {"designed": [], "dark preferred": [{"name": "prefers-color-scheme",
                                                        "value": "dark"}],
                   "forced colours": [{"name": "forced-colors", "value": "active"}]}
        for scheme, features in schemes.items():
            with self.subTest(scheme):
                self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": features})
                try:
                    self.open_page()
                    self.show_from_menu()
                    for name, ratio in self.contrasts(texts).items():
                        # As the web's rule for text asks: 4.5 to 1 at least.
                        self.assertGreaterEqual(ratio, 4.5, name)
                finally:
                    self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def contrasts(self, names):
        """The contrast of each element's text with what lies behind it: its
        own or an ancestor's background, or in forced colours the plate of the
        system's Canvas colour that the browser draws behind adjusted text."""
        colours = self.js(
            "const rgb = c => c.match(/[\\d.]+/g).map(Number);"
            "const probe = document.createElement('div'); probe.style.background = 'Canvas';"
            "document.body.append(probe);"
            "const canvas = rgb(getComputedStyle(probe).backgroundColor); probe.remove();"
            "const forced = matchMedia('(forced-colors: active)').matches;"
            "return Object.fromEntries(arguments[0].map(id => {"
            "  let e = document.getElementById(id); const style = getComputedStyle(e);"
            "  const text = rgb(style.color);"
            "  if (forced && style.forcedColorAdjust !== 'none') return [id, [text, canvas]];"
            "  let back = [0, 0, 0, 0];"
            "  for (; e && (back.length > 3 && back[3] === 0); e = e.parentElement)"
            "    back = rgb(getComputedStyle(e).backgroundColor).concat([1]).slice(0, 4);"
            "  return [id, [text, back]]; }));",
            names)

        def luminance(colour):
            channels = [c / 255 for c in colour[:3]]
            linear = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
                      for c in channels]
            return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]

        ratios = {}
        for name, (text, back) in colours.items():
            lighter, darker = sorted((luminance(text), luminance(back)), reverse=True)
            ratios[name] = (lighter + 0.05) / (darker + 0.05)
        return ratios

    def test_it_fits_the_screen(self):
        self.show_from_menu()
        box = self.js(
            "const b = document.getElementById('Form3').getBoundingClientRect();"
            "return [b.left, b.top, b.right, b.bottom,"
            "  document.documentElement.clientWidth, document.documentElement.clientHeight]")
        left, top, right, bottom, width, height = box
        self.assertGreaterEqual(left, 0)
        self.assertGreaterEqual(top, 0)
        self.assertLessEqual(right, width)
        self.assertLessEqual(bottom, height)


class PhoneWindowTest(page.PageCase):
    """The phone arrangement, where a phone's screen takes it: the same
    controls placed for a finger, legible, the whole width of the screen."""

    arrangement = "phone"

    def test_places(self):
        unit = self.js("return document.getElementById('Form1').getBoundingClientRect().width")
        unit /= arrangements.PHONE_WIDTH
        width, height = self.js("return [innerWidth, innerHeight]")
        self.assertAlmostEqual(unit, arrangements.phone_scale(width, height), delta=0.01)
        places = self.js(
            "const client = document.getElementById('Form1-client').getBoundingClientRect();"
            "return Object.fromEntries(arguments[0].map(id => {"
            "  const b = document.getElementById(id).getBoundingClientRect();"
            "  return [id, [b.left - client.left, b.top - client.top, b.width, b.height]]; }));",
            list(arrangements.phone_places()))
        for name, expected in arrangements.phone_places().items():
            for found, value in zip(places[name], expected):
                self.assertAlmostEqual(found, value * unit, delta=0.51, msg=name)
        bars = self.js("return ['MainMenu1', 'Form1-client', 'StatusBar1'].map(id =>"
                       "  document.getElementById(id).getBoundingClientRect().height)")
        for found, value in zip(bars, [44, 605, 20]):
            self.assertAlmostEqual(found, value * unit, delta=0.51)

    def test_the_window_is_centred_and_scrolls_no_sideways(self):
        left, right, scroll_width, width, bottom, height = self.js(
            "const b = document.getElementById('Form1').getBoundingClientRect();"
            "return [b.left, b.right, document.documentElement.scrollWidth, innerWidth,"
            "  b.bottom, innerHeight]")
        # As wide as the screen, or where its height holds the scale back,
        # in the middle of it.
        self.assertAlmostEqual(left, width - right, delta=0.5)
        self.assertLessEqual(scroll_width, width)
        # A phone as tall as this one shows all of it at once.
        self.assertLessEqual(bottom, height + 0.5)

    def test_targets_are_a_finger_large_and_texts_legible(self):
        arrangements.check_a_finger_fits_and_texts_are_legible(self)

    def test_about_window_stands_its_controls_one_under_another(self):
        self.press("About1")
        self.wait_for("document.getElementById('Form3').open")
        boxes = self.js(
            "return ['Form3', 'Form3-Image1', 'Form3-Label1', 'Form3-Label6', 'Form3-BitBtn1']"
            ".map(id => { const b = document.getElementById(id).getBoundingClientRect();"
            "  return [b.left, b.top, b.right, b.bottom]; })")
        window, picture, first, last, ok = boxes
        self.assertLessEqual(picture[3], first[1])
        self.assertLessEqual(last[3], ok[1])
        centre = (window[0] + window[2]) / 2
        for box in (picture, first, last, ok):
            self.assertAlmostEqual((box[0] + box[2]) / 2, centre, delta=1)
            self.assertGreaterEqual(box[0], window[0])
            self.assertLessEqual(box[2], window[2])
        width, height = self.js("return [innerWidth, innerHeight]")
        self.assertGreaterEqual(window[0], 0)
        self.assertLessEqual(window[2], width)
        self.assertLessEqual(window[3], height)

    @needs("devtools", "an on-screen keyboard stood for by Chromium's emulated screen")
    def test_drawn_fields_stay_in_view_above_the_on_screen_keyboard(self):
        arrangements.check_drawn_fields_stay_above_a_keyboard(self)


if __name__ == "__main__":
    page.main([MainWindowTest, AboutWindowTest, DesignedWindowTest, PhoneWindowTest])
