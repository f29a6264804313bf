"""The page through Lighthouse, as a phone and as a desktop see it; run by
tools/web-audit and by ctest (web_lighthouse).

    web_audit.py SITE-FOLDER WEB-TOOLS-FOLDER

Serves the built site on 127.0.0.1 and runs the pinned Lighthouse (from
WEB-TOOLS-FOLDER, tools/web-tools/install) in Debian's Chromium, headless,
in its mobile and its desktop settings. Prints every category's score and
every audit that did not pass, and fails unless accessibility, best
practices and SEO score 100 in both. Performance is printed, not judged: it
is timed on a shared machine, under Lighthouse's simulated slow network.
"""

import json
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import site_server  # noqa: E402

CHROMIUM = "/usr/bin/chromium"
JUDGED = ("accessibility", "best-practices", "seo")
# As the page's tests start Chromium: nothing reached but the page's server.
CHROME_FLAGS = " ".join([
    "--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-default-apps", "--disable-extensions", "--no-first-run",
    "--no-default-browser-check", "--lang=uk",
])


def audit(tools, url, preset):
    """Lighthouse's report (a dict) of `url` in the `preset` settings."""
    arguments = ["node", os.path.join(tools, "node_modules", "lighthouse", "cli", "index.js"), url,
                 "--output=json", "--output-path=stdout", "--quiet",
                 f"--chrome-flags={CHROME_FLAGS}"]
    if preset == "desktop":
        arguments.append("--preset=desktop")
    with tempfile.TemporaryDirectory(prefix="tyvolan-lighthouse-") as home:
        # Lighthouse keeps nothing of its own anywhere else.
        done = subprocess.run(arguments, capture_output=True, text=True, timeout=300,
                              env={**os.environ, "CHROME_PATH": CHROMIUM, "HOME": home,
                                   "XDG_CONFIG_HOME": home})
    if done.returncode != 0:
        raise SystemExit(f"Lighthouse ({preset}) failed:\n{done.stderr[-4000:]}")
    return json.loads(done.stdout)


def failed_audits(report):
    """(category, audit id, title, shown value) of every audit below full marks."""
    failed = []
    for category_id, category in report["categories"].items():
        for reference in category["auditRefs"]:
            result = report["audits"][reference["id"]]
            if result.get("scoreDisplayMode") in ("binary", "numeric", "metricSavings") and \
                    result.get("score") is not None and result["score"] < 1:
                failed.append((category_id, result["id"], result["title"],
                               result.get("displayValue", "")))
    return failed


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    site, tools = sys.argv[1:]
    server = site_server.SiteServer(site).start()
    faults = []
    try:
        for preset in ("mobile", "desktop"):
            report = audit(tools, server.url, preset)
            scores = {key: round(category["score"] * 100) if category["score"] is not None
                      else None for key, category in report["categories"].items()}
            print(f"Lighthouse {report['lighthouseVersion']}, {preset}: " +
                  ", ".join(f"{key} {score}" for key, score in scores.items()))
            for category, audit_id, title, value in failed_audits(report):
                print(f"  {category}: {audit_id}: {title}" + (f" ({value})" if value else ""))
            for key in JUDGED:
                if scores.get(key) != 100:
                    faults.append(f"{preset} {key} {scores.get(key)}")
    finally:
        server.stop()
    if faults:
        sys.exit("below 100: " + ", ".join(faults))


if __name__ == "__main__":
    main()
