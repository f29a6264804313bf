#!/usr/bin/python3
"""What a screen reader is given: the page's accessibility tree as Chromium
builds it, read through the DevTools protocol (Accessibility.getFullAXTree).
The same names, descriptions and roles as the desktop windows have."""

from selenium.webdriver.common.keys import Keys

import page
from page import TITLE, edit_name


class AccessibilityTest(page.PageCase):
    def tree(self):
        """Every node that is not ignored, by the id of its element; and the
        texts of each node's descendants, in order."""
        self.driver.execute_cdp_cmd("Accessibility.enable", {})
        document = self.driver.execute_cdp_cmd("DOM.getDocument", {"depth": -1, "pierce": True})
        ids = {}

        def walk(node):
            attributes = node.get("attributes", [])
            for name, value in zip(attributes[::2], attributes[1::2]):
                if name == "id":
                    ids[node["backendNodeId"]] = value
            for child in node.get("children", []):
                walk(child)

        walk(document["root"])
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        by_node = {node["nodeId"]: node for node in nodes}

        def text(node):
            if node.get("role", {}).get("value") in ("StaticText", "InlineTextBox"):
                return node.get("name", {}).get("value", "")
            if node.get("role", {}).get("value") == "StaticText":
                return ""
            return "".join(text(by_node[child]) for child in node.get("childIds", [])
                           if child in by_node)

        found = {}
        for node in nodes:
            element = ids.get(node.get("backendDOMNodeId"))
            if element and not node.get("ignored"):
                properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
                found[element] = {
                    "role": node.get("role", {}).get("value"),
                    "name": node.get("name", {}).get("value", ""),
                    "description": node.get("description", {}).get("value", ""),
                    "properties": properties,
                    "text": text(node),
                }
        return found

    def test_every_field_is_named(self):
        tree = self.tree()
        expected = {}
        for row in range(1, 11):
            for column in range(1, 7):
                expected[edit_name(row, column)] = f"Ряд {row}, число {column}"
            expected[f"hit{row}"] = f"Попадання, ряд {row}"
        for column in range(1, 7):
            expected[f"value{column}"] = f"Випавше число {column}"
        for name, spoken in expected.items():
            self.assertEqual(tree[name]["role"], "textbox", name)
            self.assertEqual(tree[name]["name"], spoken, name)

    def test_headings_are_read_without_rulers(self):
        tree = self.tree()
        for name, words in [("Label2", "Авто комбінації"), ("Label3", "К-ть попадань"),
                            ("Label1", "Випавша комбінація")]:
            self.assertEqual(tree[name]["role"], "heading", name)
            self.assertEqual(tree[name]["name"], words, name)

    def test_buttons_and_the_menu(self):
        tree = self.tree()
        for name, spoken in [("BitBtn1", "Згенерувати комбінації"),
                             ("BitBtn2", "Впорядкувати випавшу комбінацію")]:
            self.assertEqual(tree[name]["role"], "button", name)
            self.assertEqual(tree[name]["name"], spoken, name)
            # A picture without a caption says more after its name.
            description = tree[name]["description"]
            self.assertTrue(description, name)
            self.assertNotIn(spoken, description, name)
        # The menu's one item opens a window: a button, promising no menu.
        self.assertEqual(tree["About1"]["role"], "button")
        self.assertEqual(tree["About1"]["name"], "Про програму ...")

    def test_the_outcome_of_each_command_is_told_politely(self):
        tree = self.tree()
        region = tree["Announcement"]
        self.assertEqual(region["role"], "status")
        self.assertEqual(region["properties"].get("live"), "polite")
        self.assertEqual(region["text"], "")

        self.press("BitBtn1")
        self.wait_for("document.getElementById('Announcement').textContent !== ''")
        told = self.tree()["Announcement"]["text"]
        self.assertEqual(told, self.announced())
        self.assertTrue(told.startswith("Нові комбінації."), told)

        self.type_drawn(["42", "7", "19", "3", "54", "11"])
        self.press("BitBtn2")
        self.wait_for("document.getElementById('Announcement').textContent.startsWith("
                      "'Випавша')")
        self.assertEqual(self.tree()["Announcement"]["text"],
                         "Випавша комбінація за зростанням 3, 7, 11, 19, 42, 54.")

    def test_the_about_window_is_a_dialog(self):
        self.press("About1")
        self.wait_for("document.getElementById('Form3').open")
        tree = self.tree()
        self.assertEqual(tree["Form3"]["role"], "dialog")
        self.assertEqual(tree["Form3"]["name"], "Про Програму ...")
        self.assertFalse(tree["Form3"]["properties"].get("modal", False))
        self.assertEqual(tree["Form3-Image1"]["role"], "image")
        self.assertTrue(tree["Form3-Image1"]["name"].startswith("Малюнок: "))
        self.assertTrue(tree["Form3-Label1"]["text"].startswith("Тиволан + Аналізатор"))
        ok = tree["Form3-BitBtn1"]
        self.assertEqual((ok["role"], ok["name"]), ("button", "ОК"))
        self.assertTrue(ok["description"])
        self.assertNotEqual(ok["description"], ok["name"])

    def test_the_error_box_is_an_alert_dialog(self):
        self.type_drawn(["1", "2", "3", "4", "5", "ab"])
        self.keys(Keys.TAB, Keys.TAB, Keys.ENTER)  # to Generate and press it
        self.wait_for("document.getElementById('ErrorBox').open")
        tree = self.tree()
        box = tree["ErrorBox"]
        self.assertEqual(box["role"], "alertdialog")
        self.assertEqual(box["name"], TITLE)
        self.assertEqual(box["description"], "'ab' is not a valid integer value.")
        self.assertTrue(box["properties"].get("modal"))
        # Nothing else is told: the box speaks for itself, and the window
        # under it is out of the tree while it is open.
        self.assertEqual(self.announced(), "")
        self.assertNotIn("BitBtn1", tree)


if __name__ == "__main__":
    page.main([AccessibilityTest])
