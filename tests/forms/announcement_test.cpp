/*
 * Checks the Ukrainian sentences built from a board: the full reading of the rows after a
 * generation, and the single sentence about the drawn combination after an ordering. Board() fills
 * a fresh board from the drawn and hit texts a test hands it, so the tests share only the
 * constants Complete and Counted. The expected text is compared whole, or cut before a row's
 * heading where only the opening matters.
 */
#include "forms/announcement.h"

#include "support/named_case.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Rows 1 ... 10 hold 1-6, 2-7, ... 10-15; the drawn combination and the hit
// fields as given.
board::TBoard Board(const engine::TDrawnTexts& drawn,
                    const std::array<std::string, board::RowCount>& hits) {
    board::TBoard b;
    for (int r = 0; r < board::RowCount; ++r) {
        for (int c = 0; c < board::ColumnCount; ++c) {
            // Cells[0][0] becomes 1 and Cells[9][5] becomes 9 + 5 + 1 = 15. No two rows are alike,
            // so a row read in the place of another shows in the text.
            b.Cells[r][c] = std::to_string(r + c + 1);
        }
    }
    b.Drawn = drawn;
    b.Hits = hits;
    return b;
}

const engine::TDrawnTexts Complete = {"3", "9", "12", "1", "40", "54"};
// Not what Complete would score: row 1 holds 1-6 and so matches only 1 and 3, yet its hit text is
// 3 and the expected sentence says 3. The announcement has to read Hits and not count again.
const std::array<std::string, board::RowCount> Counted = {"3", "3", "3", "2", "1",
                                                          "1", "2", "2", "2", "2"};

TEST(GenerateAnnouncement, ReadsEveryRowWithItsHitsAfterTheBestCount) {
    EXPECT_EQ(forms::GenerateAnnouncement(Board(Complete, Counted)),
              "Нові комбінації. Найбільше попадань 3."
              " Ряд 1, числа 1, 2, 3, 4, 5, 6, попадань 3."
              " Ряд 2, числа 2, 3, 4, 5, 6, 7, попадань 3."
              " Ряд 3, числа 3, 4, 5, 6, 7, 8, попадань 3."
              " Ряд 4, числа 4, 5, 6, 7, 8, 9, попадань 2."
              " Ряд 5, числа 5, 6, 7, 8, 9, 10, попадань 1."
              " Ряд 6, числа 6, 7, 8, 9, 10, 11, попадань 1."
              " Ряд 7, числа 7, 8, 9, 10, 11, 12, попадань 2."
              " Ряд 8, числа 8, 9, 10, 11, 12, 13, попадань 2."
              " Ряд 9, числа 9, 10, 11, 12, 13, 14, попадань 2."
              " Ряд 10, числа 10, 11, 12, 13, 14, 15, попадань 2.");
}

struct BestCase {
    std::string name;
    std::array<std::string, board::RowCount> hits;
    std::string best;
};

class BestHits : public testing::TestWithParam<BestCase> {};

TEST_P(BestHits, IsTheLargestCountWhereverItStands) {
    // Without the row heading, find() gives npos and substr() returns the whole text, so the
    // comparison then fails with all of it printed.
    const std::string text = forms::GenerateAnnouncement(Board(Complete, GetParam().hits));
    EXPECT_EQ(text.substr(0, text.find(" Ряд 1,")),
              "Нові комбінації. Найбільше попадань " + GetParam().best + ".");
}

INSTANTIATE_TEST_SUITE_P(
    Counts, BestHits,
    testing::Values(
        BestCase{"AllZero", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, "0"},
        BestCase{"InTheLastRow", {"0", "1", "0", "0", "2", "0", "0", "0", "0", "6"}, "6"},
        BestCase{"InTheFirstRow", {"4", "1", "0", "3", "2", "0", "0", "1", "0", "0"}, "4"}),
    CaseName{});

TEST(GenerateAnnouncement, SaysNoHitsWereCountedForAnIncompleteCombination) {
    // The hit fields keep what an earlier command counted: not this rows' hits.
    const std::string text =
        forms::GenerateAnnouncement(Board({"3", "9", "-", "1", "40", "54"}, Counted));
    EXPECT_EQ(text.substr(0, text.find(" Ряд 2,")),
              "Нові комбінації. Попадання не пораховано, випавша комбінація неповна."
              " Ряд 1, числа 1, 2, 3, 4, 5, 6.");
    // Lower case on purpose: the opening sentence has the word capitalised and with another
    // ending, so only a best count or a row's hit count could match here.
    EXPECT_EQ(text.find("попадань"), std::string::npos) << text;
}

TEST(OrderAnnouncement, ReadsTheDrawnCombinationAsItNowStands) {
    EXPECT_EQ(forms::OrderAnnouncement(Board({"1", "3", "9", "12", "40", "54"}, Counted)),
              "Випавша комбінація за зростанням 1, 3, 9, 12, 40, 54.");
}

TEST(OrderAnnouncement, SaysAnIncompleteCombinationWasLeftAsItWas) {
    EXPECT_EQ(forms::OrderAnnouncement(Board({"9", "x", "-", "1", "", "2"}, Counted)),
              "Випавша комбінація неповна, її не впорядковано.");
}

}  // namespace
