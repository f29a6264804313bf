#!/usr/bin/python3
"""A new version of the site, as players meet it: served as static hosts
serve (kept by the browser for an hour unchecked, with ETags), version A is
loaded and used; the site is rebuilt as version B, its page, script and core
all changed; reloads show B whole, never one version's core under the
other's page; B starts offline; another app's cache on the same origin
survives it all."""

import time

import page
from site_versions import StaticHostCase, mark_version

# Another app of the same origin, and what it keeps.
OTHER_CACHE = "another app"
OTHER_FILE = "/another-app/data.txt"


class VersionedSiteCase(StaticHostCase):
    """What the cases of an update read of the page and do to it."""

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
        """The page loaded again, to its core started."""
        self.driver.get(self.server.url)
        self.wait_for(page.CORE_READY, message="the page did not start")
        self.listen_for_page_errors()

    def generate(self):
        self.js("document.getElementById('Edit1').value = ' -';"
                "document.getElementById('BitBtn1').click()")
        self.wait_for("document.getElementById('Edit1').value !== ' -'")
        self.assertEqual(len(self.row(10)), 6)

    def wait_for_version(self, version):
        """Until this visit's look for a new version has found version
        `version` and made it the one that serves pages loaded from now."""
        settled = self.driver.execute_async_script(
            "const [ending, done] = [arguments[0], arguments[arguments.length - 1]];"
            "navigator.serviceWorker.getRegistration().then(async (r) => {"
            "  const deadline = performance.now() + 10000;"
            "  const settled = async () => !r.installing && !r.waiting"
            "      && r.active?.state === 'activated'"
            "      && (await caches.keys()).some((name) => name.endsWith(ending));"
            "  while (!(await settled()) && performance.now() < deadline)"
            "    await new Promise((wake) => setTimeout(wake, 20));"
            "  done(await settled());"
            "});", " " + version * 16)
        if not settled:
            raise TimeoutError(f"version {version} was not installed and in use")

    def own_caches(self, count):
        """The site's caches, once there are `count` of them (or after 5 s):
        a version no page uses is dropped once the page that replaced its
        last one has started."""
        deadline = time.monotonic() + 5
        while True:
            own = [name for name in self.caches() if name.startswith("tyvolan ")]
            if len(own) == count or time.monotonic() > deadline:
                return own
            time.sleep(0.05)


class UpdateTest(VersionedSiteCase):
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
            if seen[-1] != ("b", "b", "b"):
                self.wait_for_version("b")
            if seen[-1] == ("b", "b", "b"):
                break
        print("versions after each reload (page, script, core):", seen)
        self.assertEqual(seen[-1], ("b", "b", "b"))
        for versions in seen:
            self.assertIn(versions, [("a", "a", "a"), ("b", "b", "b")])
        self.generate()
        own = self.own_caches(1)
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


class TwoTabsTest(VersionedSiteCase):
    """A page of version A left open while the site is rebuilt as B and B is
    installed: a tab opened then shows B whole; the open page goes on in A,
    its files still A's, which are kept while it is open and dropped after."""

    def kept_core_version(self):
        """The version of the core that the page's worker answers it with now."""
        return self.js("return fetch('core.js').then(r => r.text())"
                       ".then(t => t.match(/tyvolanCoreVersion = '(\\w+)'/)?.[1])")

    def test_an_open_page_keeps_its_version(self):
        self.wait_for("navigator.serviceWorker.controller !== null")
        self.reload()
        self.assertEqual(self.versions(), ("a", "a", "a"))
        old_tab = self.driver.current_window_handle

        mark_version(self.site, "b")
        # B found and installed before the other tab opens, as after a while it is.
        self.js("return navigator.serviceWorker.getRegistration().then(r => r.update())")
        self.wait_for_version("b")
        self.driver.switch_to.new_window("tab")
        seen = []
        for _ in range(3):
            self.reload()
            seen.append(self.versions())
        print("versions in the new tab (page, script, core):", seen)
        self.assertEqual(seen, [("b", "b", "b")] * 3)
        self.generate()
        self.assertEqual(len(self.own_caches(2)), 2)

        self.driver.switch_to.window(self.driver.window_handles[-1])
        self.driver.close()
        self.driver.switch_to.window(old_tab)
        self.assertEqual(self.versions(), ("a", "a", "a"))
        self.assertEqual(self.kept_core_version(), "a")
        self.generate()

        self.reload()
        self.assertEqual(self.versions(), ("b", "b", "b"))
        self.generate()
        own = self.own_caches(1)
        self.assertEqual(len(own), 1, own)
        self.assertTrue(own[0].endswith(" " + "b" * 16), own)


if __name__ == "__main__":
    page.main([UpdateTest, TwoTabsTest])
