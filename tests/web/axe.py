"""axe-core, from the web's pinned tools (TYVOLAN_WEB_TOOLS, installed by
tools/web-tools/install), run in the page as it stands: every rule that is
not experimental, WCAG 2.2's up to AA and the best practices."""

import os

_source = None


def source():
    global _source
    if _source is None:
        path = os.path.join(os.environ.get("TYVOLAN_WEB_TOOLS", ""), "node_modules", "axe-core",
                            "axe.min.js")
        if not os.path.isfile(path):
            raise SystemExit(f"no axe-core at {path!r}: set TYVOLAN_WEB_TOOLS")
        with open(path, encoding="utf-8") as script:
            _source = script.read()
    return _source


def violations(driver):
    """Each violation as 'rule (impact): what it says, at which elements'.
    The script is run by the driver, which the page's policy does not stop."""
    found = driver.execute_async_script(
        source() + ";\nconst done = arguments[arguments.length - 1];"
        "axe.run(document, {resultTypes: ['violations']})"
        ".then(r => done(r.violations.map(v => `${v.id} (${v.impact}): ${v.help}, at `"
        "  + v.nodes.map(n => n.target.join(' ')).join(', '))))"
        ".catch(e => done([`axe failed: ${e}`]));")
    return found
