// The core as the page's script calls it (embind): the board of the main
// window with its two commands, what follows a command (the error box's text
// or what a screen reader is told), the walk of the arrow keys, and which
// painting of a picture a screen draws from. Fields are numbered as in
// forms::main_window::Fields(), the order the page numbers them in.
#include "board/board.h"
#include "forms/announcement.h"
#include "forms/error_text.h"
#include "forms/main_window.h"
#include "forms/picture_scales.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <string>

namespace mw = forms::main_window;
using emscripten::val;

namespace {

mw::Field FieldAt(int index) {
    return mw::Fields().at(static_cast<std::size_t>(index));
}

class TPageBoard {
public:
    // What the user typed into the field, at once.
    void SetText(int index, const std::string& text) { mw::Text(board_, FieldAt(index)) = text; }

    val Generate() { return Run(&board::GenerateBoard, &forms::GenerateAnnouncement); }
    val Order() { return Run(&board::OrderDrawn, &forms::OrderAnnouncement); }

private:
    // The board's 76 texts after the command, to be shown before anything
    // else; then either the error box's text or, when the command ran to its
    // end, what a screen reader is told. What a failing command wrote stays.
    val Run(void (*command)(board::TBoard&), std::string (*outcome)(const board::TBoard&)) {
        val result = val::object();
        try {
            command(board_);
            result.set("announcement", outcome(board_));
        } catch (const std::exception& error) {
            result.set("error", forms::ErrorText(error.what()));
        }
        val texts = val::array();
        for (const mw::Field field : mw::Fields()) {
            texts.call<void>("push", mw::Text(board_, field));
        }
        result.set("texts", texts);
        return result;
    }

    board::TBoard board_;
};

// The field an arrow key moves the focus to, or -1 where it moves the caret.
int ArrowMovesTo(int from, mw::Arrow arrow, int position, int length, int selected) {
    const auto to = mw::ArrowMovesTo(FieldAt(from), arrow, {position, length, selected});
    return to ? static_cast<int>(mw::FieldIndex(*to)) : -1;
}

// The files of `picture` to try at `dpi`, best first, without ".png".
val PictureFilesFor(const std::string& picture, int dpi) {
    val files = val::array();
    for (const int scale : forms::PictureScalesFor(dpi)) {
        files.call<void>("push", forms::PaintedPictureName(picture, scale));
    }
    return files;
}

}  // namespace

EMSCRIPTEN_BINDINGS(tyvolan_core) {
    emscripten::class_<TPageBoard>("PageBoard")
        .constructor<>()
        .function("setText", &TPageBoard::SetText)
        .function("generate", &TPageBoard::Generate)
        .function("order", &TPageBoard::Order);
    emscripten::enum_<mw::Arrow>("Arrow")
        .value("Up", mw::Arrow::Up)
        .value("Down", mw::Arrow::Down)
        .value("Left", mw::Arrow::Left)
        .value("Right", mw::Arrow::Right);
    emscripten::function("arrowMovesTo", &ArrowMovesTo);
    emscripten::function("pictureFilesFor", &PictureFilesFor);
}
