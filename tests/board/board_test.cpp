/*
 * Checks GenerateBoard and OrderDrawn through the texts a TBoard holds. Most boards are first
 * filled with marker texts, so a field the call left alone can be told from one it rewrote. The
 * drawn texts decide the outcome: a complete combination gives rows and counts, one with a "-"
 * gives rows only, and one that fails to convert throws, with the hits zeroed and the grid kept.
 * Since rows are random, they are checked by their properties and by counting hits again, not
 * against fixed numbers.
 */
#include "board/board.h"

#include "support/named_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string>

namespace {

using board::TBoard;
using engine::TCombination;

// Reads a row back from its texts, insisting on plain decimal.
TCombination RowValues(const board::TRowTexts& texts) {
    // The zeros matter: from_chars leaves a number untouched when its text does not parse, and the
    // 0 then also fails the range check in ExpectValidGrid.
    TCombination row{};
    for (int i = 0; i < board::ColumnCount; ++i) {
        const std::string& text = texts[i];
        const auto result = std::from_chars(text.data(), text.data() + text.size(), row[i]);
        // from_chars itself refuses blanks, a plus sign and hex prefixes; the end pointer rules
        // out trailing characters, and the first-character test rules out forms such as "07".
        EXPECT_TRUE(result.ec == std::errc{} && result.ptr == text.data() + text.size() &&
                    text[0] != '0')
            << "not plain decimal: '" << text << "'";
    }
    return row;
}

// Comparing each number with its left neighbour by strict less-than proves both the order and that
// no number repeats.
void ExpectValidGrid(const TBoard& b) {
    for (const auto& texts : b.Cells) {
        const TCombination row = RowValues(texts);
        for (int i = 0; i < board::ColumnCount; ++i) {
            EXPECT_GE(row[i], 1);
            EXPECT_LE(row[i], 54);
            if (i > 0) {
                EXPECT_LT(row[i - 1], row[i]) << "six different numbers in ascending order";
            }
        }
    }
}

TBoard WithDrawn(engine::TDrawnTexts drawn) {
    TBoard b;
    b.Drawn = std::move(drawn);
    return b;
}

// Neither marker can be the text of a generated number or a count, so one still in place after a
// call proves that the field was not written.
TBoard WithMarkedGrid(engine::TDrawnTexts drawn) {
    TBoard b = WithDrawn(std::move(drawn));
    for (auto& row : b.Cells) {
        row.fill("earlier");
    }
    b.Hits.fill("old");
    return b;
}

TEST(Board, StartsWithTheInitialTexts) {
    const TBoard b;
    for (const auto& row : b.Cells) {
        // Only the first column has a blank before its hyphen, so it is compared apart from the
        // rest.
        EXPECT_EQ(row[0], " -");
        for (int c = 1; c < board::ColumnCount; ++c) {
            EXPECT_EQ(row[c], "-");
        }
    }
    for (const auto& hit : b.Hits) {
        EXPECT_EQ(hit, "-");
    }
    for (const auto& drawn : b.Drawn) {
        EXPECT_EQ(drawn, "-");
    }
}

TEST(Generate, AtStartFillsTheGridAndLeavesTheHits) {
    // The drawn texts of a new board are all placeholders, so the combination is incomplete and no
    // count may be written.
    TBoard b;
    board::GenerateBoard(b);
    ExpectValidGrid(b);
    for (const auto& hit : b.Hits) {
        EXPECT_EQ(hit, "-");
    }
}

struct CompleteCase {
    const char* name;
    engine::TDrawnTexts drawn;
    TCombination values;  // the drawn texts as numbers, read by hand
};

// Every pair of a row's number and a drawn number that are equal: a number
// drawn twice is hit twice.
int HitsCountedByHand(const TCombination& row, const TCombination& drawn) {
    int hits = 0;
    for (const int number : row) {
        // With 5 drawn six times, a row that holds 5 once gets 6 hits, not 1.
        hits += static_cast<int>(std::count(drawn.begin(), drawn.end(), number));
    }
    return hits;
}

class GenerateComplete : public testing::TestWithParam<CompleteCase> {};

TEST_P(GenerateComplete, WritesEveryRowAndItsCount) {
    TBoard b = WithMarkedGrid(GetParam().drawn);
    // Guards against a run that passes only because every count compared was 0.
    bool someHit = false;
    for (int run = 0; run < 200; ++run) {
        board::GenerateBoard(b);
        ExpectValidGrid(b);
        for (int r = 0; r < board::RowCount; ++r) {
            const int hits = HitsCountedByHand(RowValues(b.Cells[r]), GetParam().values);
            ASSERT_EQ(b.Hits[r], std::to_string(hits));
            someHit = someHit || hits > 0;
        }
        EXPECT_EQ(b.Drawn, GetParam().drawn) << "drawn texts are only read";
    }
    // 2000 rows: every case with a number from 1 to 54 is hit somewhere.
    EXPECT_TRUE(someHit);
}

// AnyForms mixes a leading zero, a blank, signs and hex, where $1F is 16 + 15 = 31. OutOfRange
// shows that numbers outside 1 to 54 convert without an error and just match nothing, which leaves
// x10 (16) and 54 to be hit.
INSTANTIATE_TEST_SUITE_P(
    Drawn, GenerateComplete,
    testing::Values(
        CompleteCase{"OneToSix", {"1", "2", "3", "4", "5", "6"}, {1, 2, 3, 4, 5, 6}},
        CompleteCase{"AnyForms", {"07", " 54", "+12", "$1F", "-3", "0"}, {7, 54, 12, 31, -3, 0}},
        CompleteCase{"Repeats", {"5", "5", "5", "5", "5", "5"}, {5, 5, 5, 5, 5, 5}},
        CompleteCase{"OutOfRange", {"0", "55", "-1", "99", "x10", "54"}, {0, 55, -1, 99, 16, 54}}),
    CaseName());

struct IncompleteCase {
    const char* name;
    engine::TDrawnTexts drawn;
};

class GenerateIncomplete : public testing::TestWithParam<IncompleteCase> {};

TEST_P(GenerateIncomplete, DrawsTheRowsAndLeavesEarlierCounts) {
    TBoard b = WithMarkedGrid(GetParam().drawn);
    board::GenerateBoard(b);  // must not throw, whatever else the fields hold
    ExpectValidGrid(b);
    for (const auto& hit : b.Hits) {
        EXPECT_EQ(hit, "old");
    }
}

// In the second case "x" cannot be converted, yet the "-" further on makes the combination
// incomplete, and that must win over the conversion error.
INSTANTIATE_TEST_SUITE_P(
    Drawn, GenerateIncomplete,
    testing::Values(IncompleteCase{"OneStillPlaceholder", {"1", "2", "3", "-", "5", "6"}},
                    IncompleteCase{"NoNumberBesidePlaceholder", {"7", "x", "3", "-", "1", "2"}},
                    IncompleteCase{"AllPlaceholders", {"-", "-", "-", "-", "-", "-"}}),
    CaseName());

struct FailureCase {
    const char* name;
    engine::TDrawnTexts drawn;
    std::string message;
};

class GenerateFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(GenerateFailure, ZerosTheHitsAndKeepsTheGrid) {
    TBoard b = WithMarkedGrid(GetParam().drawn);
    const auto gridBefore = b.Cells;
    try {
        board::GenerateBoard(b);
        // FAIL leaves the test at once, so the checks after the handler run only when the expected
        // error was thrown.
        FAIL() << "expected a conversion error";
    } catch (const engine::EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
    EXPECT_EQ(b.Cells, gridBefore);
    for (const auto& hit : b.Hits) {
        EXPECT_EQ(hit, "0");
    }
    EXPECT_EQ(b.Drawn, GetParam().drawn);
}

// FirstOfTwoNamed holds two bad texts, and the message must name "x", the earlier one. The text "
// -" is not a placeholder because of its blank, so it goes on to conversion and fails there.
INSTANTIATE_TEST_SUITE_P(Drawn, GenerateFailure,
                         testing::Values(FailureCase{"ClearedField",
                                                     {"1", "2", "", "4", "5", "6"},
                                                     "'' is not a valid integer value"},
                                         FailureCase{"FirstOfTwoNamed",
                                                     {"7", "x", "3", "9", "y", "2"},
                                                     "'x' is not a valid integer value"},
                                         FailureCase{"BlankHyphen",
                                                     {" -", "2", "3", "4", "5", "6"},
                                                     "' -' is not a valid integer value"}),
                         CaseName());

TEST(Generate, CountsStayWhenTheDrawnCombinationBecomesIncomplete) {
    TBoard b = WithDrawn({"1", "2", "3", "4", "5", "6"});
    board::GenerateBoard(b);
    const auto counts = b.Hits;
    const auto rows = b.Cells;
    b.Drawn[2] = "-";
    board::GenerateBoard(b);
    EXPECT_EQ(b.Hits, counts);
    // Two grids agreeing in every cell by chance is so unlikely that a difference can stand for a
    // new draw. The counts kept are therefore those of the earlier rows.
    EXPECT_NE(b.Cells, rows);
}

struct OrderCase {
    const char* name;
    engine::TDrawnTexts before;
    engine::TDrawnTexts after;
    std::string error;
};

class Order : public testing::TestWithParam<OrderCase> {};

TEST_P(Order, SortsACompleteCombinationInPlace) {
    const OrderCase& c = GetParam();
    TBoard b = WithMarkedGrid(c.before);
    const auto grid = b.Cells;
    const auto hits = b.Hits;
    // Stays empty when nothing is thrown, so the sorting and the failing cases share the same
    // comparisons.
    std::string error;
    try {
        board::OrderDrawn(b);
    } catch (const engine::EConvertError& e) {
        error = e.what();
    }
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(b.Drawn, c.after);
    EXPECT_EQ(b.Cells, grid);
    EXPECT_EQ(b.Hits, hits);
}

// Order goes by value, not by text, which would put "11" before "3", and each number is written
// back in plain decimal: "$A" returns as "10" and "-0" as "0". In Extremes, $FFFFFFFF is read as
// -1 and so sorts below 0. The error cases need all six texts converted before the first one is
// replaced.
INSTANTIATE_TEST_SUITE_P(
    Drawn, Order,
    testing::Values(
        OrderCase{
            "Sorts", {"42", "7", "19", "3", "54", "11"}, {"3", "7", "11", "19", "42", "54"}, ""},
        OrderCase{
            "KeepsRepeats", {"5", "5", "1", "5", "1", "5"}, {"1", "1", "5", "5", "5", "5"}, ""},
        OrderCase{"RewritesPlainDecimal",
                  {"07", " 9", "+4", "$A", "-3", "x1F"},
                  {"-3", "4", "7", "9", "10", "31"},
                  ""},
        OrderCase{"Extremes",
                  {"2147483647", "-2147483648", "$FFFFFFFF", "0", "-0", "1"},
                  {"-2147483648", "-1", "0", "0", "1", "2147483647"},
                  ""},
        OrderCase{"IncompleteIsANoOp",
                  {"3", "2", "1", "-", "9", "8"},
                  {"3", "2", "1", "-", "9", "8"},
                  ""},
        OrderCase{"IncompleteIgnoresNoNumbers",
                  {"7", "x", "3", "-", "1", "2"},
                  {"7", "x", "3", "-", "1", "2"},
                  ""},
        OrderCase{"ErrorChangesNothing",
                  {"7", "x", "3", "9", "1", "2"},
                  {"7", "x", "3", "9", "1", "2"},
                  "'x' is not a valid integer value"},
        OrderCase{"ErrorNamesTheFirstInOrder",
                  {"9", "8", "", "q", "1", "2"},
                  {"9", "8", "", "q", "1", "2"},
                  "'' is not a valid integer value"}),
    CaseName());

}  // namespace
