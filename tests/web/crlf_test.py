#!/usr/bin/python3
"""The page built from a style sheet with Windows line ends, as a checkout on
Windows has it: the browser reads the sheet with LF line ends, and the page's
Content-Security-Policy must allow what it reads."""

import os
import subprocess

import page


class CrlfStyleSheetTest(page.SiteCopyCase):
    @classmethod
    def change_site(cls, site):
        with open(os.environ["TYVOLAN_STYLE_SHEET"], "rb") as sheet:
            lf = sheet.read()
        if b"\r" in lf:
            raise SystemExit("the style sheet already has CR in it: the checkout is not LF")
        crlf_sheet = os.path.join(site, "crlf.css")
        with open(crlf_sheet, "wb") as sheet:
            sheet.write(lf.replace(b"\n", b"\r\n"))
        subprocess.run(["node", os.environ["TYVOLAN_EXPORT_PAGE"], crlf_sheet, site], check=True)
        os.remove(crlf_sheet)

    def test_the_style_sheet_is_allowed(self):
        with open(os.path.join(self.site, "index.html"), "rb") as built:
            self.assertFalse(b"\r" in built.read(), "the page holds CR")
        # The sheet applied (the window a column with its menu bar on top,
        # not the page's markup unstyled), and nothing refused.
        self.assertEqual(self.js("return getComputedStyle(document.getElementById('Form1'))"
                                 ".flexDirection"), "column")
        self.assert_no_page_errors()


if __name__ == "__main__":
    page.main([CrlfStyleSheetTest])
