/*
 * Pairs each label of the window with its place and text; only the first text is written here, the
 * others are maker constants.
 */
#include "forms/about_window.h"

#include "resources/maker.h"

namespace forms::about_window {

std::array<Line, 6> Lines() {
    return {{
        {"Label1", {278, 9}, "Тиволан + Аналізатор для Супер Лото ® "},
        {"Label2", {333, 40}, maker::Author},
        {"Label3", {277, 87}, maker::Messenger1},
        {"Label4", {277, 110}, maker::Messenger2},
        {"Label5", {277, 133}, maker::Email},
        {"Label6", {277, 158}, maker::Phone},
    }};
}

}  // namespace forms::about_window
