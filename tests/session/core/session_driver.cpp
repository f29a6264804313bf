/*
 * Builds targets and puts the session's enumerations into the words its messages use. The switches
 * have no default, so a compiler can warn about an enumerator without a case; until it gets one,
 * it comes out as "?".
 */
#include "session_driver.h"

const char* WindowName(Window window) {
    return window == Window::Main ? "TForm1" : "TForm3";
}

Target FieldTarget(int index) {
    return {Target::Kind::Field, index, {}};
}

Target ControlTarget(Target::Kind kind) {
    // The index stays -1, as in a default Target, so two targets of one kind compare equal. A
    // field needs FieldTarget, because FieldName expects a real index.
    return {kind, -1, {}};
}

std::string Describe(const Target& target) {
    switch (target.kind) {
    case Target::Kind::Nothing:
        return "nothing";
    case Target::Kind::Field:
        return "TForm1." + FieldName(target.field);
    case Target::Kind::Generate:
        return "TForm1.BitBtn1";
    case Target::Kind::Order:
        return "TForm1.BitBtn2";
    case Target::Kind::AboutMenuItem:
        return "TForm1.About1";
    case Target::Kind::Ok:
        return "TForm3.BitBtn1";
    case Target::Kind::OtherInMain:
        return "TForm1." + target.name;
    case Target::Kind::OtherInAbout:
        return "TForm3." + target.name;
    case Target::Kind::Elsewhere:
        return target.name.empty() ? "a window that is not the program's" : target.name;
    }
    return "?";
}

const char* AnswerName(BoxAnswer answer) {
    switch (answer) {
    case BoxAnswer::ClickOk:
        return "a click on OK";
    case BoxAnswer::Enter:
        return "Enter";
    case BoxAnswer::Space:
        return "Space";
    case BoxAnswer::Escape:
        return "Escape";
    }
    return "?";
}
