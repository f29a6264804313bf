/*
 * Drives the program's windows with seeded random input and checks the outcome against a model of
 * how they must react. Run repeats NextEvent, which picks an event by weight; the event sends its
 * clicks and keys through RealInput and compares texts, focus and the About window with what was
 * worked out beforehand. Commands go through RunCommand, which keeps underWay_ set while the input
 * runs, so that OnBox, called during that input, knows what is due. A failed check throws, and Run
 * turns it into a report with the latest events and the seed.
 */
#include "random_session.h"

#include "field_editing.h"
#include "program_windows.h"
#include "random_texts.h"
#include "real_input.h"

#include "ui/Unit1.h"
#include "ui/Unit3.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace {

// The caption an error box must carry; OnBox compares it exactly.
const QString Title = QStringLiteral("Тиволан для Супер Лото ®");

constexpr int AnswerWait = 2000;  // ms for a window to become active or take the focus

// Thrown by Fail and caught in Run. Its text is UTF-8, since toStdString encodes it so and Run
// decodes it with fromUtf8.
struct SessionFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const KeyPress SelectAll{Qt::Key_A, Qt::ControlModifier, {}};
const KeyPress PasteKey{Qt::Key_V, Qt::ControlModifier, {}};
const KeyPress Backspace{Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")};
const KeyPress DeleteKey{Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f")};
const KeyPress Tab{Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")};
const KeyPress Backtab{Qt::Key_Backtab, Qt::ShiftModifier, {}};
const KeyPress Return{Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
const KeyPress KeypadEnter{Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r")};
const KeyPress Space{Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")};
const KeyPress Escape{Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")};
const std::array<KeyPress, 4> Arrows = {{{Qt::Key_Up, Qt::NoModifier, {}},
                                         {Qt::Key_Down, Qt::NoModifier, {}},
                                         {Qt::Key_Left, Qt::NoModifier, {}},
                                         {Qt::Key_Right, Qt::NoModifier, {}}}};
// In the same order as Arrows, because ArrowKey uses one index for both.
const std::array<QString, 4> ArrowNames = {QStringLiteral("Up"), QStringLiteral("Down"),
                                           QStringLiteral("Left"), QStringLiteral("Right")};

bool IsArrow(const KeyPress& key) {
    return key.key == Qt::Key_Up || key.key == Qt::Key_Down || key.key == Qt::Key_Left ||
           key.key == Qt::Key_Right;
}

// The keys that run a focused button. Press uses this to tell a command, or the hiding of the
// About window, from plain typing.
bool PressesAButton(const KeyPress& key) {
    return key.key == Qt::Key_Return || key.key == Qt::Key_Enter || key.key == Qt::Key_Space;
}

// A window gives its own name alone, a control the name of its window, a dot and its own name.
// Null is allowed, since the focus may be nowhere.
QString Describe(const QWidget* widget) {
    if (widget == nullptr) {
        return QStringLiteral("nothing");
    }
    const QWidget* window = widget->window();
    return window == widget ? widget->objectName()
                            : window->objectName() + u'.' + widget->objectName();
}

}  // namespace

// The seed is kept besides feeding the generator, because the failure report names it. The
// answerer's callback captures this, so the session must stay at its address while the answerer
// lives.
RandomSession::RandomSession(ProgramWindows& windows, RealInput& input, std::uint64_t seed)
    : windows_(windows), input_(input), seed_(seed), random_(seed),
      answerer_(input, [this](QMessageBox& box) { return OnBox(box); }) {}

bool RandomSession::Run(long events) {
    // About ten progress lines a run, but no more than one per thousand events: 100000 events give
    // a step of 10000, 5000 events a step of 1000.
    const long step = std::max(events / 10, 1000L);
    QElapsedTimer clock;
    clock.start();
    for (event_ = 1; event_ <= events; ++event_) {
        // Any standard exception ends the run, so a click that RealInput could not deliver is
        // reported with its history just like a failed check.
        try {
            NextEvent();
        } catch (const std::exception& fault) {
            failure_ =
                QStringLiteral("FAILED at event %1 of %2, seed %3: %4\nThe events before it:\n")
                    .arg(event_)
                    .arg(events)
                    .arg(seed_)
                    .arg(QString::fromUtf8(fault.what()));
            for (const QString& line : recent_) {
                failure_ += QStringLiteral("  ") + line + u'\n';
            }
            failure_ += QStringLiteral("Replay: random_session %1 %2").arg(events).arg(seed_);
            return false;
        }
        // Set only after the event has passed: when event 501 fails, the figure stays at 500.
        figures_.events = event_;
        if (event_ % step == 0 && event_ < events) {
            std::printf("  %ld of %ld events, %.0f s\n", event_, events, clock.elapsed() / 1000.0);
            std::fflush(stdout);
        }
    }
    return true;
}

void RandomSession::NextEvent() {
    struct Choice {
        int weight;
        void (RandomSession::*event)();
    };
    // ClickOk has weight 0 while the About window is hidden, as its button cannot be clicked then.
    // The weights add up to 103 without it and to 108 with it.
    const bool aboutOpen = windows_.form3().isVisible();
    const std::array<Choice, 14> choices = {{
        {10, &RandomSession::ClickGenerate},
        {6, &RandomSession::ClickOrder},
        {3, &RandomSession::ClickAbout},
        {aboutOpen ? 5 : 0, &RandomSession::ClickOk},
        {20, &RandomSession::ClickIntoFieldAndType},
        {12, &RandomSession::TypeIntoFocus},
        {4, &RandomSession::Paste},
        {7, &RandomSession::Erase},
        {9, &RandomSession::TabKey},
        {9, &RandomSession::ArrowKey},
        {8, &RandomSession::EnterKey},
        {4, &RandomSession::SpaceKey},
        {3, &RandomSession::EscapeKey},
        {8, &RandomSession::TypeCombination},
    }};
    int total = 0;
    for (const Choice& choice : choices) {
        total += choice.weight;
    }
    // The weights are taken off the roll one after the other. A roll of 17 passes Generate (10,
    // leaving 7) and Order (6, leaving 1) and lands on ClickAbout, whose weight is 3. An entry of
    // weight 0 can never be chosen, since the roll is not negative.
    int roll = random_.Below(total);
    for (const Choice& choice : choices) {
        if (roll < choice.weight) {
            (this->*choice.event)();
            return;
        }
        roll -= choice.weight;
    }
}

// --- the events ------------------------------------------------------------

void RandomSession::ClickGenerate() {
    Begin(QStringLiteral("click Generate"));
    QPushButton& button = windows_.generate();
    const QPoint at = Inside(button);
    RunCommand(SessionCommand::Generate, [&] { input_.Click(button, at); });
}

void RandomSession::ClickOrder() {
    Begin(QStringLiteral("click Order"));
    QPushButton& button = windows_.order();
    const QPoint at = Inside(button);
    RunCommand(SessionCommand::Order, [&] { input_.Click(button, at); });
}

void RandomSession::ClickAbout() {
    Begin(QStringLiteral("click the menu item About1"));
    TForm3& about = windows_.form3();
    // If the window is open already, the click only has to leave it open; place and focus are
    // judged for a real opening alone.
    const bool wasOpen = about.isVisible();
    const WindowTexts before = windows_.Shown();
    const QRect item = windows_.menuBar().actionGeometry(&windows_.about());
    // An empty rectangle has no point to click. Without this check the click would land somewhere
    // else and the failure would be harder to read.
    if (item.isEmpty()) {
        Fail(QStringLiteral("the menu bar shows no About1 item"));
    }
    input_.Click(windows_.menuBar(), item.center());
    AfterInput();
    ExpectAbout(true, QStringLiteral("after the menu item"));
    ExpectTexts(before, QStringLiteral("after the menu item"));
    if (!wasOpen) {
        // Back where it was left, not centred again.
        if (aboutHiddenAt_ && about.pos() != *aboutHiddenAt_) {
            Fail(QStringLiteral("the About window reopened at %1,%2, not where it was left (%3,%4)")
                     .arg(about.pos().x())
                     .arg(about.pos().y())
                     .arg(aboutHiddenAt_->x())
                     .arg(aboutHiddenAt_->y()));
        }
        // Shown active, with the focus on "ОК", so that Enter or Space hides it.
        if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == &windows_.ok(); },
                             AnswerWait)) {
            Fail(QStringLiteral("the About window opened with the focus on %1, not on ОК")
                     .arg(Describe(QApplication::focusWidget())));
        }
        // Counts openings, not clicks on the item while the window was open.
        ++figures_.aboutShown;
    }
}

void RandomSession::ClickOk() {
    Begin(QStringLiteral("click ОК"));
    const WindowTexts before = windows_.Shown();
    input_.Click(windows_.ok(), Inside(windows_.ok()));
    AfterInput();
    ExpectAbout(false, QStringLiteral("after ОК"));
    ExpectTexts(before, QStringLiteral("after ОК"));
    // Kept for ClickAbout, which expects the next opening at this very place.
    aboutHiddenAt_ = windows_.form3().pos();
    ++figures_.aboutHidden;
}

void RandomSession::ClickIntoFieldAndType() {
    const int index = RandomField(40, 40);
    Begin(QStringLiteral("click %1").arg(FieldName(index)));
    ClickField(index);
    // From 0 to 3 characters; with 0 the event is a bare click that only moves the focus and the
    // caret.
    const int count = random_.Below(4);
    for (int i = 0; i < count; ++i) {
        TypeText(QString(RandomCharacter(random_)));
    }
}

void RandomSession::TypeIntoFocus() {
    // Nothing is clicked first, so the characters go wherever the focus happens to be, perhaps to
    // a button or the About window. Press works out for each key what it must do there.
    Begin(QStringLiteral("type"));
    const int count = 1 + random_.Below(3);
    for (int i = 0; i < count; ++i) {
        TypeText(QString(RandomCharacter(random_)));
    }
}

void RandomSession::Paste() {
    const int index = RandomField(20, 45);
    // Three pastes in ten use RandomDrawnText with a number from 1 to 99, the others
    // RandomLongText, whichever field is the target.
    const QString text = random_.Chance(30) ? RandomDrawnText(random_, 1 + random_.Below(99))
                                            : RandomLongText(random_);
    Begin(QStringLiteral("paste %1 into %2").arg(Quoted(text), FieldName(index)));
    QGuiApplication::clipboard()->setText(text);
    // Checked before the paste, because a clipboard that kept its old text would otherwise show up
    // as a wrong text in the field.
    if (QGuiApplication::clipboard()->text() != text) {
        Fail(QStringLiteral("the clipboard did not take the text to paste"));
    }
    ClickField(index);
    // With everything selected the paste replaces the old text, so it also has room in a drawn
    // field that already holds two characters.
    Press(SelectAll, QStringLiteral("Ctrl+A"));
    Press(PasteKey, QStringLiteral("Ctrl+V"));
    ++figures_.pastes;
}

void RandomSession::Erase() {
    // The key goes to whatever has the focus. On a button or in the About window the model expects
    // no text to change.
    Begin(QStringLiteral("erase"));
    if (random_.Chance(60)) {
        Press(Backspace, QStringLiteral("Backspace"));
    } else {
        Press(DeleteKey, QStringLiteral("Delete"));
    }
}

void RandomSession::TabKey() {
    Begin(QStringLiteral("move"));
    if (random_.Chance(60)) {
        Press(Tab, QStringLiteral("Tab"));
    } else {
        Press(Backtab, QStringLiteral("Shift+Tab"));
    }
}

void RandomSession::ArrowKey() {
    Begin(QStringLiteral("walk"));
    // One to four steps, each checked by Press before the next, so a wrong step is caught where it
    // happens and not at the end of the walk.
    const int count = 1 + random_.Below(4);
    for (int i = 0; i < count; ++i) {
        const int arrow = random_.Below(static_cast<int>(Arrows.size()));
        Press(Arrows[arrow], ArrowNames[arrow]);
    }
}

void RandomSession::EnterKey() {
    Begin(QStringLiteral("enter"));
    if (random_.Chance(80)) {
        Press(Return, QStringLiteral("Enter"));
    } else {
        Press(KeypadEnter, QStringLiteral("keypad Enter"));
    }
}

void RandomSession::SpaceKey() {
    Begin(QStringLiteral("space"));
    // In a field Space types a blank, on a button it runs the command; Press decides by the focus.
    Press(Space, QStringLiteral("Space"));
}

void RandomSession::EscapeKey() {
    Begin(QStringLiteral("escape"));
    Press(Escape, QStringLiteral("Escape"));
}

void RandomSession::TypeCombination() {
    // Six numbers, often with repeats, so that every count from 0 to 6 turns up.
    std::array<int, rules::Numbers> numbers{};
    const int kind = random_.Below(100);
    // Of 100 combinations about 60 draw each number freely, 25 pick from two or three numbers and
    // 15 repeat a single one. With a pool of 2 and the choices 7 and 31, the six may come out as 7
    // 7 31 7 31 31.
    const int pool = kind < 60 ? rules::Highest : kind < 85 ? 2 + random_.Below(2) : 1;
    std::array<int, 3> choices{};
    // All three are filled whatever the pool is; only the first ones, as many as the pool says,
    // are used.
    for (int& choice : choices) {
        choice = 1 + random_.Below(rules::Highest);
    }
    for (int& number : numbers) {
        number = pool == rules::Highest ? 1 + random_.Below(rules::Highest)
                                        : choices[random_.Below(pool)];
        if (random_.Chance(5)) {
            number = random_.Below(100);  // at times 0 or above 54, which nothing hits
        }
    }
    Begin(QStringLiteral("type a combination"));
    ClickField(DrawnIndex(0));
    // Only the first field needs this: Enter and Tab select the whole text of the drawn field they
    // reach, so typing replaces it.
    Press(SelectAll, QStringLiteral("Ctrl+A"));
    for (int c = 0; c < rules::Numbers; ++c) {
        TypeText(RandomDrawnText(random_, numbers[c]));
        // No key after the sixth number, so the combination can also end with the focus still in
        // the last field.
        if (c + 1 < rules::Numbers) {
            if (random_.Chance(75)) {
                Press(Return, QStringLiteral("Enter"));
            } else {
                Press(Tab, QStringLiteral("Tab"));
            }
        }
    }
    // Enter after the last field reaches Order; one more runs it.
    if (random_.Chance(60)) {
        Press(Return, QStringLiteral("Enter"));
        if (random_.Chance(50)) {
            Press(Return, QStringLiteral("Enter"));
        }
    }
}

// --- checked inputs --------------------------------------------------------

void RandomSession::RunCommand(SessionCommand command, const std::function<void()>& input) {
    // Must be set before the input goes out. An error box opens and is answered inside input(),
    // and OnBox reads this record and counts the box in it.
    CommandUnderWay& underWay = underWay_.emplace();
    underWay.command = command;
    underWay.before = windows_.Shown();
    rules::Drawn drawn;
    for (int c = 0; c < rules::Numbers; ++c) {
        drawn[c] = underWay.before.drawn(c);
    }
    // What is due follows from the texts shown before the command. An incomplete combination gets
    // no reading at all; a complete one yields either values or the reason for a refusal.
    underWay.complete = rules::IsComplete(drawn);
    if (underWay.complete) {
        underWay.reading = rules::ReadDrawn(drawn);
    }
    const bool aboutOpen = windows_.form3().isVisible();
    const QString name =
        command == SessionCommand::Generate ? QStringLiteral("Generate") : QStringLiteral("Order");

    input();

    // Copied out and reset before any check, because the checks may throw and a box that opens
    // from here on belongs to no command. The reference underWay must not be used after the reset.
    const CommandUnderWay done = *underWay_;
    underWay_.reset();
    // Comes before the count of boxes, since it raises what OnBox found wrong with the box, which
    // says more than a number.
    AfterInput();
    const bool refused = done.complete && !done.reading.values;
    // Exactly one box for a combination that is complete but refused; none for success and none
    // for an incomplete combination.
    if (done.boxes != (refused ? 1 : 0)) {
        Fail(QStringLiteral("%1 showed %2 error boxes where %3 were due")
                 .arg(name)
                 .arg(done.boxes)
                 .arg(refused ? 1 : 0));
    }
    if (command == SessionCommand::Generate) {
        CheckGenerate(done, windows_.Shown());
    } else {
        CheckOrder(done);
    }
    ExpectAbout(aboutOpen, QStringLiteral("after ") + name);
    if (refused) {
        // The focus goes back to where it was when the box opened: the button.
        QWidget* button =
            command == SessionCommand::Generate ? &windows_.generate() : &windows_.order();
        // Waits instead of looking once, as the focus may return only after further events are
        // processed.
        if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == button; }, AnswerWait)) {
            Fail(QStringLiteral("after the error box the focus is on %1, not back on %2")
                     .arg(Describe(QApplication::focusWidget()), Describe(button)));
        }
    }
}

// Leaves the focus in the field, which is what the callers that type or paste next depend on. The
// click itself may change neither a text nor the state of the About window.
void RandomSession::ClickField(int index) {
    QLineEdit& field = windows_.field(index);
    const WindowTexts before = windows_.Shown();
    const bool aboutOpen = windows_.form3().isVisible();
    const QPoint at = Inside(field);
    // Noted before the click, so that the point is in the report even if the click throws.
    Note(QStringLiteral("at %1,%2").arg(at.x()).arg(at.y()));
    input_.Click(field, at);
    AfterInput();
    ExpectTexts(before, QStringLiteral("after a click"));
    ExpectAbout(aboutOpen, QStringLiteral("after a click"));
    ExpectFocus(&field, QStringLiteral("after a click"));
    // A click places the caret; it selects nothing.
    if (field.hasSelectedText()) {
        Fail(QStringLiteral("a click into %1 selected %2")
                 .arg(FieldName(index), Quoted(field.selectedText())));
    }
}

// Sends one key and checks all that it may change. A key that runs Generate or Order is handed to
// RunCommand. For any other key the expected texts, About window and focus are worked out before
// the key goes out, because they depend on the text, selection and caret that the key is about to
// change.
void RandomSession::Press(const KeyPress& key, const QString& name) {
    Note(name);
    // Activates the main window if no window is active, so the model starts from the widget that
    // will receive the key.
    QWidget* focus = input_.FocusWidget();
    const bool presses = PressesAButton(key);
    if (presses && (focus == &windows_.generate() || focus == &windows_.order())) {
        ++figures_.byKeyboard;
        RunCommand(focus == &windows_.generate() ? SessionCommand::Generate : SessionCommand::Order,
                   [&] { input_.Key(key); });
        return;
    }

    const WindowTexts before = windows_.Shown();
    WindowTexts expected = before;
    // With -1 the key goes to no field, and the expected texts stay equal to those before.
    const int index = windows_.IndexOf(focus);
    if (index >= 0) {
        // A drawn field takes two characters and refuses none; the others take any text.
        const qsizetype room = IsDrawnIndex(index) ? 2 : std::numeric_limits<int>::max();
        expected.texts[index] = Edited(windows_.field(index), room, key);
    }
    const bool inAbout = focus != nullptr && focus->window() == &windows_.form3();
    const bool aboutOpen = windows_.form3().isVisible();

    // Where the focus must be afterwards; null where the rules say nothing.
    QWidget* expectedFocus = inAbout ? nullptr : focus;
    bool selectsAll = false;
    if (key.key == Qt::Key_Tab || key.key == Qt::Key_Backtab) {
        // Null when Tab is pressed in a grid or hit field, where the new focus is then not judged.
        expectedFocus = inAbout ? nullptr : NextInTabOrder(focus, key.key == Qt::Key_Tab);
        selectsAll = true;
    } else if (IsArrow(key)) {
        expectedFocus = inAbout ? nullptr : ArrowMovesTo(focus, key.key);
        // An arrow that stays in its field may just move the caret, so the selection is judged
        // only after a real move.
        selectsAll = expectedFocus != focus;
    } else if ((key.key == Qt::Key_Return || key.key == Qt::Key_Enter) && IsDrawnIndex(index)) {
        // Enter leads from the first drawn field to the second and so on; from the sixth, column
        // 5, it goes to Order.
        const int column = index - DrawnIndex(0);
        expectedFocus = column + 1 < rules::Numbers
                            ? static_cast<QWidget*>(&windows_.field(DrawnIndex(column + 1)))
                            : &windows_.order();
        selectsAll = true;
    }

    input_.Key(key);

    const QString when = QStringLiteral("after ") + name;
    AfterInput();
    ExpectTexts(expected, when);
    // Inside the About window a key that runs its button must hide it. If such a key falls on
    // another widget there, neither branch applies and the window's state is not judged.
    if (inAbout && focus == &windows_.ok() && presses) {
        ExpectAbout(false, when);
        aboutHiddenAt_ = windows_.form3().pos();
        ++figures_.aboutHidden;
    } else if (!inAbout || !presses) {
        ExpectAbout(aboutOpen, when);  // no cancel button: Escape leaves it open
    }
    if (expectedFocus != nullptr) {
        ExpectFocus(expectedFocus, when);
        // Counts arrow moves that end in another field; moves onto a button are left out.
        if (IsArrow(key) && expectedFocus != focus && windows_.IndexOf(expectedFocus) >= 0) {
            ++figures_.walks;
        }
        // Null for a button, which has no text to select.
        auto* field = qobject_cast<QLineEdit*>(expectedFocus);
        if (selectsAll && field != nullptr && field->selectedText() != field->text()) {
            Fail(QStringLiteral("%1 reached %2 with %3 selected, not its whole text %4")
                     .arg(name, field->objectName(), Quoted(field->selectedText()),
                          Quoted(field->text())));
        }
    }
}

// Types key by key, and Press checks the window after each one. An empty text means an emptied
// field: one Backspace removes the text that is selected at that point.
void RandomSession::TypeText(const QString& text) {
    if (text.isEmpty()) {
        Press(Backspace, QStringLiteral("Backspace"));
        return;
    }
    for (const QChar ch : text) {
        Press(Typing(ch), Quoted(QString(ch)));
    }
}

// --- the model -------------------------------------------------------------

QWidget* RandomSession::NextInTabOrder(const QWidget* from, bool forward) const {
    // The ring that Tab goes round: the six drawn fields, Order, Generate, then the first field
    // again.
    std::array<QWidget*, rules::Numbers + 2> order{};
    for (int c = 0; c < rules::Numbers; ++c) {
        order[c] = &windows_.field(DrawnIndex(c));
    }
    order[rules::Numbers] = &windows_.order();
    order[rules::Numbers + 1] = &windows_.generate();
    const auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end()) {
        return nullptr;  // the grid and hit fields are no tab stops: no place to go on from
    }
    const auto size = static_cast<std::ptrdiff_t>(order.size());
    const std::ptrdiff_t place = at - order.begin();
    // Going back adds size - 1 instead of taking off 1, so the sum never turns negative. With 8
    // stops, back from place 0 is (0 + 7) % 8 = 7, which is Generate.
    return order[static_cast<std::size_t>((place + (forward ? 1 : size - 1)) % size)];
}

// The board as a table: the grid's columns 0 to 5 and the hits in column 6,
// rows 0 to 9, and the drawn fields as row 10 under the grid. Up and Down move
// within a column; Left and Right within a row of the grid, leaving a field only
// when its whole text is selected or the caret is at that end with nothing
// selected, and never in the drawn row. On a button, as Qt has it, Up and Left
// go back in the tab order, Down and Right on.
QWidget* RandomSession::ArrowMovesTo(QWidget* from, Qt::Key arrow) const {
    const int index = windows_.IndexOf(from);
    if (index < 0) {
        // Null and any widget without a rule end here, and Press then leaves the focus unjudged.
        if (from != &windows_.generate() && from != &windows_.order()) {
            return nullptr;
        }
        return NextInTabOrder(from, arrow == Qt::Key_Down || arrow == Qt::Key_Right);
    }
    constexpr int hitColumn = GridColumns;
    constexpr int drawnRow = GridRows;
    int row = 0;
    int column = 0;
    if (IsDrawnIndex(index)) {
        row = drawnRow;
        column = index - DrawnIndex(0);
    } else if (index >= HitIndex(0)) {
        row = index - HitIndex(0);
        column = hitColumn;
    } else {
        // The grid is numbered from 0, row by row: index 20 is row 3, column 2.
        row = index / GridColumns;
        column = index % GridColumns;
    }
    const QLineEdit& field = windows_.field(index);
    const qsizetype selected = field.selectedText().size();
    // The end at which the arrow may leave: 0 for Left, the length of the text for Right. In an
    // empty grid or hit field both are 0, so either arrow leaves at once.
    const qsizetype end = arrow == Qt::Key_Left ? 0 : field.text().size();
    switch (arrow) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    default:
        // With "12" in a grid field, Right leaves when both characters are selected or the caret
        // stands at 2 without a selection. With only the "1" selected, or the caret at 1, it
        // stays.
        if (row == drawnRow ||
            (selected > 0 ? selected != field.text().size() : field.cursorPosition() != end)) {
            return from;  // the caret moves
        }
        column += arrow == Qt::Key_Left ? -1 : 1;
        break;
    }
    // At the edge of the table the focus stays where it is. Row 10 has no hit column, so Down from
    // the last hit field stays as well.
    if (row < 0 || row > drawnRow || column < 0 || column > hitColumn ||
        (row == drawnRow && column == hitColumn)) {
        return from;
    }
    const int to = row == drawnRow       ? DrawnIndex(column)
                   : column == hitColumn ? HitIndex(row)
                                         : GridIndex(row, column);
    return &windows_.field(to);
}

// The new rows are random and cannot be predicted, so they are judged by rules: rising numbers in
// each row, not all rows as before and not all alike. The judged grid is then copied into the
// expectation, and the rest of the window is compared text by text.
void RandomSession::CheckGenerate(const CommandUnderWay& command, const WindowTexts& shown) {
    const WindowTexts& before = command.before;
    if (command.complete && !command.reading.values) {
        // Refused before any row is drawn: every count "0", the grid as it was.
        ++figures_.generateRefused;
        WindowTexts expected = before;
        for (int r = 0; r < GridRows; ++r) {
            expected.hit(r) = QStringLiteral("0");
        }
        ExpectTexts(expected, QStringLiteral("after a refused Generate"));
        return;
    }

    std::array<std::array<int, rules::Numbers>, GridRows> rows{};
    int rowsAsBefore = 0;
    for (int r = 0; r < GridRows; ++r) {
        bool asBefore = true;
        for (int c = 0; c < rules::Numbers; ++c) {
            const std::optional<int> number = rules::ShownNumber(shown.grid(r, c));
            // A text that ShownNumber does not accept fails the row. Each number must also exceed
            // the one to its left, which rules out repeats: 3 9 9 20 31 40 fails at its third
            // number.
            if (!number || (c > 0 && *number <= rows[r][c - 1])) {
                Fail(QStringLiteral("Generate wrote row %1 as %2 %3 %4 %5 %6 %7")
                         .arg(r + 1)
                         .arg(Quoted(shown.grid(r, 0)), Quoted(shown.grid(r, 1)),
                              Quoted(shown.grid(r, 2)), Quoted(shown.grid(r, 3)),
                              Quoted(shown.grid(r, 4)), Quoted(shown.grid(r, 5))));
            }
            rows[r][c] = *number;
            asBefore = asBefore && shown.grid(r, c) == before.grid(r, c);
        }
        // Some rows may come out as before by chance; only all ten together count as a failure.
        rowsAsBefore += asBefore ? 1 : 0;
    }
    if (rowsAsBefore == GridRows) {
        Fail(QStringLiteral("Generate left all ten rows as they were"));
    }
    // Sorting a copy brings equal rows together for unique to drop. The original order must
    // survive, because the hit counts below are compared row by row.
    const auto distinct = [&rows] {
        auto sorted = rows;
        std::sort(sorted.begin(), sorted.end());
        return std::unique(sorted.begin(), sorted.end()) - sorted.begin();
    }();
    if (distinct == 1) {
        Fail(QStringLiteral("Generate drew the same row ten times"));
    }
    // Two to nine different rows are allowed and only counted.
    figures_.repeatedRows += distinct < GridRows ? 1 : 0;

    WindowTexts expected = before;
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < rules::Numbers; ++c) {
            expected.grid(r, c) = shown.grid(r, c);  // judged above
        }
        // If the combination is incomplete, the counts must stay as they were: expected started as
        // a copy of the texts before the command.
        if (command.complete) {
            const int hits = rules::HitCount(rows[r], *command.reading.values);
            expected.hit(r) = QString::number(hits);
            // The number of hits is itself the index, so the figures tell how often each count
            // came up.
            ++figures_.hitCounts[static_cast<std::size_t>(hits)];
        }
    }
    ExpectTexts(expected, command.complete ? QStringLiteral("after Generate counted hits")
                                           : QStringLiteral("after Generate without hits"));
    ++(command.complete ? figures_.counted : figures_.generated);
}

// Order may rewrite the drawn fields and nothing else. An incomplete or refused combination leaves
// the window as it was; values that were read must show in rising order, so that 41 5 12 50 23 34
// becomes 5 12 23 34 41 50.
void RandomSession::CheckOrder(const CommandUnderWay& command) {
    WindowTexts expected = command.before;
    if (!command.complete) {
        ++figures_.orderIncomplete;
    } else if (!command.reading.values) {
        ++figures_.orderRefused;
    } else {
        rules::Values values = *command.reading.values;
        // Sorted as numbers and not as texts, since "12" would come before "5" as text.
        std::sort(values.begin(), values.end());
        for (int c = 0; c < rules::Numbers; ++c) {
            expected.drawn(c) = QString::number(values[c]);
        }
        ++figures_.ordered;
    }
    ExpectTexts(expected, QStringLiteral("after Order"));
}

// Called by the answerer while the box is open and the command's input has not returned. Whatever
// is wrong is kept with Defer and not thrown, because an exception would have to pass through Qt's
// event handling and the box would stay unanswered. AfterInput raises it later.
BoxAnswerer::Way RandomSession::OnBox(QMessageBox& box) {
    if (!underWay_) {
        Defer(QStringLiteral("an error box %1 opened without a command").arg(Quoted(box.text())));
        // The box is answered all the same, so that the input can return and the finding be
        // reported.
        return BoxAnswerer::Way::ClickOk;
    }
    CommandUnderWay& command = *underWay_;
    ++command.boxes;
    const bool refused = command.complete && !command.reading.values;
    if (!refused) {
        Defer(QStringLiteral("an error box %1 where the command must succeed")
                  .arg(Quoted(box.text())));
    } else if (const QString due = rules::RefusalBoxText(command.reading.refused);
               box.text() != due) {
        Defer(QStringLiteral("the error box says %1 where %2 was due")
                  .arg(Quoted(box.text()), Quoted(due)));
    }
    if (box.windowTitle() != Title) {
        Defer(QStringLiteral("the error box's caption is %1").arg(Quoted(box.windowTitle())));
    }
    if (box.icon() != QMessageBox::Critical) {
        Defer(QStringLiteral("the error box has icon %1, not the stop icon").arg(int(box.icon())));
    }
    if (box.buttons().size() != 1 || box.button(QMessageBox::Ok) == nullptr) {
        Defer(
            QStringLiteral("the error box has %1 buttons, not just OK").arg(box.buttons().size()));
    }
    if (box.windowModality() != Qt::ApplicationModal) {
        Defer(QStringLiteral("the error box leaves some window usable"));
    }
    // A window manager stacks the box over the window it belongs to, and the About
    // window, which stays on top, over every ordinary one: while it is open, the box
    // must belong to it, or it opens out of sight beneath it.
    const QWidget& owner =
        windows_.form3().isVisible() ? static_cast<QWidget&>(windows_.form3()) : windows_.form1();
    const QWindow* transientParent =
        box.windowHandle() != nullptr ? box.windowHandle()->transientParent() : nullptr;
    if (transientParent != owner.windowHandle()) {
        Defer(QStringLiteral("the error box belongs to %1, not to %2")
                  .arg(transientParent != nullptr ? transientParent->objectName()
                                                  : QStringLiteral("no window"),
                       owner.windowHandle()->objectName()));
    }
    // What the command wrote before it stopped shows while the box is open.
    WindowTexts expected = command.before;
    // A refused Generate has already set its counts to "0" by now, whereas Order must not have
    // touched any text.
    if (command.command == SessionCommand::Generate) {
        for (int r = 0; r < GridRows; ++r) {
            expected.hit(r) = QStringLiteral("0");
        }
    }
    if (const QString difference = FirstDifference(expected, windows_.Shown());
        !difference.isEmpty()) {
        Defer(difference + QStringLiteral(" while the error box is open"));
    }
    if (random_.Chance(25)) {
        ClickWhileBlocked(box);
    }
    const int roll = random_.Below(100);
    // Half of the boxes get a click on OK, 20 in 100 Enter, and Space and Escape 15 each: a roll
    // of 69 still means Enter, 70 means Space.
    const auto way = roll < 50   ? BoxAnswerer::Way::ClickOk
                     : roll < 70 ? BoxAnswerer::Way::Enter
                     : roll < 85 ? BoxAnswerer::Way::Space
                                 : BoxAnswerer::Way::Escape;
    Note(QStringLiteral("[error box, answered with %1]").arg(WayName(way)));
    ++figures_.answers[static_cast<std::size_t>(way)];
    return way;
}

void RandomSession::ClickWhileBlocked(QMessageBox& box) {
    // The user clicks elsewhere while the box is open: the box holds it off.
    const bool aboutOpen = windows_.form3().isVisible();
    // The fifth target, the About window's own button, is offered only while that window is open.
    const int target = random_.Below(aboutOpen ? 5 : 4);
    const WindowTexts before = windows_.Shown();
    // If the click ran a command after all, a second box could open; comparing this count with the
    // later one shows it.
    const int boxes = underWay_->boxes;
    QWidget* widget = nullptr;
    QPoint at;
    switch (target) {
    case 0:
        widget = &windows_.generate();
        break;
    case 1:
        widget = &windows_.order();
        break;
    case 2:
        widget = &windows_.field(RandomField(40, 40));
        break;
    case 3:
        widget = &windows_.menuBar();
        at = windows_.menuBar().actionGeometry(&windows_.about()).center();
        break;
    default:
        widget = &windows_.ok();
        break;
    }
    // Only the menu item has set a point so far; for the others one is drawn inside the widget
    // now.
    if (at.isNull()) {
        at = Inside(*widget);
    }
    Note(QStringLiteral("[click %1 while the box is open]").arg(widget->objectName()));
    // ClickAsIs and not Click, which would first try to activate the blocked window and throw if
    // that failed.
    input_.ClickAsIs(*widget, at);
    ++figures_.blockedClicks;
    if (const QString difference = FirstDifference(before, windows_.Shown());
        !difference.isEmpty()) {
        Defer(difference + QStringLiteral(" after a click that the error box should hold off"));
    }
    if (!box.isVisible() || underWay_->boxes != boxes ||
        windows_.form3().isVisible() != aboutOpen) {
        Defer(QStringLiteral("a click on %1 got through while the error box was open")
                  .arg(widget->objectName()));
    }
}

// --- checks after every input ---------------------------------------------

void RandomSession::AfterInput() {
    // Raises what was put off while a box was open, now that throwing leads straight back to Run.
    // The text is copied and cleared first, because Fail does not return.
    if (!deferred_.isEmpty()) {
        const QString what = deferred_;
        deferred_.clear();
        Fail(what);
    }
    if (!answerer_.failure().isEmpty()) {
        const QString what = answerer_.failure();
        answerer_.clearFailure();
        Fail(what);
    }
    // The answerer should have closed its box by now; a modal window left over would hold off the
    // inputs that follow.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        Fail(QStringLiteral("%1 is still open").arg(Describe(modal)));
    }
    // Both ways bound: each field shows its board text, and the board holds what the
    // field shows.
    const WindowTexts shown = windows_.Shown();
    const WindowTexts board = windows_.Board();
    if (shown != board) {
        Fail(QStringLiteral("field and board differ: ") + FirstDifference(board, shown));
    }
    for (int c = 0; c < rules::Numbers; ++c) {
        if (shown.drawn(c).size() > 2) {
            Fail(QStringLiteral("value%1 holds %2, more than two characters")
                     .arg(c + 1)
                     .arg(Quoted(shown.drawn(c))));
        }
    }
    if (!windows_.form1().isVisible()) {
        Fail(QStringLiteral("the main window is gone"));
    }
    int abouts = 0;
    // The list includes hidden windows, so there must be exactly one About window whether it is
    // open or not.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        abouts += qobject_cast<const TForm3*>(window) != nullptr ? 1 : 0;
    }
    if (abouts != 1) {
        Fail(QStringLiteral("%1 About windows").arg(abouts));
    }
}

void RandomSession::ExpectTexts(const WindowTexts& expected, const QString& when) {
    // An empty difference means that all texts agree.
    const QString difference = FirstDifference(expected, windows_.Shown());
    if (!difference.isEmpty()) {
        Fail(when + QStringLiteral(": ") + difference);
    }
}

void RandomSession::ExpectAbout(bool open, const QString& when) {
    if (windows_.form3().isVisible() != open) {
        Fail(QStringLiteral("%1 the About window is %2").arg(when, open ? "hidden" : "open"));
    }
}

// Looks once and does not wait, so the focus must already have moved when the input returns.
// Places where it may arrive later use qWaitFor instead.
void RandomSession::ExpectFocus(QWidget* expected, const QString& when) {
    if (QApplication::focusWidget() != expected) {
        Fail(QStringLiteral("%1 the focus is on %2, not on %3")
                 .arg(when, Describe(QApplication::focusWidget()), Describe(expected)));
    }
}

// --- random choices --------------------------------------------------------

QPoint RandomSession::Inside(const QWidget& widget) {
    // Clear of the border, where a click surely lands on the widget.
    return {2 + random_.Below(widget.width() - 4), 2 + random_.Below(widget.height() - 4)};
}

// Both percentages are shares of one roll, and the hit fields get what is left. With 20 and 45,
// rolls 0 to 19 give a drawn field, 20 to 64 a grid field and 65 to 99 a hit field.
int RandomSession::RandomField(int drawnPercent, int gridPercent) {
    const int roll = random_.Below(100);
    if (roll < drawnPercent) {
        return DrawnIndex(random_.Below(rules::Numbers));
    }
    if (roll < drawnPercent + gridPercent) {
        return GridIndex(random_.Below(GridRows), random_.Below(GridColumns));
    }
    return HitIndex(random_.Below(GridRows));
}

// --- failures --------------------------------------------------------------

void RandomSession::Begin(const QString& what) {
    recent_.push_back(QStringLiteral("#%1 %2").arg(event_).arg(what));
    // Twelve lines are kept, the event under way included; Run prints them in the failure report.
    if (recent_.size() > 12) {
        recent_.pop_front();
    }
}

void RandomSession::Note(const QString& what) {
    // Adds to the line of the latest event, so Begin must have run; without a line the note is
    // dropped.
    if (!recent_.empty()) {
        recent_.back() += u' ' + what;
    }
}

// Never returns. Callers build on that: CheckGenerate reads *number right after the check that
// would have failed on an empty one.
void RandomSession::Fail(const QString& what) {
    throw SessionFault(what.toStdString());
}

void RandomSession::Defer(const QString& what) {
    // The first finding is kept, as later ones may merely follow from it.
    if (deferred_.isEmpty()) {
        deferred_ = what;
    }
}
