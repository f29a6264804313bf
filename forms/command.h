// How a window runs a command on its board: the one rule every front end follows.
#pragma once

#include "board/board.h"

#include <string_view>

namespace forms {

enum class Command { Generate, Order };

// What a window does with a command's outcome.
class CommandDisplay {
public:
    // Every field shows its board text again.
    virtual void ShowBoard() = 0;
    // The error box, with the message as the error gives it (UTF-8).
    virtual void ShowError(std::string_view message) = 0;
    // Tells screen readers the outcome, without showing anything (UTF-8).
    virtual void Announce(std::string_view text) = 0;

protected:
    ~CommandDisplay() = default;
};

// Runs the command on `board`, then shows the board as the command left it
// (what it wrote before it failed included), then either the error box or,
// when it succeeded, the announcement of what it did: after the fields, so
// that whoever reads them on hearing it finds them new. An error never gets
// past this point.
void RunCommand(Command command, board::TBoard& board, CommandDisplay& display);

}  // namespace forms
