/*
 * Checks which field, if any, an arrow key leads to from a given field and caret. A table of
 * single moves fixes the borders of the layout and the caret positions that let Left and Right out
 * of a field. Two sweeps then look at the walk as a whole: one tries each arrow from each entry of
 * Fields() and demands a way back, the other spreads out from the first drawn field until nothing
 * new turns up. Both sweeps use Selected, the state of a field just entered.
 */
#include "forms/main_window.h"

#include "support/named_case.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace mw = forms::main_window;
using mw::Arrow;
using mw::FieldKind;

// A field reached by Tab, Enter or an arrow: its whole two-character text selected.
constexpr mw::Caret Selected{2, 2, 2};

// An empty optional means that the arrow leads to no other field. The caret lists its position,
// the text length and the selected count: {1, 2, 0} stands between two characters with nothing
// selected. Up leaves a grid field even from there, while Left and Right need the caret at their
// own end with no selection, or the whole text selected.
struct WalkCase {
    std::string name;
    mw::Field from;
    Arrow arrow;
    mw::Caret caret;
    std::optional<mw::Field> to;
};

class ArrowWalk : public testing::TestWithParam<WalkCase> {};

TEST_P(ArrowWalk, MovesToTheNeighbourOrStays) {
    const WalkCase& c = GetParam();
    const std::optional<mw::Field> to = mw::ArrowMovesTo(c.from, c.arrow, c.caret);
    // Ends the test on a mismatch, so that *c.to below is read only where it holds a field.
    ASSERT_EQ(to.has_value(), c.to.has_value());
    if (to) {
        EXPECT_EQ(mw::Name(*to), mw::Name(*c.to));
    }
}

// Rows and columns count from zero, so grid row 9 is the last. A hit field uses only its row and a
// drawn field only its column; the other index stays 0.
INSTANTIATE_TEST_SUITE_P(
    Board, ArrowWalk,
    testing::Values(
        // Up and Down: the same column, the drawn fields under the grid.
        WalkCase{"UpFromDrawnEntersTheGrid",
                 {FieldKind::Drawn, 0, 2},
                 Arrow::Up,
                 {0, 2, 0},
                 mw::Field{FieldKind::Grid, 9, 2}},
        WalkCase{"DownFromTheLastRowToDrawn",
                 {FieldKind::Grid, 9, 5},
                 Arrow::Down,
                 Selected,
                 mw::Field{FieldKind::Drawn, 0, 5}},
        WalkCase{"UpWithTheCaretInsideTheText",
                 {FieldKind::Grid, 4, 1},
                 Arrow::Up,
                 {1, 2, 0},
                 mw::Field{FieldKind::Grid, 3, 1}},
        WalkCase{
            "NothingAboveTheFirstRow", {FieldKind::Grid, 0, 3}, Arrow::Up, Selected, std::nullopt},
        WalkCase{"NothingUnderTheDrawnFields",
                 {FieldKind::Drawn, 0, 0},
                 Arrow::Down,
                 Selected,
                 std::nullopt},
        WalkCase{"DownTheHitColumn",
                 {FieldKind::Hit, 4, 0},
                 Arrow::Down,
                 Selected,
                 mw::Field{FieldKind::Hit, 5, 0}},
        WalkCase{
            "NothingUnderTheLastHit", {FieldKind::Hit, 9, 0}, Arrow::Down, Selected, std::nullopt},
        // Left and Right: along a grid row, the hit field last.
        WalkCase{"RightFromTheLastNumberToItsHits",
                 {FieldKind::Grid, 3, 5},
                 Arrow::Right,
                 Selected,
                 mw::Field{FieldKind::Hit, 3, 0}},
        WalkCase{"LeftFromTheHitsToTheLastNumber",
                 {FieldKind::Hit, 3, 0},
                 Arrow::Left,
                 {0, 1, 0},
                 mw::Field{FieldKind::Grid, 3, 5}},
        WalkCase{
            "NothingRightOfTheHits", {FieldKind::Hit, 0, 0}, Arrow::Right, Selected, std::nullopt},
        WalkCase{"NothingLeftOfTheFirstColumn",
                 {FieldKind::Grid, 6, 0},
                 Arrow::Left,
                 Selected,
                 std::nullopt},
        // ... but only from the end of the text the arrow points to.
        WalkCase{"RightWithTheCaretAtTheEnd",
                 {FieldKind::Grid, 0, 0},
                 Arrow::Right,
                 {2, 2, 0},
                 mw::Field{FieldKind::Grid, 0, 1}},
        WalkCase{"RightWithTheCaretAtTheStartMovesIt",
                 {FieldKind::Grid, 0, 0},
                 Arrow::Right,
                 {0, 2, 0},
                 std::nullopt},
        WalkCase{"LeftWithTheCaretAtTheEndMovesIt",
                 {FieldKind::Grid, 0, 1},
                 Arrow::Left,
                 {2, 2, 0},
                 std::nullopt},
        WalkCase{"RightWithPartOfTheTextSelectedMovesTheCaret",
                 {FieldKind::Grid, 0, 1},
                 Arrow::Right,
                 {2, 2, 1},
                 std::nullopt},
        WalkCase{"AnEmptyFieldIsLeftEitherWay",
                 {FieldKind::Grid, 2, 2},
                 Arrow::Left,
                 {0, 0, 0},
                 mw::Field{FieldKind::Grid, 2, 1}},
        // The drawn fields are for typing: Left and Right stay in them.
        WalkCase{"DrawnKeepsRight", {FieldKind::Drawn, 0, 1}, Arrow::Right, Selected, std::nullopt},
        WalkCase{"DrawnKeepsLeft", {FieldKind::Drawn, 0, 1}, Arrow::Left, {0, 2, 0}, std::nullopt}),
    CaseName{});

// With no default label a compiler can warn when an enumerator is added and not handled. Right
// breaks out to the final return, which gives the function a value on every path.
Arrow Opposite(Arrow arrow) {
    switch (arrow) {
    case Arrow::Up:
        return Arrow::Down;
    case Arrow::Down:
        return Arrow::Up;
    case Arrow::Left:
        return Arrow::Right;
    case Arrow::Right:
        break;
    }
    return Arrow::Left;
}

constexpr std::array<Arrow, 4> Arrows = {Arrow::Up, Arrow::Down, Arrow::Left, Arrow::Right};

// Down from the last hit field leads nowhere, and this is why it has to: if it entered the last
// drawn field, Up would go on to the grid cell above it and not back to the hits.
TEST(ArrowWalk, TheOppositeArrowLeadsBack) {
    for (const mw::Field from : mw::Fields()) {
        for (const Arrow arrow : Arrows) {
            const std::optional<mw::Field> to = mw::ArrowMovesTo(from, arrow, Selected);
            if (to) {
                const std::optional<mw::Field> back =
                    mw::ArrowMovesTo(*to, Opposite(arrow), Selected);
                // Stops before *back is read, and names both fields, since the loops alone would
                // not tell which pair failed.
                ASSERT_TRUE(back.has_value()) << mw::Name(from) << " to " << mw::Name(*to);
                EXPECT_EQ(mw::Name(*back), mw::Name(from)) << "via " << mw::Name(*to);
            }
        }
    }
}

// The point of the walk: from the drawn fields, every number and hit count can
// be reached with the arrows alone.
TEST(ArrowWalk, ReachesEveryFieldFromTheDrawnOnes) {
    std::vector<mw::Field> reached = {mw::Field{FieldKind::Drawn, 0, 0}};
    // A breadth-first search in which the vector is both the queue and the list of what was seen.
    // It grows inside the loop, so the walk goes by index and reads size() afresh; a range-based
    // for would hold iterators that push_back can invalidate.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (const Arrow arrow : Arrows) {
            const std::optional<mw::Field> to = mw::ArrowMovesTo(reached[next], arrow, Selected);
            // Skipping fields already seen is what ends the search: otherwise Up and Down between
            // two neighbours would add them again without end.
            if (to && std::find(reached.begin(), reached.end(), *to) == reached.end()) {
                reached.push_back(*to);
            }
        }
    }
    // The count takes in the other drawn fields as well. Left and Right don't leave a drawn field,
    // so the second is reached through the grid: Up to row 10, Right, then Down.
    EXPECT_EQ(reached.size(), mw::FieldCount);
}

}  // namespace
