#include "web/layout_css.h"

#include "web/font_stacks.h"
#include "web/site.h"

#include "forms/about_window.h"
#include "forms/main_window.h"
#include "forms/texts.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace mw = forms::main_window;
namespace aw = forms::about_window;

namespace web {

namespace {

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
    return "left: " + Px(place.left) + "; top: " + Px(place.top) + ";";
}

std::string At(const forms::Rect& place) {
    return At(forms::Point{place.left, place.top}) + " width: " + Px(place.width) +
           "; height: " + Px(place.height) + ";";
}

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

std::string MainWindow() {
    std::string css = Rule(Id("Form1"), "width: " + Px(mw::Client.width) +
                                            "; font: " + CssFont(mw::WindowFont) + ";");
    css += Rule(Id("Form1-client"), "height: " + Px(mw::Client.height - mw::StatusBarHeight) + ";");
    css += Rule(Id(forms::StatusBarName), "height: " + Px(mw::StatusBarHeight) + ";");
    // As high as the font's text and the padding together: the padding is
    // split above and below the text, the border's pixel included.
    css += Rule(Id("Form1") + " .field", "width: " + Px(mw::FieldWidth) +
                                             "; font: " + CssFont(mw::FieldFont) +
                                             "; --field-padding: " + Px(mw::FieldPadding) + ";");
    for (const mw::Field field : mw::Fields()) {
        css += Rule(Id(mw::Name(field)), At(mw::Place(field)));
    }
    for (const mw::Heading& heading : mw::Headings) {
        css += Rule(Id(heading.name), At(heading.place) + " height: " + Px(mw::HeadingHeight) +
                                          "; max-width: " + Px(HeadingRoom(heading)) + ";");
    }
    for (const mw::PictureButton* button : {&mw::GenerateButton, &mw::OrderButton}) {
        css += Rule(Id(button->name), At(button->place));
    }
    css += Rule(Id(mw::GenerateButton.name), "font: " + CssFont(mw::GenerateButtonFont) + ";");
    return css;
}

std::string AboutWindow() {
    std::string css = Rule(Id("Form3"), "font: " + CssFont(aw::WindowFont) +
                                            "; color: " + Colour(aw::Green) + ";");
    css += Rule(Id("Form3-client"), "width: " + Px(aw::Client.width) + "; height: " +
                                        Px(aw::Client.height - aw::StatusBarHeight) + ";");
    css += Rule(Id(AboutId(forms::StatusBarName)), "height: " + Px(aw::StatusBarHeight) + ";");
    css += Rule(Id(AboutId(aw::PictureName)), At(aw::Picture));
    css += Rule(Id("Form3") + " .line",
                "font: " + CssFont(aw::LineFont) + "; color: " + Colour(aw::Navy) + ";");
    for (const aw::Line& line : aw::Lines()) {
        css += Rule(Id(AboutId(line.name)), At(line.place));
    }
    const aw::Button& ok = aw::OkButton;
    // Picture and caption centred together, the gap between them.
    css += Rule(Id(AboutId(ok.name)), At(ok.place) + " font: " + CssFont(ok.font) + "; color: " +
                                          Colour(aw::Navy) + "; gap: " + Px(ok.pictureGap) + ";");
    return css;
}

}  // namespace

std::string LayoutCss() {
    return "/* The layout, written from forms/ when the site is built. */\n" + MainWindow() +
           AboutWindow();
}

}  // namespace web
