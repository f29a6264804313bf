/*
 * Passes a command to its board function and turns the outcome into calls on the display.
 */
#include "forms/command.h"

#include "forms/announcement.h"

#include <exception>

namespace forms {

void RunCommand(Command command, board::TBoard& board, CommandDisplay& display) {
    try {
        if (command == Command::Generate) {
            board::GenerateBoard(board);
        } else {
            board::OrderDrawn(board);
        }
    } catch (const std::exception& error) {
        display.ShowBoard();
        display.ShowError(error.what());
        return;
    }
    // Outside the try block, so exceptions from here on reach the caller instead of ShowError.
    display.ShowBoard();
    display.Announce(command == Command::Generate ? GenerateAnnouncement(board)
                                                  : OrderAnnouncement(board));
}

}  // namespace forms
