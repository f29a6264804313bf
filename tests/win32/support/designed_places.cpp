/*
 * Measures where a window's controls stand, compares that with the design's rectangles scaled to a
 * density, and puts the first difference into words. Both functions for the windows walk the
 * tables in forms, look up each control on the form by its name, and hand it to Misplaced, which
 * answers with an empty string for a control in place. The first answer that is not empty is
 * returned at once, so later controls are not looked at. Nothing is moved here.
 */
#include "designed_places.h"

#include "win32/AboutWindow.h"
#include "win32/MainWindow.h"

#include "forms/about_window.h"
#include "forms/main_window.h"
#include "forms/scaling.h"

#include <string_view>

namespace {

// With `cornerOnly` the size is left out of both the comparison and the message, so the width and
// height in `designed` may then be anything.
std::string Misplaced(HWND parent, HWND control, std::string_view name, forms::Rect designed,
                      bool cornerOnly, UINT dpi) {
    // A missing control is reported like a misplaced one, and must be caught before its rectangle
    // is asked for.
    if (control == nullptr) {
        return "there is no " + std::string(name);
    }
    RECT place{};
    GetWindowRect(control, &place);
    // GetWindowRect answers in screen coordinates, the design counts from the parent's client
    // area. The RECT is passed as its two corner points, hence the 2.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&place), 2);
    const forms::Rect want = forms::Scaled(designed, static_cast<int>(dpi));
    // Compared to the pixel, with no tolerance: a corner that was rounded differently from
    // forms::Scaled counts as misplaced.
    const bool cornerRight = place.left == want.left && place.top == want.top;
    const bool sizeRight =
        place.right - place.left == want.width && place.bottom - place.top == want.height;
    if (cornerRight && (cornerOnly || sizeRight)) {
        return {};
    }
    return std::string(name) + " is at " + std::to_string(place.left) + "," +
           std::to_string(place.top) + " (" + std::to_string(place.right - place.left) + "×" +
           std::to_string(place.bottom - place.top) + ") at " + std::to_string(dpi) + " dpi, not " +
           std::to_string(want.left) + "," + std::to_string(want.top) +
           (cornerOnly
                ? std::string()
                : " (" + std::to_string(want.width) + "×" + std::to_string(want.height) + ")");
}

// The zero size is never compared, as the callers pass `cornerOnly` with it.
forms::Rect Corner(forms::Point designed) {
    return {designed.left, designed.top, 0, 0};
}

}  // namespace

std::string MisplacedInMainWindow(const TMainWindow& form, UINT dpi) {
    namespace mw = forms::main_window;
    const HWND parent = form.Handle();
    for (const mw::Field& field : mw::Fields()) {
        const std::string name = mw::Name(field);
        if (std::string misplaced =
                Misplaced(parent, form.Control(name), name, Corner(mw::Place(field)), true, dpi);
            !misplaced.empty()) {
            return misplaced;
        }
    }
    for (const mw::Heading& heading : mw::Headings) {
        if (std::string misplaced = Misplaced(parent, form.Control(heading.name), heading.name,
                                              Corner(heading.place), true, dpi);
            !misplaced.empty()) {
            return misplaced;
        }
    }
    for (const mw::PictureButton* button : {&mw::GenerateButton, &mw::OrderButton}) {
        if (std::string misplaced = Misplaced(parent, form.Control(button->name), button->name,
                                              button->place, false, dpi);
            !misplaced.empty()) {
            return misplaced;
        }
    }
    // Reached only when each field, heading and button gave an empty answer.
    return {};
}

std::string MisplacedInAboutWindow(const TAboutWindow& about, UINT dpi) {
    namespace aw = forms::about_window;
    const HWND parent = about.Handle();
    if (std::string misplaced = Misplaced(parent, about.Control(aw::OkButton.name),
                                          aw::OkButton.name, aw::OkButton.place, false, dpi);
        !misplaced.empty()) {
        return misplaced;
    }
    if (std::string misplaced = Misplaced(parent, about.Control(aw::PictureName), aw::PictureName,
                                          aw::Picture, false, dpi);
        !misplaced.empty()) {
        return misplaced;
    }
    for (const aw::Line& line : aw::Lines()) {
        if (std::string misplaced = Misplaced(parent, about.Control(line.name), line.name,
                                              Corner(line.place), true, dpi);
            !misplaced.empty()) {
            return misplaced;
        }
    }
    return {};
}
