// A long run of random user input on the real windows: clicks on both buttons,
// the menu item and the About window's "ОК", text typed and pasted into any
// field, and the keys that move the focus or press buttons. Every input is
// checked against the session's own reading of the rules: after a command,
// against what the command must show; after anything else, against what the
// key or click may change.
#pragma once

#include "box_answerer.h"
#include "lottery_rules.h"
#include "session_random.h"
#include "window_texts.h"

#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

class ProgramWindows;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QWidget;
class RealInput;
struct KeyPress;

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

class RandomSession {
public:
    struct Figures {
        long events = 0;
        long generated = 0;             // Generate with an incomplete drawn combination
        long counted = 0;               // Generate that also counted hits
        long generateRefused = 0;       // Generate stopped by a text that is no number
        long ordered = 0;               // Order that sorted the drawn combination
        long orderIncomplete = 0;       // Order that had nothing to do
        long orderRefused = 0;          // Order stopped by a text that is no number
        long byKeyboard = 0;            // commands run by a key on a focused button
        std::array<long, 4> answers{};  // error boxes, by BoxAnswerer::Way
        long blockedClicks = 0;         // clicks that an open error box held off
        long aboutShown = 0;
        long aboutHidden = 0;
        long pastes = 0;
        long walks = 0;         // arrow keys that moved the focus to another field
        long repeatedRows = 0;  // Generate clicks in which two rows came out equal
        std::array<long, rules::Numbers + 1> hitCounts{};  // rows checked, by hits

        long commands() const {
            return generated + counted + generateRefused + ordered + orderIncomplete + orderRefused;
        }
        long boxes() const { return answers[0] + answers[1] + answers[2] + answers[3]; }
    };

    RandomSession(ProgramWindows& windows, RealInput& input, std::uint64_t seed);

    // Runs events one after the other and stops at the first fault.
    bool Run(long events);

    const Figures& figures() const { return figures_; }
    // What went wrong, at which event, and the events that led to it.
    const QString& failure() const { return failure_; }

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

    // One checked input each.
    void RunCommand(SessionCommand command, const std::function<void()>& input);
    void ClickField(int index);
    void Press(const KeyPress& key, const QString& name);
    void TypeText(const QString& text);

    // What the model says.
    QWidget* NextInTabOrder(const QWidget* from, bool forward) const;
    QWidget* ArrowMovesTo(QWidget* from, Qt::Key arrow) const;
    void CheckGenerate(const CommandUnderWay& command, const WindowTexts& shown);
    void CheckOrder(const CommandUnderWay& command);
    BoxAnswerer::Way OnBox(QMessageBox& box);
    void ClickWhileBlocked(QMessageBox& box);

    // Checks after every input.
    void AfterInput();
    void ExpectTexts(const WindowTexts& expected, const QString& when);
    void ExpectAbout(bool open, const QString& when);
    void ExpectFocus(QWidget* expected, const QString& when);

    // Random choices.
    QPoint Inside(const QWidget& widget);
    int RandomField(int drawnPercent, int gridPercent);

    // Failures.
    void Begin(const QString& what);
    void Note(const QString& what);
    [[noreturn]] void Fail(const QString& what);
    void Defer(const QString& what);  // inside an error box's event loop, where nothing may throw

    ProgramWindows& windows_;
    RealInput& input_;
    std::uint64_t seed_;
    SessionRandom random_;
    BoxAnswerer answerer_;
    Figures figures_;
    std::optional<CommandUnderWay> underWay_;
    std::optional<QPoint> aboutHiddenAt_;
    QString deferred_;
    QString failure_;
    long event_ = 0;
    std::deque<QString> recent_;
};
