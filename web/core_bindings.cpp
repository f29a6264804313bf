// The core as the page's script calls it (embind): the board of the main
// window with its two commands, what follows a command (the error box's text
// or what a screen reader is told), the walk of the arrow keys, and which
// painting of a picture a screen draws from. Fields are numbered as in
// forms::main_window::Fields(), the order the page numbers them in.
#include "board/board.h"
#include "forms/command.h"
#include "forms/error_text.h"
#include "forms/main_window.h"
#include "forms/picture_scales.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace mw = forms::main_window;
using emscripten::val;

namespace {

mw::Field FieldAt(int index) {
    return mw::Fields().at(static_cast<std::size_t>(index));
}

// The board, and what a command leaves for the page to show: the 76 texts,
// then either the error box's text or what a screen reader is told.
// Final, as embind deletes it through its own type.
class TPageBoard final : private forms::CommandDisplay {
public:
    // What the user typed into the field, at once.
    void SetText(int index, const std::string& text) { mw::Text(board_, FieldAt(index)) = text; }

    val Generate() { return Run(forms::Command::Generate); }
    val Order() { return Run(forms::Command::Order); }

private:
    val Run(forms::Command command) {
        result_ = val::object();
        forms::RunCommand(command, board_, *this);
        return result_;
    }

    void ShowBoard() override {
        val texts = val::array();
        for (const mw::Field field : mw::Fields()) {
            texts.call<void>("push", mw::Text(board_, field));
        }
        result_.set("texts", texts);
    }
    void ShowError(std::string_view message) override {
        result_.set("error", forms::ErrorText(message));
    }
    void Announce(std::string_view text) override {
        result_.set("announcement", std::string(text));
    }

    board::TBoard board_;
    val result_ = val::object();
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
