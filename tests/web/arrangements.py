"""The phone arrangement as the tests know it, and what they measure of an
arrangement on the screen: the size of every target and text as a finger and
an eye meet them, in CSS pixels of the screen (CSS pixels of the page times
the visual viewport's scale)."""

from page import edit_name

# The phone arrangement's units: 320 wide, the window 669 high with its bars.
PHONE_WIDTH = 320
PHONE_HEIGHT = 669
PHONE_GRID_LEFTS = [2, 47, 92, 137, 182, 227]


def phone_places():
    """[left, top, width, height] in units from the client's corner."""
    places = {}
    for row in range(10):
        top = 22 + 45 * row
        for column in range(6):
            places[edit_name(row + 1, column + 1)] = [PHONE_GRID_LEFTS[column], top, 44, 44]
        places[f"hit{row + 1}"] = [274, top, 44, 44]
    for column in range(6):
        places[f"value{column + 1}"] = [PHONE_GRID_LEFTS[column], 495, 44, 44]
    places.update({
        "BitBtn2": [2, 547, 156, 52],
        "BitBtn1": [162, 547, 156, 52],
        "Label2": [2, 4, 225, 16],
        "Label3": [227, 4, 91, 16],
        "Label1": [2, 477, 269, 16],
    })
    return places


def phone_scale(width, height):
    """As wide as the screen, larger only while the whole window stays in view."""
    return min(width / PHONE_WIDTH, max(1, height / PHONE_HEIGHT))


SMALLEST_TEXT = """
const root = document.querySelector(arguments[0]);
const scale = visualViewport.scale;
let smallest = [Infinity, ''];
const consider = (e) => {
    const b = e.getBoundingClientRect();
    if (!b.width || !b.height || e.closest('.unseen')) return;
    const size = parseFloat(getComputedStyle(e).fontSize) * (e.currentCSSZoom ?? 1) * scale;
    if (size < smallest[0]) smallest = [size, e.id || e.className || e.tagName];
};
const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
for (let n = walker.nextNode(); n; n = walker.nextNode()) {
    if (n.textContent.trim()) consider(n.parentElement);
}
root.querySelectorAll('input').forEach(consider);
return smallest;
"""


def smallest_text(case, selector):
    """[size, element] of the smallest text shown within `selector`."""
    return case.js(SMALLEST_TEXT, selector)


def targets_and_texts(case):
    """The smallest field and picture button ([width, height]), the menu
    item's height, the fields' text and the smallest text of the main window."""
    measured = case.js(
        "const scale = visualViewport.scale;"
        "const smallest = (selector) => {"
        "  const boxes = [...document.querySelectorAll(selector)]"
        "    .map(e => e.getBoundingClientRect());"
        "  return [Math.min(...boxes.map(b => b.width)) * scale,"
        "          Math.min(...boxes.map(b => b.height)) * scale]; };"
        "return { fields: smallest('#Form1 input'), buttons: smallest('#Form1-client button'),"
        "  menu: document.getElementById('About1').getBoundingClientRect().height * scale,"
        "  fieldText: Math.min(...[...document.querySelectorAll('#Form1 input')]"
        "    .map(f => parseFloat(getComputedStyle(f).fontSize))) * scale };")
    measured["text"] = smallest_text(case, "#Form1")
    return measured


def check_a_finger_fits_and_texts_are_legible(case):
    """On a phone upright: every field 44 CSS pixels of the screen each way,
    the picture buttons 48, the menu item and the error box's button 44
    high; no text under 12 in the main window, the About window and the
    error box, and the fields' under 16 (which a phone would zoom in on)."""
    measured = targets_and_texts(case)
    case.assertGreaterEqual(min(measured["fields"]), 44, measured)
    case.assertGreaterEqual(min(measured["buttons"]), 48, measured)
    case.assertGreaterEqual(measured["menu"], 44, measured)
    case.assertGreaterEqual(measured["fieldText"], 16, measured)
    case.assertGreaterEqual(measured["text"][0], 12, measured)
    case.js("document.getElementById('About1').click()")
    case.wait_for("document.getElementById('Form3').open")
    case.assertGreaterEqual(smallest_text(case, "#Form3")[0], 12)
    case.js("document.getElementById('Form3-BitBtn1').click()")
    case.type_drawn(["1", "2", "3", "4", "5", "x"])
    case.js("document.getElementById('BitBtn1').click()")
    case.wait_for("document.getElementById('ErrorBox').open")
    case.assertGreaterEqual(smallest_text(case, "#ErrorBox")[0], 12)
    height = case.js("return document.getElementById('ErrorBox-OK').getBoundingClientRect().height"
                     " * visualViewport.scale")
    case.assertGreaterEqual(height, 44)


DRAWN_FIELDS_IN_VIEW = (
    "(() => { const v = visualViewport;"
    "  const top = document.getElementById('Label1').getBoundingClientRect().top;"
    "  const bottoms = [1, 2, 3, 4, 5, 6].map(n =>"
    "    document.getElementById('value' + n).getBoundingClientRect().bottom);"
    "  return top >= v.offsetTop - 0.5 && Math.max(...bottoms) <= v.offsetTop + v.height + 0.5;"
    "})()")


def check_drawn_fields_stay_above_a_keyboard(case, keyboard=0.45):
    """A drawn field tapped, then an on-screen keyboard `keyboard` of the
    screen's height high, stood for by a screen that much lower (Chromium's
    emulated screen): the six drawn fields and their heading stay in view."""
    width, height, ratio = case.js("return [innerWidth, innerHeight, devicePixelRatio]")
    case.press("value4")
    case.assertEqual(case.focused(), "value4")
    metrics = {"width": width, "deviceScaleFactor": ratio, "mobile": True}
    case.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                {**metrics, "height": round(height * (1 - keyboard))})
    try:
        case.wait_for("innerHeight < arguments[0]", height)
        case.wait_for(DRAWN_FIELDS_IN_VIEW, message="the drawn fields went under the keyboard")
        case.assertEqual(case.focused(), "value4")
    finally:
        case.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {**metrics, "height": height})
