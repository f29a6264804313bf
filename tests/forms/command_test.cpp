// The rule by which both windows run a command: the board shown as the command
// left it, then either the error or the announcement, never both.
#include "forms/command.h"

#include "support/named_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a window was asked to do, in order, and the board as it was shown.
class RecordingDisplay : public forms::CommandDisplay {
public:
    explicit RecordingDisplay(const board::TBoard& board) : board_(board) {}

    void ShowBoard() override {
        calls.push_back("board");
        shown = board_;
    }
    void ShowError(std::string_view message) override {
        calls.push_back("error: " + std::string(message));
    }
    void Announce(std::string_view text) override {
        calls.push_back("announce: " + std::string(text));
    }

    std::vector<std::string> calls;
    board::TBoard shown;

private:
    const board::TBoard& board_;
};

board::TBoard WithDrawn(const std::array<std::string, 6>& drawn) {
    board::TBoard board;
    for (std::size_t c = 0; c < drawn.size(); ++c) {
        board.Drawn[c] = drawn[c];
    }
    return board;
}

// The rows are random, so the expected announcement is spelt out here from the
// rows that were shown; with the drawn combination blank, no hits are read.
TEST(RunCommand, GenerateShowsTheBoardThenAnnouncesIt) {
    board::TBoard board;
    RecordingDisplay display(board);
    forms::RunCommand(forms::Command::Generate, board, display);
    ASSERT_EQ(display.calls.size(), 2U);
    EXPECT_EQ(display.calls[0], "board");
    EXPECT_NE(display.shown.Cells, board::TBoard{}.Cells) << "shown after the rows were drawn";
    std::string expected =
        "announce: Нові комбінації. Попадання не пораховано, випавша комбінація неповна.";
    for (std::size_t r = 0; r < display.shown.Cells.size(); ++r) {
        const board::TRowTexts& row = display.shown.Cells[r];
        expected += " Ряд " + std::to_string(r + 1) + ", числа " + row[0] + ", " + row[1] + ", " +
                    row[2] + ", " + row[3] + ", " + row[4] + ", " + row[5] + ".";
    }
    EXPECT_EQ(display.calls[1], expected);
}

struct OrderCase {
    std::string name;
    std::array<std::string, 6> drawn;
    std::string firstDrawn;  // what value1 shows afterwards
    std::string announced;
};

class OrderCommand : public testing::TestWithParam<OrderCase> {};

TEST_P(OrderCommand, ShowsTheBoardThenAnnouncesIt) {
    board::TBoard board = WithDrawn(GetParam().drawn);
    RecordingDisplay display(board);
    forms::RunCommand(forms::Command::Order, board, display);
    EXPECT_EQ(display.calls,
              (std::vector<std::string>{"board", "announce: " + GetParam().announced}));
    EXPECT_EQ(display.shown.Drawn[0], GetParam().firstDrawn);
}

INSTANTIATE_TEST_SUITE_P(
    Drawn, OrderCommand,
    testing::Values(OrderCase{"Complete",
                              {"42", "7", "19", "3", "54", "11"},
                              "3",
                              "Випавша комбінація за зростанням 3, 7, 11, 19, 42, 54."},
                    OrderCase{"Incomplete",
                              {"42", "7", "-", "3", "54", "11"},
                              "42",
                              "Випавша комбінація неповна, її не впорядковано."}),
    CaseName{});

struct RefusedCase {
    std::string name;
    forms::Command command;
    std::string firstHit;  // what hit1 shows when the box opens
};

class RefusedCommand : public testing::TestWithParam<RefusedCase> {};

// The board as the command left it shows before the box, which nothing
// announces after.
TEST_P(RefusedCommand, ShowsTheBoardAsLeftThenOnlyTheError) {
    board::TBoard board = WithDrawn({"7", "x", "3", "9", "1", ""});
    const board::TBoard before = board;
    RecordingDisplay display(board);
    forms::RunCommand(GetParam().command, board, display);
    EXPECT_EQ(display.calls,
              (std::vector<std::string>{"board", "error: 'x' is not a valid integer value"}));
    EXPECT_EQ(display.shown.Cells, before.Cells);
    EXPECT_EQ(display.shown.Drawn, before.Drawn);
    EXPECT_EQ(display.shown.Hits[0], GetParam().firstHit);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, RefusedCommand,
    testing::Values(RefusedCase{"GenerateAfterZeroingTheHits", forms::Command::Generate, "0"},
                    RefusedCase{"OrderChangingNothing", forms::Command::Order, "-"}),
    CaseName{});

}  // namespace
