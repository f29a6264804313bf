// A long run of random user input on the real windows: clicks on both buttons,
// the menu item and the About window's "ОК", text typed and pasted into any
// field, the keys that move the focus or press buttons, and where the driver
// can, the windows moved to screens of other densities. Every input is checked
// against the session's own reading of the rules: after a command, against
// what the command must show; after anything else, against what the key or
// click may change. The windowing system is the driver's (session_driver.h).
#pragma once

#include "lottery_rules.h"
#include "session_driver.h"
#include "session_random.h"
#include "window_texts.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

enum class SessionCommand { Generate, Order };

// A command that has been started: what the window showed before it, and what
// the rules make of the drawn combination.
struct CommandUnderWay {
    SessionCommand command = SessionCommand::Generate;
    WindowTexts before;
    bool complete = false;
    rules::Reading reading;
    int boxes = 0;  // error boxes seen so far
};

// How often each kind of event comes, relative to the others.
struct SessionWeights {
    int generate = 10;
    int order = 6;
    int aboutWhileHidden = 3;  // the menu item, which shows the About window
    int aboutWhileShown = 3;   // the menu item again, which only raises it
    int ok = 5;                // while the About window is shown
    int clickAndType = 20;
    int type = 12;
    int paste = 4;
    int erase = 7;
    int tab = 9;
    int arrows = 9;
    int enter = 8;
    int space = 4;
    int escape = 3;
    int combination = 8;
    int density = 0;  // where the driver can change it
};

class RandomSession {
public:
    using Weights = SessionWeights;

    struct Figures {
        long events = 0;
        long generated = 0;             // Generate with an incomplete drawn combination
        long counted = 0;               // Generate that also counted hits
        long generateRefused = 0;       // Generate stopped by a text that is no number
        long ordered = 0;               // Order that sorted the drawn combination
        long orderIncomplete = 0;       // Order that had nothing to do
        long orderRefused = 0;          // Order stopped by a text that is no number
        long byKeyboard = 0;            // commands run by a key on a focused button
        std::array<long, 4> answers{};  // error boxes, by BoxAnswer
        long blockedClicks = 0;         // clicks that an open error box held off
        long aboutShown = 0;
        long aboutHidden = 0;
        long pastes = 0;
        long walks = 0;         // arrow keys that moved the focus to another field
        long repeatedRows = 0;  // Generate clicks in which two rows came out equal
        std::array<long, rules::Numbers + 1> hitCounts{};  // rows checked, by hits
        long densityChanges = 0;
        long densityChangesWhileHidden = 0;  // of the About window while it was hidden

        long commands() const {
            return generated + counted + generateRefused + ordered + orderIncomplete + orderRefused;
        }
        long boxes() const { return answers[0] + answers[1] + answers[2] + answers[3]; }
    };

    // replay: the command that replays a run, to which EVENTS and SEED are added.
    RandomSession(SessionDriver& driver, std::uint64_t seed, std::string replay,
                  Weights weights = {});

    // Something more to print beside the progress, every tenth of a run.
    void SetProgressNote(std::function<std::string()> note) { progressNote_ = std::move(note); }

    // Runs events one after the other and stops at the first fault.
    bool Run(long events);

    const Figures& figures() const { return figures_; }
    // What went wrong, at which event, and the events that led to it.
    const std::string& failure() const { return failure_; }

    // The figures, a few lines for a person to read.
    void PrintFigures(double seconds) const;

private:
    void NextEvent();

    // The events.
    void ClickGenerate();
    void ClickOrder();
    void ClickAbout();
    void ClickOk();
    void ClickIntoFieldAndType();
    void TypeIntoFocus();
    void Paste();
    void Erase();
    void TabKey();
    void ArrowKey();
    void EnterKey();
    void SpaceKey();
    void EscapeKey();
    void TypeCombination();
    void ChangeDensity();

    // One checked input each.
    void RunCommand(SessionCommand command, const std::function<void()>& input);
    void ClickField(int index);
    void Press(const KeyPress& key, const std::string& name);
    void TypeText(std::u16string_view text);

    // What the model says.
    std::optional<Target> NextInTabOrder(const Target& from, bool forward) const;
    std::optional<Target> ArrowMovesTo(const Target& from, Key arrow) const;
    void CheckGenerate(const CommandUnderWay& command, const WindowTexts& shown);
    void CheckOrder(const CommandUnderWay& command);
    BoxAnswer OnBox(const BoxView& box);
    void ClickWhileBlocked();

    // Checks after every input.
    void AfterInput();
    void ExpectTexts(const WindowTexts& expected, const std::string& when);
    void ExpectAbout(bool open, const std::string& when);
    void ExpectFocus(const Target& expected, const std::string& when);

    // Random choices.
    Point Inside(const Target& target);
    int RandomField(int drawnPercent, int gridPercent);

    // Failures.
    void Begin(const std::string& what);
    void Note(const std::string& what);
    [[noreturn]] void Fail(const std::string& what);
    void
    Defer(const std::string& what);  // inside an error box's event loop, where nothing may throw

    SessionDriver& driver_;
    std::uint64_t seed_;
    std::string replay_;
    Weights weights_;
    SessionRandom random_;
    Figures figures_;
    std::optional<CommandUnderWay> underWay_;
    std::optional<Point> aboutHiddenAt_;
    std::u16string clipboard_;
    std::string deferred_;
    std::string failure_;
    long event_ = 0;
    long events_ = 0;
    std::deque<std::string> recent_;
    std::function<std::string()> progressNote_;
};
