/*
 * Drives the program through a random, repeatable run of user events and checks it against a model
 * of the rules. Run calls NextEvent, which picks a weighted event; its clicks and keys are
 * compared with the state read beforehand, after AfterInput has made the general checks. A failed
 * check throws from Fail and ends the run. OnBox, which runs while an error box is open, stores
 * faults with Defer instead, for AfterInput to raise. The choices here come from one seeded
 * generator, so adding, dropping or reordering draws changes what a seed replays.
 */
#include "random_session.h"

#include "field_editing.h"
#include "random_texts.h"
#include "unicode_text.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace {

// OnBox compares each error box's caption with this text exactly, down to the final sign.
constexpr std::u16string_view Title = u"Тиволан для Супер Лото ®";

// Thrown by Fail and caught in Run as a std::exception, whose message goes into the failure
// report.
struct SessionFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const KeyPress SelectAll{Key::SelectAll};
const KeyPress PasteKey{Key::Paste};
const KeyPress Backspace{Key::Backspace};
const KeyPress DeleteKey{Key::Delete};
const KeyPress Tab{Key::Tab};
const KeyPress Backtab{Key::Backtab};
const KeyPress Return{Key::Return};
const KeyPress KeypadEnter{Key::KeypadEnter};
const KeyPress Space = Typing(u' ');
const KeyPress Escape{Key::Escape};
const std::array<KeyPress, 4> Arrows = {{{Key::Up}, {Key::Down}, {Key::Left}, {Key::Right}}};
// Runs parallel to Arrows: ArrowKey uses one index for both, so the two must keep the same order.
const std::array<const char*, 4> ArrowNames = {"Up", "Down", "Left", "Right"};

// True for the two buttons that run a command. The About window's OK is left out: Press checks
// that one by the window being hidden.
bool IsButton(const Target& target) {
    return target.kind == Target::Kind::Generate || target.kind == Target::Kind::Order;
}

}  // namespace

// The callback given to the driver holds this, so the session must stay alive and in place for as
// long as the driver may still report a box.
RandomSession::RandomSession(SessionDriver& driver, std::uint64_t seed, std::string replay,
                             Weights weights)
    : driver_(driver), seed_(seed), replay_(std::move(replay)), weights_(weights), random_(seed) {
    // ChangeDensity draws until it gets a density other than the present one, which would never
    // end with a single density. A weight of 0 keeps it from being picked.
    if (driver_.Densities().size() < 2) {
        weights_.density = 0;  // nowhere to move the windows to
    }
    driver_.AnswerBoxesWith([this](const BoxView& box) { return OnBox(box); });
}

// Runs events numbered from 1 and stops at the first fault, leaving in failure_ the message, the
// recent events and a line to replay them. Returns true when no event failed, which includes a
// count of zero.
bool RandomSession::Run(long events) {
    events_ = events;
    // Progress is printed every tenth of the run but at least 1000 events apart: 50000 events
    // report every 5000, and 3000 events every 1000. The last event prints nothing.
    const long step = std::max(events / 10, 1000L);
    const auto started = std::chrono::steady_clock::now();
    for (event_ = 1; event_ <= events; ++event_) {
        try {
            NextEvent();
        } catch (const std::exception& fault) {
            failure_ = "FAILED at event " + std::to_string(event_) + " of " +
                       std::to_string(events) + ", seed " + std::to_string(seed_) + ": " +
                       fault.what() + "\nThe events before it:\n";
            // The last of these lines is the failing event itself, with the notes it had gathered
            // up to the fault.
            for (const std::string& line : recent_) {
                failure_ += "  " + line + '\n';
            }
            failure_ +=
                "Replay: " + replay_ + ' ' + std::to_string(events) + ' ' + std::to_string(seed_);
            return false;
        }
        // Set after the event has passed, so the figure leaves a failing event out.
        figures_.events = event_;
        if (event_ % step == 0 && event_ < events) {
            const std::chrono::duration<double> seconds =
                std::chrono::steady_clock::now() - started;
            const std::string note = progressNote_ ? ": " + progressNote_() : std::string();
            std::printf("  %ld of %ld events, %.0f s%s\n", event_, events, seconds.count(),
                        note.c_str());
            std::fflush(stdout);
        }
    }
    return true;
}

// Picks an event with a chance in proportion to its weight: the roll walks the table and loses
// each weight it passes. With weights 3, 5 and 2, a roll of 4 passes the first, becomes 1 and
// takes the second.
void RandomSession::NextEvent() {
    struct Choice {
        int weight;
        void (RandomSession::*event)();
    };
    const bool aboutOpen = driver_.IsShown(Window::About);
    const Weights& w = weights_;
    // OK has weight 0 while the About window is hidden, so no roll can land on a button that is
    // out of reach. The order of the entries decides which event a roll means, so changing it
    // changes what a seed replays.
    const std::array<Choice, 15> choices = {{
        {w.generate, &RandomSession::ClickGenerate},
        {w.order, &RandomSession::ClickOrder},
        {aboutOpen ? w.aboutWhileShown : w.aboutWhileHidden, &RandomSession::ClickAbout},
        {aboutOpen ? w.ok : 0, &RandomSession::ClickOk},
        {w.clickAndType, &RandomSession::ClickIntoFieldAndType},
        {w.type, &RandomSession::TypeIntoFocus},
        {w.paste, &RandomSession::Paste},
        {w.erase, &RandomSession::Erase},
        {w.tab, &RandomSession::TabKey},
        {w.arrows, &RandomSession::ArrowKey},
        {w.enter, &RandomSession::EnterKey},
        {w.space, &RandomSession::SpaceKey},
        {w.escape, &RandomSession::EscapeKey},
        {w.combination, &RandomSession::TypeCombination},
        {w.density, &RandomSession::ChangeDensity},
    }};
    int total = 0;
    for (const Choice& choice : choices) {
        total += choice.weight;
    }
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
    Begin("click Generate");
    const Target button = ControlTarget(Target::Kind::Generate);
    const Point at = Inside(button);
    // The click is handed over as a function so that RunCommand can record the state first and be
    // ready for a box that opens during it.
    RunCommand(SessionCommand::Generate, [&] { driver_.Click(button, at); });
}

void RandomSession::ClickOrder() {
    Begin("click Order");
    const Target button = ControlTarget(Target::Kind::Order);
    const Point at = Inside(button);
    RunCommand(SessionCommand::Order, [&] { driver_.Click(button, at); });
}

void RandomSession::ClickAbout() {
    Begin("click the menu item About1");
    // When the window was open already, the item must merely leave it open; position and focus are
    // checked only for an opening.
    const bool wasOpen = driver_.IsShown(Window::About);
    const WindowTexts before = driver_.Shown();
    const Target item = ControlTarget(Target::Kind::AboutMenuItem);
    const Extent size = driver_.SizeOf(item);
    // Inside keeps 2 pixels clear on each side, so an item of 4 pixels or less has no inner area
    // to click and counts as missing.
    if (size.width <= 4 || size.height <= 4) {
        Fail("the menu bar shows no About1 item");
    }
    driver_.Click(item, Inside(item));
    AfterInput();
    ExpectAbout(true, "after the menu item");
    ExpectTexts(before, "after the menu item");
    if (!wasOpen) {
        // Back where it was left, not centred again.
        const Point at = driver_.PositionOf(Window::About);
        // aboutHiddenAt_ is empty until the window has been hidden or moved while hidden, so the
        // first opening may be anywhere.
        if (aboutHiddenAt_ && at != *aboutHiddenAt_) {
            Fail("the About window reopened at " + std::to_string(at.x) + ',' +
                 std::to_string(at.y) + ", not where it was left (" +
                 std::to_string(aboutHiddenAt_->x) + ',' + std::to_string(aboutHiddenAt_->y) + ')');
        }
        // Shown active, with the focus on "ОК", so that Enter or Space hides it.
        const Target ok = ControlTarget(Target::Kind::Ok);
        if (!driver_.WaitForFocus(ok)) {
            Fail("the About window opened with the focus on " + Describe(driver_.Focus()) +
                 ", not on ОК");
        }
        ++figures_.aboutShown;
    }
}

void RandomSession::ClickOk() {
    Begin("click ОК");
    const WindowTexts before = driver_.Shown();
    const Target ok = ControlTarget(Target::Kind::Ok);
    driver_.Click(ok, Inside(ok));
    AfterInput();
    ExpectAbout(false, "after ОК");
    ExpectTexts(before, "after ОК");
    // The next opening must restore this position. Press records it too when a key hides the
    // window.
    aboutHiddenAt_ = driver_.PositionOf(Window::About);
    ++figures_.aboutHidden;
}

void RandomSession::ClickIntoFieldAndType() {
    // Four clicks in ten go to a drawn field, four to the grid and two to the hit fields. Then 0
    // to 3 characters follow, each checked as a key of its own.
    const int index = RandomField(40, 40);
    Begin("click " + FieldName(index));
    ClickField(index);
    const int count = random_.Below(4);
    for (int i = 0; i < count; ++i) {
        const char16_t typed = RandomCharacter(random_);
        TypeText(std::u16string_view(&typed, 1));
    }
}

void RandomSession::TypeIntoFocus() {
    Begin("type");
    // The 1 to 3 characters go wherever the focus is, which may be a button or the About window.
    // Press looks the focus up again for each of them.
    const int count = 1 + random_.Below(3);
    for (int i = 0; i < count; ++i) {
        const char16_t typed = RandomCharacter(random_);
        TypeText(std::u16string_view(&typed, 1));
    }
}

void RandomSession::Paste() {
    const int index = RandomField(20, 45);
    // Three pastes in ten use the text of a number from 1 to 99, the others a long text.
    const std::u16string text = random_.Chance(30) ? RandomDrawnText(random_, 1 + random_.Below(99))
                                                   : RandomLongText(random_);
    Begin("paste " + Quoted(text) + " into " + FieldName(index));
    if (!driver_.SetClipboard(text)) {
        Fail("the clipboard did not take the text to paste");
    }
    // This is the model's copy of the clipboard, which Press hands to Edited to predict a paste.
    // It is set only once the driver has taken the text, so that the two agree.
    clipboard_ = text;
    // The click leaves no selection, so Ctrl+A is needed for the paste to replace the old text. In
    // a drawn field only the first two characters then fit.
    ClickField(index);
    Press(SelectAll, "Ctrl+A");
    Press(PasteKey, "Ctrl+V");
    ++figures_.pastes;
}

void RandomSession::Erase() {
    Begin("erase");
    // Erases wherever the focus happens to be. If that is no field, Press expects every text to
    // stay as it was.
    if (random_.Chance(60)) {
        Press(Backspace, "Backspace");
    } else {
        Press(DeleteKey, "Delete");
    }
}

void RandomSession::TabKey() {
    Begin("move");
    if (random_.Chance(60)) {
        Press(Tab, "Tab");
    } else {
        Press(Backtab, "Shift+Tab");
    }
}

void RandomSession::ArrowKey() {
    Begin("walk");
    // Several arrows in a row let a walk continue: a field reached by an arrow has its whole text
    // selected, and from there Left and Right may leave it at once.
    const int count = 1 + random_.Below(4);
    for (int i = 0; i < count; ++i) {
        const auto arrow = static_cast<std::size_t>(random_.Below(int(Arrows.size())));
        Press(Arrows[arrow], ArrowNames[arrow]);
    }
}

void RandomSession::EnterKey() {
    Begin("enter");
    if (random_.Chance(80)) {
        Press(Return, "Enter");
    } else {
        Press(KeypadEnter, "keypad Enter");
    }
}

void RandomSession::SpaceKey() {
    Begin("space");
    Press(Space, "Space");
}

void RandomSession::EscapeKey() {
    Begin("escape");
    Press(Escape, "Escape");
}

void RandomSession::TypeCombination() {
    // Six numbers, often with repeats, so that every count from 0 to 6 turns up.
    std::array<int, rules::Numbers> numbers{};
    // A kind below 60 draws six independent numbers, 60 to 84 draws from a pool of 2 or 3 numbers,
    // and 85 and up repeats a single one. With pool 2 and choices 7 and 30, the six fields hold
    // only 7 and 30, apart from those the 5% chance below replaces.
    const int kind = random_.Below(100);
    const int pool = kind < 60 ? rules::Highest : kind < 85 ? 2 + random_.Below(2) : 1;
    std::array<int, 3> choices{};
    for (int& choice : choices) {
        choice = 1 + random_.Below(rules::Highest);
    }
    for (int& number : numbers) {
        number = pool == rules::Highest ? 1 + random_.Below(rules::Highest)
                                        : choices[static_cast<std::size_t>(random_.Below(pool))];
        if (random_.Chance(5)) {
            number = random_.Below(100);  // at times 0 or above 54, which nothing hits
        }
    }
    Begin("type a combination");
    // Ctrl+A is needed only in this first field: Enter and Tab reach each following one with its
    // text selected, so typing replaces what was there.
    ClickField(DrawnIndex(0));
    Press(SelectAll, "Ctrl+A");
    for (int c = 0; c < rules::Numbers; ++c) {
        TypeText(RandomDrawnText(random_, numbers[static_cast<std::size_t>(c)]));
        // Nothing follows the last number here, because the step after the loop decides whether to
        // go on to Order.
        if (c + 1 < rules::Numbers) {
            if (random_.Chance(75)) {
                Press(Return, "Enter");
            } else {
                Press(Tab, "Tab");
            }
        }
    }
    // Enter after the last field reaches Order; one more runs it.
    if (random_.Chance(60)) {
        Press(Return, "Enter");
        if (random_.Chance(50)) {
            Press(Return, "Enter");
        }
    }
}

void RandomSession::ChangeDensity() {
    const std::vector<int> densities = driver_.Densities();
    // The About window twice as often: shown or hidden, it is moved in a tenth
    // of the time the main window's 79 controls take.
    const Window window = random_.Chance(33) ? Window::Main : Window::About;
    const int from = driver_.DensityOf(window);
    int to = from;
    while (to == from) {
        to = densities[static_cast<std::size_t>(random_.Below(int(densities.size())))];
    }
    const bool aboutOpen = driver_.IsShown(Window::About);
    Begin(std::string("move ") + WindowName(window) +
          (window == Window::About && !aboutOpen ? " (hidden)" : "") + " from " +
          std::to_string(from) + " to " + std::to_string(to) + " dpi");
    // Texts, focus and About state are read before the change because each must survive it. A
    // focus on Nothing or Elsewhere names no control to compare, so it is not checked.
    const WindowTexts before = driver_.Shown();
    const Target focus = driver_.Focus();
    if (const std::string fault = driver_.ChangeDensity(window, to); !fault.empty()) {
        Fail(fault);
    }
    AfterInput();
    ExpectTexts(before, "after the change of density");
    ExpectAbout(aboutOpen, "after the change of density");
    if (focus.kind != Target::Kind::Nothing && focus.kind != Target::Kind::Elsewhere) {
        ExpectFocus(focus, "after the change of density");  // where it was in the windows
    }
    if (window == Window::About && !aboutOpen) {
        // Moved while hidden: that is where it was left.
        aboutHiddenAt_ = driver_.PositionOf(Window::About);
        ++figures_.densityChangesWhileHidden;
    }
    ++figures_.densityChanges;
}

// --- checked inputs --------------------------------------------------------

void RandomSession::RunCommand(SessionCommand command, const std::function<void()>& input) {
    // While underWay_ is set, OnBox counts boxes in it and checks them against the state recorded
    // here. Everything it needs must be filled in before input runs, and the box has to be
    // answered before input returns, because underWay_ is cleared right after.
    CommandUnderWay& underWay = underWay_.emplace();
    underWay.command = command;
    underWay.before = driver_.Shown();
    rules::Drawn drawn;
    for (int c = 0; c < rules::Numbers; ++c) {
        drawn[static_cast<std::size_t>(c)] = underWay.before.drawn(c);
    }
    // An incomplete combination is never read, so reading counts for something only when complete
    // is true; the users of it test complete first.
    underWay.complete = rules::IsComplete(drawn);
    if (underWay.complete) {
        underWay.reading = rules::ReadDrawn(drawn);
    }
    const bool aboutOpen = driver_.IsShown(Window::About);
    const std::string name = command == SessionCommand::Generate ? "Generate" : "Order";

    input();

    // Copied and cleared before AfterInput, which may throw. A box that opens from here on counts
    // as one without a command.
    const CommandUnderWay done = *underWay_;
    underWay_.reset();
    AfterInput();
    // A complete combination without values is refused and must show exactly one box. An
    // incomplete or a valid one must show none.
    const bool refused = done.complete && !done.reading.values;
    if (done.boxes != (refused ? 1 : 0)) {
        Fail(name + " showed " + std::to_string(done.boxes) + " error boxes where " +
             (refused ? "1 was" : "none were") + " due");
    }
    if (command == SessionCommand::Generate) {
        CheckGenerate(done, driver_.Shown());
    } else {
        CheckOrder(done);
    }
    ExpectAbout(aboutOpen, "after " + name);
    if (refused) {
        // The focus goes back to where it was when the box opened: the button.
        const Target button = ControlTarget(
            command == SessionCommand::Generate ? Target::Kind::Generate : Target::Kind::Order);
        if (!driver_.WaitForFocus(button)) {
            Fail("after the error box the focus is on " + Describe(driver_.Focus()) +
                 ", not back on " + Describe(button));
        }
    }
}

// Clicks a random point of the field and expects the focus there, with the texts and the About
// window unchanged. Callers build on that focus: the keys they send next go to this field.
void RandomSession::ClickField(int index) {
    const Target field = FieldTarget(index);
    const WindowTexts before = driver_.Shown();
    const bool aboutOpen = driver_.IsShown(Window::About);
    const Point at = Inside(field);
    Note("at " + std::to_string(at.x) + ',' + std::to_string(at.y));
    driver_.Click(field, at);
    AfterInput();
    ExpectTexts(before, "after a click");
    ExpectAbout(aboutOpen, "after a click");
    ExpectFocus(field, "after a click");
    // A click places the caret; it selects nothing.
    const FieldState state = driver_.Field(index);
    if (state.selected != 0) {
        Fail("a click into " + FieldName(index) + " selected " +
             Quoted(std::u16string_view(state.text).substr(state.selectionStart, state.selected)));
    }
}

// Sends one key and checks its effect. A key that presses a focused command button goes through
// RunCommand. For other keys the texts, focus and selection to expect are worked out from the
// state before, so that work has to stay ahead of the driver's Press.
void RandomSession::Press(const KeyPress& key, const std::string& name) {
    Note(name);
    const Target focus = driver_.FocusForKeys();
    const bool presses = PressesAButton(key);
    if (presses && IsButton(focus)) {
        ++figures_.byKeyboard;
        RunCommand(focus.kind == Target::Kind::Generate ? SessionCommand::Generate
                                                        : SessionCommand::Order,
                   [&] { driver_.Press(key); });
        return;
    }

    const WindowTexts before = driver_.Shown();
    WindowTexts expected = before;
    // -1 stands for no field, in which case the key must change no text at all.
    const int index = focus.kind == Target::Kind::Field ? focus.field : -1;
    if (index >= 0) {
        // A drawn field takes two characters and refuses none; the others take any text.
        const std::size_t room = IsDrawnIndex(index) ? 2 : std::numeric_limits<std::size_t>::max();
        // Only the focused field may change. If a drawn field holds "12" with nothing selected, a
        // typed 3 finds no room and the expected text stays "12".
        expected.texts[static_cast<std::size_t>(index)] =
            Edited(driver_.Field(index), room, key, clipboard_);
    }
    const bool inAbout = focus.InAbout();
    const bool aboutOpen = driver_.IsShown(Window::About);

    // Where the focus must be afterwards; nothing where the rules say nothing.
    const bool known = focus.kind != Target::Kind::Nothing && focus.kind != Target::Kind::Elsewhere;
    // While this is empty the focus is not checked. In the main window a key leaves the focus in
    // place by default; Tab, the arrows and Enter in a drawn field replace that below.
    std::optional<Target> expectedFocus;
    if (known && !inAbout) {
        expectedFocus = focus;
    }
    bool selectsAll = false;
    if (key.key == Key::Tab || key.key == Key::Backtab) {
        // The model has no order for the About window, so a Tab there leaves the focus unchecked.
        expectedFocus = inAbout ? std::nullopt : NextInTabOrder(focus, key.key == Key::Tab);
        selectsAll = true;
    } else if (IsArrow(key)) {
        expectedFocus = inAbout ? std::nullopt : ArrowMovesTo(focus, key.key);
        // An arrow that stays in its field may only have moved the caret, so a full selection is
        // demanded only after a move to another control.
        selectsAll = expectedFocus && !(*expectedFocus == focus);
    } else if ((key.key == Key::Return || key.key == Key::KeypadEnter) && IsDrawnIndex(index)) {
        // With six drawn fields, Enter in column 4 leads to column 5, and from column 5 to the
        // Order button.
        const int column = index - DrawnIndex(0);
        expectedFocus = column + 1 < rules::Numbers ? FieldTarget(DrawnIndex(column + 1))
                                                    : ControlTarget(Target::Kind::Order);
        selectsAll = true;
    }

    driver_.Press(key);

    const std::string when = "after " + name;
    // The general checks come first, so that a fault stored while a box was open is reported
    // before any of its consequences.
    AfterInput();
    ExpectTexts(expected, when);
    // A pressing key on OK must hide the About window. One on anything else inside that window is
    // left unchecked, and in the remaining cases the window must stay as it was.
    if (inAbout && focus.kind == Target::Kind::Ok && presses) {
        ExpectAbout(false, when);
        aboutHiddenAt_ = driver_.PositionOf(Window::About);
        ++figures_.aboutHidden;
    } else if (!inAbout || !presses) {
        ExpectAbout(aboutOpen, when);  // no cancel button: Escape leaves it open
    }
    if (expectedFocus) {
        ExpectFocus(*expectedFocus, when);
        if (IsArrow(key) && !(*expectedFocus == focus) &&
            expectedFocus->kind == Target::Kind::Field) {
            ++figures_.walks;
        }
        if (selectsAll && expectedFocus->kind == Target::Kind::Field) {
            // The whole text must be selected from its start. For an empty field that means start
            // 0 and length 0, which is no selection.
            const FieldState reached = driver_.Field(expectedFocus->field);
            if (reached.selectionStart != 0 || reached.selected != reached.text.size()) {
                Fail(name + " reached " + FieldName(expectedFocus->field) + " with " +
                     Quoted(std::u16string_view(reached.text)
                                .substr(reached.selectionStart, reached.selected)) +
                     " selected, not its whole text " + Quoted(reached.text));
            }
        }
    }
}

// Sends each UTF-16 unit as a separate checked key. An empty text becomes a Backspace, which
// empties a field whose text is selected, as it is when TypeCombination gets there.
void RandomSession::TypeText(std::u16string_view text) {
    if (text.empty()) {
        Press(Backspace, "Backspace");
        return;
    }
    for (const char16_t ch : text) {
        Press(Typing(ch), Quoted(std::u16string_view(&ch, 1)));
    }
}

// --- the model -------------------------------------------------------------

std::optional<Target> RandomSession::NextInTabOrder(const Target& from, bool forward) const {
    // The tab order forms a ring: the drawn fields from left to right, Order, Generate, and the
    // first field again.
    std::array<Target, rules::Numbers + 2> order{};
    for (int c = 0; c < rules::Numbers; ++c) {
        order[static_cast<std::size_t>(c)] = FieldTarget(DrawnIndex(c));
    }
    order[rules::Numbers] = ControlTarget(Target::Kind::Order);
    order[rules::Numbers + 1] = ControlTarget(Target::Kind::Generate);
    const auto at = std::find(order.begin(), order.end(), from);
    if (at == order.end()) {
        return std::nullopt;  // the grid and hit fields are no tab stops: no place to go on from
    }
    const auto size = static_cast<std::ptrdiff_t>(order.size());
    const std::ptrdiff_t place = at - order.begin();
    // Adding size - 1 steps back without a negative remainder. With 8 stops, going back from place
    // 0 gives 7, the Generate button, and going forward from 7 gives 8 % 8 = 0.
    return order[static_cast<std::size_t>((place + (forward ? 1 : size - 1)) % size)];
}

// The board as a table: the grid's columns 0 to 5 and the hits in column 6,
// rows 0 to 9, and the drawn fields as row 10 under the grid. Up and Down move
// within a column; Left and Right within a row of the grid, leaving a field only
// when its whole text is selected or the caret is at that end with nothing
// selected, and never in the drawn row. On a button the driver says: along the
// tab order (Up and Left back, Down and Right on), or nowhere.
std::optional<Target> RandomSession::ArrowMovesTo(const Target& from, Key arrow) const {
    if (from.kind != Target::Kind::Field) {
        if (!IsButton(from)) {
            return std::nullopt;
        }
        // How arrows act on a button is up to the driver, so the model asks it rather than fixing
        // one rule.
        if (driver_.ArrowsOnButtons() == SessionDriver::ButtonArrows::StayOnButton) {
            return from;
        }
        return NextInTabOrder(from, arrow == Key::Down || arrow == Key::Right);
    }
    const int index = from.field;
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
        // With 6 columns, index 13 is row 2, column 1. Drawn and hit fields were sorted out above,
        // so only grid indexes get here.
        row = index / GridColumns;
        column = index % GridColumns;
    }
    const FieldState field = driver_.Field(index);
    // The end of the text the caret must have reached before Left or Right leaves the field; Up
    // and Down do not use it.
    const std::size_t end = arrow == Key::Left ? 0 : field.text.size();
    switch (arrow) {
    case Key::Up:
        --row;
        break;
    case Key::Down:
        ++row;
        break;
    default:
        // In a grid field holding "12", Right moves on when both characters are selected or the
        // caret is at 2. With the caret at 1, or only one character selected, the focus stays.
        if (row == drawnRow ||
            (field.selected > 0 ? field.selected != field.text.size() : field.caret != end)) {
            return from;  // the caret moves
        }
        column += arrow == Key::Left ? -1 : 1;
        break;
    }
    // A step off the table leaves the focus where it is. The drawn row has no column 6, so Down
    // from the last hit field stays too.
    if (row < 0 || row > drawnRow || column < 0 || column > hitColumn ||
        (row == drawnRow && column == hitColumn)) {
        return from;
    }
    const int to = row == drawnRow       ? DrawnIndex(column)
                   : column == hitColumn ? HitIndex(row)
                                         : GridIndex(row, column);
    return FieldTarget(to);
}

// The rows are random and cannot be predicted, so they are judged by rule: six numbers in rising
// order. The accepted rows then go into the expected texts and the hits are counted from them, so
// the final comparison still covers the hit and drawn fields.
void RandomSession::CheckGenerate(const CommandUnderWay& command, const WindowTexts& shown) {
    const WindowTexts& before = command.before;
    if (command.complete && !command.reading.values) {
        // Refused before any row is drawn: every count "0", the grid as it was.
        ++figures_.generateRefused;
        WindowTexts expected = before;
        for (int r = 0; r < GridRows; ++r) {
            expected.hit(r) = u"0";
        }
        ExpectTexts(expected, "after a refused Generate");
        return;
    }

    std::array<rules::Row, GridRows> rows{};
    int rowsAsBefore = 0;
    for (int r = 0; r < GridRows; ++r) {
        rules::Row& row = rows[static_cast<std::size_t>(r)];
        bool asBefore = true;
        for (int c = 0; c < rules::Numbers; ++c) {
            const std::optional<int> number = rules::ShownNumber(shown.grid(r, c));
            // Each number must exceed the one to its left, which rules out repeats as well. The
            // first column has no left neighbour, hence the test of c.
            if (!number || (c > 0 && *number <= row[static_cast<std::size_t>(c - 1)])) {
                std::string written;
                for (int k = 0; k < rules::Numbers; ++k) {
                    written += ' ' + Quoted(shown.grid(r, k));
                }
                Fail("Generate wrote row " + std::to_string(r + 1) + " as" + written);
            }
            row[static_cast<std::size_t>(c)] = *number;
            asBefore = asBefore && shown.grid(r, c) == before.grid(r, c);
        }
        rowsAsBefore += asBefore ? 1 : 0;
    }
    // A single row may come out the same by chance, so only a grid with all ten unchanged counts
    // as a fault.
    if (rowsAsBefore == GridRows) {
        Fail("Generate left all ten rows as they were");
    }
    // Counts the different rows. std::unique drops only equal neighbours, so the rows are sorted
    // first, on a copy, because the hit counts below depend on their original order.
    const auto distinct = [&rows] {
        auto sorted = rows;
        std::sort(sorted.begin(), sorted.end());
        return std::unique(sorted.begin(), sorted.end()) - sorted.begin();
    }();
    if (distinct == 1) {
        Fail("Generate drew the same row ten times");
    }
    // Two equal rows are possible and no fault; each Generate that has any adds one to this
    // figure.
    figures_.repeatedRows += distinct < GridRows ? 1 : 0;

    WindowTexts expected = before;
    for (int r = 0; r < GridRows; ++r) {
        for (int c = 0; c < rules::Numbers; ++c) {
            expected.grid(r, c) = shown.grid(r, c);  // judged above
        }
        // With an incomplete combination nothing is compared, and the hit fields must keep the
        // texts they had.
        if (command.complete) {
            const int hits =
                rules::HitCount(rows[static_cast<std::size_t>(r)], *command.reading.values);
            expected.hit(r) = rules::Decimal(hits);
            ++figures_.hitCounts[static_cast<std::size_t>(hits)];
        }
    }
    ExpectTexts(expected,
                command.complete ? "after Generate counted hits" : "after Generate without hits");
    ++(command.complete ? figures_.counted : figures_.generated);
}

// Only a complete combination with values may change the drawn fields; incomplete or refused, the
// texts must stay as they were. The sort is by number and not by text: 10, 9, 2 must come out as
// 2, 9, 10.
void RandomSession::CheckOrder(const CommandUnderWay& command) {
    WindowTexts expected = command.before;
    if (!command.complete) {
        ++figures_.orderIncomplete;
    } else if (!command.reading.values) {
        ++figures_.orderRefused;
    } else {
        rules::Values values = *command.reading.values;
        std::sort(values.begin(), values.end());
        for (int c = 0; c < rules::Numbers; ++c) {
            expected.drawn(c) = rules::Decimal(values[static_cast<std::size_t>(c)]);
        }
        ++figures_.ordered;
    }
    ExpectTexts(expected, "after Order");
}

// Checks an open error box and returns the way to answer it. Faults go to Defer, since a throw
// from here would leave the box unanswered; the AfterInput call in RunCommand raises the first of
// them.
BoxAnswer RandomSession::OnBox(const BoxView& box) {
    if (!underWay_) {
        Defer("an error box " + Quoted(box.text) + " opened without a command");
        return BoxAnswer::ClickOk;
    }
    CommandUnderWay& command = *underWay_;
    // RunCommand compares this count with the number due, and ClickWhileBlocked uses it to notice
    // a further box.
    ++command.boxes;
    const bool refused = command.complete && !command.reading.values;
    if (!refused) {
        Defer("an error box " + Quoted(box.text) + " where the command must succeed");
    } else if (const std::u16string due = rules::RefusalBoxText(command.reading.refused);
               box.text != due) {
        Defer("the error box says " + Quoted(box.text) + " where " + Quoted(due) + " was due");
    }
    if (box.caption != Title) {
        Defer("the error box's caption is " + Quoted(box.caption));
    }
    if (!box.stopIcon) {
        Defer("the error box shows no stop icon");
    }
    if (box.buttons != 1 || !box.okButton) {
        Defer("the error box has " + std::to_string(box.buttons) + " buttons, not just OK");
    }
    if (!box.blocksTheOthers) {
        Defer("the error box leaves some window usable");
    }
    // A window manager stacks the box over the window it belongs to, and the About
    // window, which stays on top, over every ordinary one: while it is open, the box
    // must belong to it, or it opens out of sight beneath it.
    const Window owner = driver_.IsShown(Window::About) ? Window::About : Window::Main;
    if (box.owner != owner) {
        Defer("the error box belongs to " + box.ownerName + ", not to " + WindowName(owner));
    }
    if (!box.platformFault.empty()) {
        Defer(box.platformFault);
    }
    // What the command wrote before it stopped shows while the box is open.
    WindowTexts expected = command.before;
    // By the time the box opens Generate has set every hit field to "0", whereas Order has changed
    // nothing.
    if (command.command == SessionCommand::Generate) {
        for (int r = 0; r < GridRows; ++r) {
            expected.hit(r) = u"0";
        }
    }
    if (const std::string difference = FirstDifference(expected, driver_.Shown());
        !difference.empty()) {
        Defer(difference + " while the error box is open");
    }
    if (random_.Chance(25)) {
        ClickWhileBlocked();
    }
    // Half the boxes are answered with a click on OK, 20% with Enter, and 15% each with Space and
    // Escape.
    const int roll = random_.Below(100);
    const auto way = roll < 50   ? BoxAnswer::ClickOk
                     : roll < 70 ? BoxAnswer::Enter
                     : roll < 85 ? BoxAnswer::Space
                                 : BoxAnswer::Escape;
    Note(std::string("[error box, answered with ") + AnswerName(way) + ']');
    // The answer's value serves as the index. PrintFigures labels places 0 to 3 as click, Enter,
    // Space and Escape, so the enumeration must keep that order.
    ++figures_.answers[static_cast<std::size_t>(way)];
    return way;
}

void RandomSession::ClickWhileBlocked() {
    // The user clicks elsewhere while the box is open: the box holds it off.
    const bool aboutOpen = driver_.IsShown(Window::About);
    // Choice 4, the OK button of the About window, is drawn only while that window is shown.
    const int choice = random_.Below(aboutOpen ? 5 : 4);
    const WindowTexts before = driver_.Shown();
    const int boxes = underWay_->boxes;
    Target target;
    switch (choice) {
    case 0:
        target = ControlTarget(Target::Kind::Generate);
        break;
    case 1:
        target = ControlTarget(Target::Kind::Order);
        break;
    case 2:
        target = FieldTarget(RandomField(40, 40));
        break;
    case 3:
        target = ControlTarget(Target::Kind::AboutMenuItem);
        break;
    default:
        target = ControlTarget(Target::Kind::Ok);
        break;
    }
    const Point at = Inside(target);
    Note("[click " + Describe(target) + " while the box is open]");
    if (!driver_.ClickWhileBlocked(target, at)) {
        Note("[the box covers that point: no click]");
        return;
    }
    // Counts only clicks that were really sent; one whose point the box covers has returned above.
    ++figures_.blockedClicks;
    if (const std::string difference = FirstDifference(before, driver_.Shown());
        !difference.empty()) {
        Defer(difference + " after a click that the error box should hold off");
    }
    // Three signs that the click was not held off: the box is gone, another one has opened, or the
    // About window has changed between shown and hidden.
    if (!driver_.BoxOpen() || underWay_->boxes != boxes ||
        driver_.IsShown(Window::About) != aboutOpen) {
        Defer("a click on " + Describe(target) + " got through while the error box was open");
    }
}

// --- checks after every input ---------------------------------------------

void RandomSession::AfterInput() {
    // The stored fault comes first, as it arose before the checks below. It is cleared before Fail
    // throws, so that it is not reported twice.
    if (!deferred_.empty()) {
        const std::string what = deferred_;
        deferred_.clear();
        Fail(what);
    }
    if (const std::string fault = driver_.Fault(); !fault.empty()) {
        Fail(fault);
    }
    if (const std::string modal = driver_.OpenModal(); !modal.empty()) {
        Fail(modal + " is still open");
    }
    // Both ways bound: each field shows its board text, and the board holds what the
    // field shows.
    const WindowTexts shown = driver_.Shown();
    const WindowTexts board = driver_.Board();
    if (shown != board) {
        Fail("field and board differ: " + FirstDifference(board, shown));
    }
    for (int c = 0; c < rules::Numbers; ++c) {
        if (shown.drawn(c).size() > 2) {
            Fail("value" + std::to_string(c + 1) + " holds " + Quoted(shown.drawn(c)) +
                 ", more than two characters");
        }
    }
    if (!driver_.IsShown(Window::Main)) {
        Fail("the main window is gone");
    }
    // There must be exactly one About window, shown or hidden, which means that opening it again
    // has to reuse the same one.
    if (const int abouts = driver_.AboutWindows(); abouts != 1) {
        Fail(std::to_string(abouts) + " About windows");
    }
}

void RandomSession::ExpectTexts(const WindowTexts& expected, const std::string& when) {
    // Names only the first field that differs, which keeps the message short when many do.
    const std::string difference = FirstDifference(expected, driver_.Shown());
    if (!difference.empty()) {
        Fail(when + ": " + difference);
    }
}

void RandomSession::ExpectAbout(bool open, const std::string& when) {
    if (driver_.IsShown(Window::About) != open) {
        Fail(when + " the About window is " + (open ? "hidden" : "open"));
    }
}

void RandomSession::ExpectFocus(const Target& expected, const std::string& when) {
    const Target focus = driver_.Focus();
    if (!(focus == expected)) {
        Fail(when + " the focus is on " + Describe(focus) + ", not on " + Describe(expected));
    }
}

// --- random choices --------------------------------------------------------

Point RandomSession::Inside(const Target& target) {
    // Clear of the border, where a click surely lands on the control.
    const Extent size = driver_.SizeOf(target);
    // A width of 20 gives x from 2 to 17, and one of 5 or less gives 2. The braces fix the order
    // of the draws, x before y, so a seed replays the same points with any compiler.
    return {2 + random_.Below(std::max(size.width - 4, 1)),
            2 + random_.Below(std::max(size.height - 4, 1))};
}

// The hit fields get what the two percentages leave of 100. Paste passes 20 and 45, so rolls from
// 65 up, 35% of them, pick a hit field.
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

void RandomSession::Begin(const std::string& what) {
    // Starts the event's line in the trace. This has to come before the event's first input,
    // because Note adds to the latest line and would otherwise extend the previous event's.
    recent_.push_back('#' + std::to_string(event_) + ' ' + what);
    // Twelve lines are kept, the current event's included.
    if (recent_.size() > 12) {
        recent_.pop_front();
    }
}

void RandomSession::Note(const std::string& what) {
    if (!recent_.empty()) {
        recent_.back() += ' ' + what;
    }
}

// Leaves the event at once and lands in Run, skipping its remaining checks. Code that runs while
// an error box is open uses Defer instead.
void RandomSession::Fail(const std::string& what) {
    throw SessionFault(what);
}

void RandomSession::Defer(const std::string& what) {
    // Keeps the first fault only, as later ones may just follow from it.
    if (deferred_.empty()) {
        deferred_ = what;
    }
}

// --- the figures -------------------------------------------------------------

void RandomSession::PrintFigures(double seconds) const {
    const Figures& f = figures_;
    // With no time measured the rate is given as 0, which avoids a division by zero.
    std::printf("%ld events (%ld clicks, %ld keys) in %.1f s, %.1f events a second, seed %llu\n",
                f.events, driver_.Clicks(), driver_.Keys(), seconds,
                seconds > 0 ? static_cast<double>(f.events) / seconds : 0.0,
                static_cast<unsigned long long>(seed_));
    std::printf("commands checked: %ld (%ld by a key on a focused button)\n", f.commands(),
                f.byKeyboard);
    std::printf("  Generate: %ld without hits, %ld with hits counted, %ld refused\n", f.generated,
                f.counted, f.generateRefused);
    std::printf("  Order: %ld sorted, %ld with the combination incomplete, %ld refused\n",
                f.ordered, f.orderIncomplete, f.orderRefused);
    std::printf("  rows checked by hits 0..6: %ld %ld %ld %ld %ld %ld %ld\n", f.hitCounts[0],
                f.hitCounts[1], f.hitCounts[2], f.hitCounts[3], f.hitCounts[4], f.hitCounts[5],
                f.hitCounts[6]);
    std::printf("  Generate clicks with two equal rows: %ld\n", f.repeatedRows);
    std::printf("error boxes answered: %ld (click on OK %ld, Enter %ld, Space %ld, Escape %ld); "
                "%ld clicks held off while one was open\n",
                f.boxes(), f.answers[0], f.answers[1], f.answers[2], f.answers[3], f.blockedClicks);
    std::printf("About window: shown %ld times, hidden %ld times; %ld texts pasted; %ld arrow "
                "keys moved to another field\n",
                f.aboutShown, f.aboutHidden, f.pastes, f.walks);
    // The line is left out when the weight is 0, whether the caller set it so or the constructor
    // did for want of a second density.
    if (weights_.density > 0) {
        std::printf("changes of density: %ld (%ld of the About window while hidden)\n",
                    f.densityChanges, f.densityChangesWhileHidden);
    }
}
