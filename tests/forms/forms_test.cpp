/*
 * Checks the full stop added to error messages and the table that describes the main window: its
 * fields, the order its controls are created in, its headings and its buttons. A field is a small
 * value of kind, row and column, from which functions derive a name, a spoken name, an index and a
 * reference to one text of a board. The sweeps over Fields() prove that these bindings are unique,
 * and the single cases pin which field goes with which text.
 */
#include "forms/error_text.h"
#include "forms/main_window.h"

#include "support/named_case.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace mw = forms::main_window;

struct FullStopCase {
    std::string name;
    std::string message;
    std::string shown;
};

class ErrorText : public testing::TestWithParam<FullStopCase> {};

// Only the code of the last character decides: above that of the full stop, 46, a stop is added. A
// slash is 47 and gets one; a comma is 44, a hyphen 45 and a quote 39, and they get none.
TEST_P(ErrorText, AddsAFullStopAfterCodesAboveTheFullStop) {
    EXPECT_EQ(forms::ErrorText(GetParam().message), GetParam().shown);
}

// In UTF-8 the Cyrillic and ® cases end in a byte above 127. Compared as a signed char it would be
// negative and get no full stop, so the comparison has to be unsigned. The empty message has no
// last character to look at.
INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorText,
    testing::Values(FullStopCase{"ConversionError", "'ab' is not a valid integer value",
                                 "'ab' is not a valid integer value."},
                    FullStopCase{"OneLetter", "x", "x."},
                    FullStopCase{"EndsInAFullStop", "ends.", "ends."},
                    FullStopCase{"EndsInExclamation", "ends!", "ends!"},
                    FullStopCase{"EndsInAComma", "ends,", "ends,"},
                    FullStopCase{"EndsInAHyphen", "ends-", "ends-"},
                    FullStopCase{"EndsInABlank", "blank ", "blank "},
                    FullStopCase{"EndsInALineBreak", "line\n", "line\n"},
                    FullStopCase{"EndsInASlashJustPastTheFullStop", "path/", "path/."},
                    FullStopCase{"EndsInADigit", "code 7", "code 7."},
                    FullStopCase{"EndsInAQuote", "''", "''"},
                    FullStopCase{"EndsInACyrillicLetter", "Помилка", "Помилка."},
                    FullStopCase{"EndsInASignAboveAscii", "Лото ®", "Лото ®."},
                    FullStopCase{"EmptyHasNothingToEnd", "", ""}),
    CaseName{});

TEST(MainWindowFields, EachNamesItsOwnBoardText) {
    board::TBoard board;
    std::set<const std::string*> texts;
    std::set<std::string> names;
    for (const mw::Field field : mw::Fields()) {
        // The address is collected, not the text, so two fields bound to the same string leave the
        // set one short. This relies on Text() returning a reference into the board it is given.
        texts.insert(&mw::Text(board, field));
        names.insert(mw::Name(field));
    }
    EXPECT_EQ(texts.size(), mw::FieldCount) << "every board text is bound once";
    EXPECT_EQ(names.size(), mw::FieldCount) << "every field has a name of its own";
}

// The front ends find the control of a field by this index into their controls,
// kept in the order of Fields().
TEST(MainWindowFields, IndexIsThePlaceInTheTable) {
    const auto fields = mw::Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Whoever reorders Fields() has to keep FieldIndex() in step: a mismatch would make a
        // front end read or write the control of another field.
        EXPECT_EQ(mw::FieldIndex(fields[i]), i) << mw::Name(fields[i]);
    }
}

struct FieldCase {
    std::string name;
    mw::Field field;
    std::string fieldName;
    std::string accessibleName;
    // A plain function pointer, to which the lambdas below convert because they capture nothing.
    // It takes the board as a parameter since each test makes its own.
    std::string& (*boardText)(board::TBoard&);
};

class FieldNames : public testing::TestWithParam<FieldCase> {};

// Writing through the field reaches the board text its name says.
TEST_P(FieldNames, NameTheBoardTextTheyShow) {
    const auto& c = GetParam();
    EXPECT_EQ(mw::Name(c.field), c.fieldName);
    EXPECT_EQ(mw::AccessibleName(c.field), c.accessibleName);
    board::TBoard board;
    // Addresses are compared because two different texts of a new board may read the same, and
    // equal contents would then hide a wrong binding.
    EXPECT_EQ(&mw::Text(board, c.field), &c.boardText(board));
}

// Indices count from zero and names from one: a grid field is Edit followed by row * 6 + column +
// 1, so {1, 0} is Edit7 and {9, 5} is 9 * 6 + 5 + 1 = Edit60.
INSTANTIATE_TEST_SUITE_P(
    Fields, FieldNames,
    testing::Values(FieldCase{"FirstCell",
                              {mw::FieldKind::Grid, 0, 0},
                              "Edit1",
                              "Ряд 1, число 1",
                              [](board::TBoard& b) -> std::string& { return b.Cells[0][0]; }},
                    FieldCase{"SecondRowStarts",
                              {mw::FieldKind::Grid, 1, 0},
                              "Edit7",
                              "Ряд 2, число 1",
                              [](board::TBoard& b) -> std::string& { return b.Cells[1][0]; }},
                    FieldCase{"LastCell",
                              {mw::FieldKind::Grid, 9, 5},
                              "Edit60",
                              "Ряд 10, число 6",
                              [](board::TBoard& b) -> std::string& { return b.Cells[9][5]; }},
                    FieldCase{"HitOfRowTwo",
                              {mw::FieldKind::Hit, 1, 0},
                              "hit2",
                              "Попадання, ряд 2",
                              [](board::TBoard& b) -> std::string& { return b.Hits[1]; }},
                    FieldCase{"LastDrawn",
                              {mw::FieldKind::Drawn, 0, 5},
                              "value6",
                              "Випавше число 6",
                              [](board::TBoard& b) -> std::string& { return b.Drawn[5]; }}),
    CaseName{});

TEST(MainWindowFields, OnlyTheDrawnOnesAreTabStopsAndLimited) {
    for (const mw::Field field : mw::Fields()) {
        const bool drawn = field.kind == mw::FieldKind::Drawn;
        EXPECT_EQ(mw::IsTabStop(field), drawn) << mw::Name(field);
        // A length of 0 stands for no limit, not for a field that takes no text.
        EXPECT_EQ(mw::MaxLength(field), drawn ? 2 : 0) << mw::Name(field);
    }
}

// Tab stops first: the drawn fields, then Order and Generate as Tab visits
// them, then the grid row by row, each row's hit field after it.
TEST(MainWindowControls, AreCreatedWithTheTabStopsFirst) {
    // The names are spelt out by loops of their own and not taken from Fields(), so a change in
    // that table can't alter both sides of the comparison at once.
    std::vector<std::string> expected;
    for (int c = 1; c <= 6; ++c) {
        expected.push_back("value" + std::to_string(c));
    }
    // The numbers run against the Tab order: BitBtn2 is Order and comes before BitBtn1, Generate.
    expected.insert(expected.end(), {"BitBtn2", "BitBtn1"});
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 6; ++c) {
            expected.push_back("Edit" + std::to_string((r - 1) * 6 + c));
        }
        expected.push_back("hit" + std::to_string(r));
    }
    std::vector<std::string> created;
    for (const mw::Control& control : mw::CreationOrder()) {
        // A control is a variant of a field or a pointer to a button, and get_if gives null for
        // the alternative it does not hold. For a button the result is a pointer to a pointer, so
        // both levels are checked before the name is read.
        const auto* field = std::get_if<mw::Field>(&control);
        const auto* button = std::get_if<const mw::PictureButton*>(&control);
        ASSERT_TRUE(field != nullptr || (button != nullptr && *button != nullptr));
        created.push_back(field != nullptr ? mw::Name(*field) : std::string((*button)->name));
    }
    EXPECT_EQ(created, expected);
}

// The first argument is the text height in real pixels and is not scaled again; only the six
// designed pixels are. At 144 dpi they become 9, so 52 gives 61; at 120 dpi 7.5 becomes 8, so 44
// gives 52.
TEST(MainWindowFields, AreTheirTextPlusSixPixelsHighAtTheDensity) {
    EXPECT_EQ(mw::FieldHeight(35, 96), 41);
    EXPECT_EQ(mw::FieldHeight(52, 144), 61);
    EXPECT_EQ(mw::FieldHeight(44, 120), 52);  // 7.5 rounded up
}

TEST(MainWindowHeadings, AreTheirWordsBetweenRulers) {
    EXPECT_EQ(mw::Text(mw::Headings[1]), "---- К-ть попадань ----");
    // The two rulers differ in length, 40 and 39 dashes, so each side needs a length of its own.
    EXPECT_EQ(mw::Text(mw::Headings[0]),
              std::string(40, '-') + " Авто комбінації " + std::string(39, '-'));
}

TEST(MainWindowHeadings, AreReadAsTheirWordsWithoutRulers) {
    EXPECT_EQ(mw::AccessibleName(mw::Headings[0]), "Авто комбінації");
    EXPECT_EQ(mw::AccessibleName(mw::Headings[1]), "К-ть попадань");
    EXPECT_EQ(mw::AccessibleName(mw::Headings[2]), "Випавша комбінація");
}

// A screen reader reads the description after the name: the same words again
// would only be heard twice.
TEST(MainWindowButtons, DescriptionsSayMoreThanTheName) {
    for (const mw::PictureButton& button : {mw::GenerateButton, mw::OrderButton}) {
        EXPECT_FALSE(button.accessibleDescription.empty()) << button.name;
        // An empty description would pass this search, hence the check before it. The search is
        // for the exact name, so the same words in another case or form would not be found.
        EXPECT_EQ(button.accessibleDescription.find(button.accessibleName), std::string::npos)
            << button.name;
    }
}

}  // namespace
