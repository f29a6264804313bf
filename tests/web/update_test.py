#!/usr/bin/python3
"""A new version of the site, as players meet it: served as static hosts
serve (kept by the browser for an hour unchecked, with ETags), version A is
loaded and used; the site is rebuilt as version B, its page, script and core
all changed; reloads show B whole, never one version's core under the
other's page; B starts offline; another app's cache on the same origin
survives it all."""

import os
import re
import time

import page

# Another app of the same origin, and what it keeps.
OTHER_CACHE = "another app"
OTHER_FILE = "/another-app/data.txt"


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


class UpdateTest(page.SiteCopyCase):
    server_options = {"max_age": 3600}

    @classmethod
    def change_site(cls, site):
        mark_version(site, "a")

    def versions(self):
        """(page, script, core): the version of each that the page runs."""
        return tuple(self.js(
            "return [document.querySelector('meta[name=build]')?.content,"
            "        globalThis.tyvolanScriptVersion, globalThis.tyvolanCoreVersion]"))

    def caches(self):
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "caches.keys().then(done)")

    def reload(self):
        """The page loaded again; through a hand-over to a new version, if
        its worker gives one, to the end of it."""
        self.driver.get(self.server.url)
        deadline = time.monotonic() + 10
        while True:
            try:
                if self.js("return " + page.CORE_READY):
                    break
            except Exception:  # noqa: BLE001 (the page went away under the script)
                pass
            if time.monotonic() > deadline:
                raise TimeoutError("the page did not start")
            time.sleep(0.05)
        self.listen_for_page_errors()

    def generate(self):
        self.js("document.getElementById('Edit1').value = ' -';"
                "document.getElementById('BitBtn1').click()")
        self.wait_for("document.getElementById('Edit1').value !== ' -'")
        self.assertEqual(len(self.row(10)), 6)

    def test_a_new_version_replaces_the_old_whole(self):
        self.wait_for("navigator.serviceWorker.controller !== null")
        self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "caches.open(arguments[0]).then(c => c.put(arguments[1], new Response('kept')))"
            ".then(done)", OTHER_CACHE, OTHER_FILE)
        self.reload()
        self.assertEqual(self.versions(), ("a", "a", "a"))
        self.generate()

        mark_version(self.site, "b")
        seen = []
        for _ in range(10):
            self.reload()
            seen.append(self.versions())
            # Until this visit's look for a new version has found it.
            if seen[-1] != ("b", "b", "b"):
                self.driver.execute_async_script(
                    "const done = arguments[arguments.length - 1];"
                    "navigator.serviceWorker.getRegistration().then(async (r) => {"
                    "  const deadline = performance.now() + 5000;"
                    "  while (!r.waiting && performance.now() < deadline)"
                    "    await new Promise((wake) => setTimeout(wake, 20));"
                    "  done();"
                    "});")
            if seen[-1] == ("b", "b", "b"):
                break
        print("versions after each reload (page, script, core):", seen)
        self.assertEqual(seen[-1], ("b", "b", "b"))
        for versions in seen:
            self.assertIn(versions, [("a", "a", "a"), ("b", "b", "b")])
        self.generate()
        own = [name for name in self.caches() if name.startswith("tyvolan ")]
        self.assertEqual(len(own), 1, own)
        self.assertTrue(own[0].endswith(" " + "b" * 16), own)

        self.server.stop()
        self.reload()
        self.assertEqual(self.versions(), ("b", "b", "b"))
        self.generate()
        self.assertIn(OTHER_CACHE, self.caches())
        self.assertEqual(self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "caches.open(arguments[0]).then(c => c.match(arguments[1]))"
            ".then(r => r.text()).then(done)", OTHER_CACHE, OTHER_FILE), "kept")


if __name__ == "__main__":
    page.main([UpdateTest])
