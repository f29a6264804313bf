"""Versions of the built site, made as a rebuild with changed sources
makes them: shared by the tests of the page's updates."""

import os
import re
import time

import page


def mark_version(site, version):
    """Makes the site in `site` version `version`, as a rebuild with changed
    sources would: its page, script and core say which they are, and the
    service worker has a new version of its own."""

    def edit(name, change):
        path = os.path.join(site, name)
        with open(path, encoding="utf-8") as file:
            text = file.read()
        changed = change(text)
        assert changed != text, f"{name} did not change"
        with open(path, "w", encoding="utf-8") as file:
            file.write(changed)
        # Later than anything served before, as a new upload is.
        later = time.time() + 60
        os.utime(path, (later, later))

    marker = re.compile(r"\n?globalThis\.tyvolan\w+Version = '\w+';\n$")
    edit("index.html", lambda text: re.sub(
        r'<meta charset="utf-8">(<meta name="build" content="\w+">)?',
        f'<meta charset="utf-8"><meta name="build" content="{version}">', text, count=1))
    edit("tyvolan.js", lambda text: marker.sub("", text)
         + f"\nglobalThis.tyvolanScriptVersion = '{version}';\n")
    edit("core.js", lambda text: marker.sub("", text)
         + f"\nglobalThis.tyvolanCoreVersion = '{version}';\n")
    edit("sw.js", lambda text: re.sub(r"(const cacheName = [^\n]*?)[0-9a-f]{16}",
                                      lambda m: m.group(1) + version * 16, text, count=1))


class StaticHostCase(page.SiteCopyCase):
    """Cases served a copy of the site made version A, as static hosts serve
    it: kept by the browser for an hour unchecked, with ETags; so that a new
    version is fetched past the browser's HTTP cache or not at all."""

    server_options = {"max_age": 3600}

    @classmethod
    def change_site(cls, site):
        mark_version(site, "a")
