/*
 * Finds a control's rectangle in the phone layout's tables; a row or column outside them throws
 * from at().
 */
#include "forms/phone_window.h"

namespace forms::phone_window {

namespace mw = main_window;

Rect Place(mw::Field field) {
    switch (field.kind) {
    case mw::FieldKind::Grid:
        return {GridLefts.at(field.column), GridTops.at(field.row), FieldSize, FieldSize};
    case mw::FieldKind::Hit:
        return {HitLeft, GridTops.at(field.row), FieldSize, FieldSize};
    case mw::FieldKind::Drawn:
        break;
    }
    return {GridLefts.at(field.column), DrawnTop, FieldSize, FieldSize};
}

Rect Place(const mw::PictureButton& button) {
    // Told apart by name, not address, so a copy works too; any other name gets Order's place.
    return button.name == mw::GenerateButton.name ? GenerateButton : OrderButton;
}

}  // namespace forms::phone_window
