#include "web/layout_css.h"

#include "web/font_stacks.h"
#include "web/site.h"

#include "forms/about_window.h"
#include "forms/arrangement.h"
#include "forms/main_window.h"
#include "forms/phone_window.h"
#include "forms/texts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace mw = forms::main_window;
namespace aw = forms::about_window;
namespace pw = forms::phone_window;

namespace web {

namespace {

// Every length of the layout is a number of units. A unit is a CSS pixel in
// the designed arrangement on a desktop, more or less where the screen calls
// for another arrangement or scale: --u, which only the root's font size
// reads, as UnitsPerRem units. Every length is in rem, so the browser works
// out each element's style without substituting the scale into each one.
constexpr int UnitsPerRem = 64;  // a power of two: every length an exact binary fraction

std::string U(int units) {
    if (units == 0) {
        return "0";
    }
    // Whole rems, then the 64ths as millionths: 1/64 is 0.015625.
    static_assert(1'000'000 % UnitsPerRem == 0);
    const int magnitude = std::abs(units);
    std::string text = std::to_string(magnitude / UnitsPerRem);
    if (const int part = magnitude % UnitsPerRem; part != 0) {
        char millionths[8];
        std::snprintf(millionths, sizeof millionths, "%06d", part * (1'000'000 / UnitsPerRem));
        std::string fraction = millionths;
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += "." + fraction;
    }
    return (units < 0 ? "-" : "") + text + "rem";
}

std::string Px(int pixels) {
    return std::to_string(pixels) + "px";
}

std::string Colour(forms::Colour colour) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06x", static_cast<unsigned>(colour & 0xffffffu));
    return hex;
}

std::string Rule(std::string_view selector, std::string_view declarations) {
    return std::string(selector) + " { " + std::string(declarations) + " }\n";
}

std::string Id(std::string_view id) {
    return "#" + std::string(id);
}

std::string At(forms::Point place) {
    return "left: " + U(place.left) + "; top: " + U(place.top) + ";";
}

std::string Sized(forms::Size size) {
    return "width: " + U(size.width) + "; height: " + U(size.height) + ";";
}

std::string At(const forms::Rect& place) {
    return At(forms::Point{place.left, place.top}) + " " + Sized({place.width, place.height});
}

std::string Font(const forms::Font& font) {
    return "font: " + CssFont(font, U(font.pixels)) + ";";
}

// A rule that sets a font, and the one that brings its designed families.
std::string FontRule(std::string_view selector, const forms::Font& font,
                     std::string_view declarations = {}) {
    std::string all = Font(font);
    if (!declarations.empty()) {
        all = std::string(declarations) + " " + all;
    }
    return Rule(selector, all) + DesignedFamiliesRule(selector, font.family);
}

std::string FontSize(int pixels) {
    return "font-size: " + U(pixels) + ";";
}

// --- the designed arrangement --------------------------------------------------

// A heading is as wide as its text, but never reaches the next control on its
// line: where the browser's narrowest font is wider than the designed one, its
// rulers end early instead.
int HeadingRoom(const mw::Heading& heading) {
    const int top = heading.place.top;
    const int bottom = top + mw::HeadingHeight;
    int right = mw::Client.width;
    const auto closer = [&](forms::Rect other) {
        if (other.left > heading.place.left && other.top < bottom &&
            other.top + other.height > top) {
            right = std::min(right, other.left);
        }
    };
    for (const mw::Heading& other : mw::Headings) {
        closer({other.place.left, other.place.top, 0, mw::HeadingHeight});
    }
    closer(mw::GenerateButton.place);
    closer(mw::OrderButton.place);
    return right - heading.place.left;
}

std::string PictureSize(std::string_view buttonId, forms::Size picture) {
    return Rule(Id(buttonId) + " img", Sized(picture));
}

std::string MainWindow() {
    std::string css =
        FontRule(Id(mw::WindowName), mw::WindowFont, "width: " + U(mw::Client.width) + ";");
    css += Rule(Id(mw::MenuBarName), "height: " + U(mw::MenuBarHeight) + ";");
    css += Rule(Id(ClientId(mw::WindowName)),
                "height: " + U(mw::Client.height - mw::StatusBarHeight) + ";");
    css += Rule(Id(forms::StatusBarName), "height: " + U(mw::StatusBarHeight) + ";");
    // As high as the font's text and the padding together: the padding is
    // split above and below the text, the border's pixel included.
    css += FontRule(Id(mw::WindowName) + " .field", mw::FieldFont,
                    "width: " + U(mw::FieldWidth) + "; padding: calc(" + U(mw::FieldPadding) +
                        " / 2 - 1px) 1px;");
    for (const mw::Field field : mw::Fields()) {
        css += Rule(Id(mw::Name(field)), At(mw::Place(field)));
    }
    for (const mw::Heading& heading : mw::Headings) {
        css += Rule(Id(heading.name), At(heading.place) + " height: " + U(mw::HeadingHeight) +
                                          "; max-width: " + U(HeadingRoom(heading)) + ";");
    }
    for (const mw::PictureButton* button : {&mw::GenerateButton, &mw::OrderButton}) {
        css += Rule(Id(button->name), At(button->place));
        css += PictureSize(button->name, button->pictureSize);
    }
    css += FontRule(Id(mw::GenerateButton.name), mw::GenerateButtonFont);
    return css;
}

std::string AboutWindow() {
    std::string css =
        FontRule(Id(aw::WindowName), aw::WindowFont, "color: " + Colour(aw::Green) + ";");
    css += Rule(Id(ClientId(aw::WindowName)),
                Sized({aw::Client.width, aw::Client.height - aw::StatusBarHeight}));
    css += Rule(Id(AboutId(forms::StatusBarName)), "height: " + U(aw::StatusBarHeight) + ";");
    css += Rule(Id(AboutId(aw::PictureName)), At(aw::Picture));
    css +=
        FontRule(Id(aw::WindowName) + " .line", aw::LineFont, "color: " + Colour(aw::Navy) + ";");
    for (const aw::Line& line : aw::Lines()) {
        css += Rule(Id(AboutId(line.name)), At(line.place));
    }
    const aw::Button& ok = aw::OkButton;
    // Picture and caption centred together, the gap between them.
    css +=
        FontRule(Id(AboutId(ok.name)), ok.font,
                 At(ok.place) + " color: " + Colour(aw::Navy) + "; gap: " + U(ok.pictureGap) + ";");
    css += PictureSize(AboutId(ok.name), ok.pictureSize);
    return css;
}

// --- the enlarged and the phone arrangement --------------------------------------

// The unit as a scale rule of forms/arrangement.h gives it, in the screen's
// small viewport where the browser knows it: the height it has with all of
// its own bars shown, which an on-screen keyboard does not change.
std::string UnitRule(std::string_view scale) {
    std::string rule = Rule(":root", "--u: " + std::string(scale) + ";");
    std::string small(scale);
    for (std::size_t at = small.find("vh"); at != std::string::npos; at = small.find("vh", at)) {
        small.replace(at, 2, "svh");
        at += 3;
    }
    return rule + "@supports (height: 1svh) { " + Rule(":root", "--u: " + small + ";") + "}\n";
}

// forms::EnlargedScale: the designed window as large as fits with the margin
// round it, never smaller.
std::string Enlarged() {
    const forms::Size window = forms::DesignedWindowSize();
    const std::string margins = Px(2 * forms::EnlargedMargin);
    return UnitRule("max(1px, min((100vw - " + margins + ") / " + std::to_string(window.width) +
                    ", (100vh - " + margins + ") / " + std::to_string(window.height) + "))");
}

// forms::PhoneScale: as wide as the screen, larger only while it all stays in view.
std::string PhoneMainWindow() {
    std::string css = UnitRule("min(100vw / " + std::to_string(pw::Window.width) +
                               ", max(1px, 100vh / " + std::to_string(pw::Window.height) + "))");
    // The window is the page, from edge to edge.
    css += Rule("html", "background: ButtonFace;");
    css += Rule(Id(mw::WindowName), "width: " + U(pw::Client.width) + "; outline: none;");
    css += Rule(Id(mw::MenuBarName), "height: " + U(pw::MenuBarHeight) + ";");
    css += Rule(Id(mw::AboutMenuItemName),
                FontSize(pw::MenuFontPixels) + " padding: 0 " + U(pw::MenuItemPadding) + ";");
    css += Rule(Id(ClientId(mw::WindowName)), "height: " + U(pw::Client.height) + ";");
    css += Rule(Id(forms::StatusBarName),
                "height: " + U(pw::StatusBarHeight) + "; " + FontSize(pw::StatusBarFontPixels));
    // The designed arrangement's rule for the fields brings their faces here too.
    static_assert(pw::FieldFont.family == mw::FieldFont.family);
    css += Rule(Id(mw::WindowName) + " .field", Sized({pw::FieldSize, pw::FieldSize}) + " " +
                                                    Font(pw::FieldFont) + " padding: 0 " +
                                                    U(pw::FieldInset) + ";");
    for (const mw::Field field : mw::Fields()) {
        const forms::Rect place = pw::Place(field);
        css += Rule(Id(mw::Name(field)), At(forms::Point{place.left, place.top}));
    }
    // The words where the place says, the rulers cut at its ends.
    css += FontRule(Id(mw::WindowName) + " .heading", pw::HeadingFont,
                    "display: flex; align-items: center;");
    for (const pw::HeadingPlace& heading : pw::Headings) {
        const std::string_view justify = heading.align == pw::Align::Right ? "flex-end" : "center";
        css += Rule(Id(heading.name), At(heading.place) + " max-width: none; justify-content: " +
                                          std::string(justify) + ";");
    }
    for (const mw::PictureButton* button : {&mw::GenerateButton, &mw::OrderButton}) {
        css += Rule(Id(button->name), At(pw::Place(*button)));
    }
    // The error box's texts and button.
    css += Rule(Id(ErrorBoxId) + " .caption, " + Id(ErrorBoxId) + " .box-message, " +
                    Id(ErrorBoxPartId("OK")),
                FontSize(pw::DialogFontPixels));
    css += Rule(Id(ErrorBoxPartId("OK")), "min-height: " + U(pw::MessageBoxButtonHeight) + ";");
    return css;
}

// Upright only: on its side a phone has the width for the designed About
// window, scaled to the screen's height.
std::string PhoneAboutWindow() {
    namespace about = pw::about;
    std::string css = Rule(Id(aw::WindowName), "width: " + U(about::Width) + ";");
    css += Rule(Id(ClientId(aw::WindowName)),
                "width: auto; height: auto; display: flex; flex-direction: column; "
                "align-items: center; gap: " +
                    U(about::Gap) + "; padding: " + U(about::Padding) + ";");
    css += Rule(Id(ClientId(aw::WindowName)) + " > *", "position: static;");
    css += Rule(Id(aw::WindowName) + " .line", "white-space: normal; text-align: center;");
    css += Rule(Id(AboutId(aw::PictureName)), Sized(about::Picture));
    css += Rule(Id(AboutId(aw::OkButton.name)), Sized(about::OkButton));
    css += Rule(Id(aw::WindowName) + " .caption", FontSize(pw::DialogFontPixels));
    css += Rule(Id(AboutId(forms::StatusBarName)),
                "height: " + U(pw::StatusBarHeight) + "; " + FontSize(pw::StatusBarFontPixels));
    return css;
}

std::string Media(std::string_view query, const std::string& rules) {
    return "@media " + std::string(query) + " {\n" + rules + "}\n";
}

// forms::ArrangementFor: narrow, or touched and low.
std::string PhoneMediaQuery() {
    const std::string narrow = Px(forms::NarrowScreen);
    return "(max-width: " + narrow + "), (pointer: coarse) and (max-height: " + narrow + ")";
}

}  // namespace

std::string LayoutCss() {
    const std::string wider = Px(forms::NarrowScreen + 1);
    // The root's font size is the scale; the page's texts start again from
    // the browser's own size below it.
    return "/* The layout, written from forms/ when the site is built. */\n" +
           Rule(":root",
                "--u: 1px; font-size: calc(" + std::to_string(UnitsPerRem) + " * var(--u));") +
           Rule("body", "font-size: medium;") + MainWindow() + AboutWindow() +
           Media("(pointer: coarse) and (min-width: " + wider + ") and (min-height: " + wider + ")",
                 Enlarged()) +
           Media(PhoneMediaQuery(), PhoneMainWindow()) +
           Media("(max-width: " + Px(forms::NarrowScreen) + ")", PhoneAboutWindow());
}

}  // namespace web
