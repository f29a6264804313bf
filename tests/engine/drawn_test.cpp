/*
 * Tests how drawn texts become numbers and how those are counted against a row. It goes from
 * ParseNumber on one text to DrawnComplete and ReadDrawn on six, and then to CountHits on two
 * combinations. The "-" links the first three: DrawnComplete takes it for an unfilled field, while
 * ParseNumber rejects it, so completeness has to be asked before converting. Conversion errors are
 * compared by their full message, which quotes the text that failed.
 */
#include "engine/drawn.h"

#include "support/named_case.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::TCombination;
using engine::TDrawnTexts;

// Turns both outcomes into a string to compare. A text accepted by mistake gives "(no error)",
// which differs from every conversion message; an exception of another type passes through and
// fails the test.
std::string ErrorOf(std::string_view text) {
    try {
        engine::ParseNumber(text);
    } catch (const engine::EConvertError& e) {
        return e.what();
    }
    return "(no error)";
}

struct AcceptCase {
    const char* name;
    std::string text;
    std::int32_t value;
};

class ParseAccepts : public testing::TestWithParam<AcceptCase> {};

TEST_P(ParseAccepts, GivesTheValue) {
    EXPECT_EQ(engine::ParseNumber(GetParam().text), GetParam().value);
}

// A decimal must fit a signed 32-bit number, while hex is taken as a 32-bit pattern: $FFFFFFFF has
// every bit set and is -1, and a minus before it gives 1. Negating $80000000 comes back to the
// same number, because +2147483648 does not fit. Leading zeros do not count towards the eight hex
// digits, so the twelve digits of x0000FFFFFFFF still give -1.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseAccepts,
    testing::Values(AcceptCase{"Plain", "7", 7}, AcceptCase{"LeadingZero", "07", 7},
                    AcceptCase{"ManyLeadingZeros", "0000000000000000000042", 42},
                    AcceptCase{"LeadingBlank", " 7", 7},
                    AcceptCase{"ManyLeadingBlanks", "    7", 7}, AcceptCase{"Plus", "+7", 7},
                    AcceptCase{"Minus", "-7", -7}, AcceptCase{"Zero", "0", 0},
                    AcceptCase{"MinusZero", "-0", 0}, AcceptCase{"BlankThenSign", "  -12", -12},
                    AcceptCase{"DollarHex", "$A", 10}, AcceptCase{"LowerXHex", "xf", 15},
                    AcceptCase{"UpperXHex", "XfF", 255}, AcceptCase{"ZeroXHex", "0x1F", 31},
                    AcceptCase{"ZeroUpperXHex", "0X10", 16}, AcceptCase{"NegativeHex", "-$10", -16},
                    AcceptCase{"PlusHex", "+x10", 16}, AcceptCase{"BlankThenHex", " $ff", 255},
                    AcceptCase{"DecimalMax", "2147483647", 2147483647},
                    AcceptCase{"DecimalMin", "-2147483648", -2147483647 - 1},
                    AcceptCase{"DecimalMinWithZeros", "-0002147483648", -2147483647 - 1},
                    AcceptCase{"HexAllOnesIsMinusOne", "$FFFFFFFF", -1},
                    AcceptCase{"NegatedAllOnesIsOne", "-$FFFFFFFF", 1},
                    AcceptCase{"HexSignBit", "$80000000", -2147483647 - 1},
                    AcceptCase{"NegatedSignBitWraps", "-$80000000", -2147483647 - 1},
                    AcceptCase{"HexMaxPositive", "0x7FFFFFFF", 2147483647},
                    AcceptCase{"HexLeadingZerosDoNotCount", "$000000000001", 1},
                    AcceptCase{"HexEightDigitsAfterZeros", "x0000FFFFFFFF", -1}),
    CaseName());

struct RejectCase {
    const char* name;
    std::string text;
};

class ParseRejects : public testing::TestWithParam<RejectCase> {};

TEST_P(ParseRejects, NamesTheTextAsPassed) {
    // The expected message is built from the text itself, so blanks, a tab and other odd bytes
    // must come through unchanged. The "%s" case would show a message that treats the text as a
    // format.
    EXPECT_EQ(ErrorOf(GetParam().text), "'" + GetParam().text + "' is not a valid integer value");
}

// The accepted form is blanks, at most one sign, at most one hex prefix, then digits up to the
// end. So "- 7" fails for its blank after the sign, "00x5" for its extra zero before the prefix
// and "7 " for its trailing blank. The number limits are tried just past the accepted ones:
// 2147483648, -2147483649 and $100000000 with its nine digits. A fullwidth digit fails because
// only ASCII digits count.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseRejects,
    testing::Values(
        RejectCase{"Empty", ""}, RejectCase{"BlanksOnly", "   "}, RejectCase{"TrailingBlank", "7 "},
        RejectCase{"InnerBlank", "1 2"}, RejectCase{"Letter", "a"}, RejectCase{"TwoMinus", "--"},
        RejectCase{"SignOnly", "+"}, RejectCase{"MinusOnly", "-"}, RejectCase{"DollarOnly", "$"},
        RejectCase{"ZeroXOnly", "0x"}, RejectCase{"XOnly", "x"},
        RejectCase{"BlankAfterSign", "- 7"}, RejectCase{"BlankThenPlaceholder", " -"},
        RejectCase{"TabIsNoBlank", "\t7"}, RejectCase{"TwoZerosBeforeX", "00x5"},
        RejectCase{"SignTwice", "+-7"}, RejectCase{"HexDigitInDecimal", "1A"},
        RejectCase{"BadHexDigit", "$1G"}, RejectCase{"BlankAfterPrefix", "$ 1"},
        RejectCase{"PrefixAfterPrefix", "$x1"}, RejectCase{"DecimalJustOverMax", "2147483648"},
        RejectCase{"DecimalJustUnderMin", "-2147483649"},
        RejectCase{"DecimalHuge", "99999999999999999999"},
        RejectCase{"HexNineSignificantDigits", "$100000000"},
        RejectCase{"NegativeHexNineDigits", "-0x1FFFFFFFF"}, RejectCase{"Cyrillic", "\xd0\x9e"},
        RejectCase{"FullwidthDigit", "\xef\xbc\x97"}, RejectCase{"PercentIsLiteral", "%s"}),
    CaseName());

TEST(ParseNumber, ErrorIsAnEConvertErrorAndARuntimeError) {
    EXPECT_THROW(engine::ParseNumber("ab"), engine::EConvertError);
    // A handler for std::runtime_error therefore catches conversion errors too.
    EXPECT_THROW(engine::ParseNumber("ab"), std::runtime_error);
    EXPECT_EQ(ErrorOf("ab"), "'ab' is not a valid integer value");
}

struct CompleteCase {
    const char* name;
    TDrawnTexts texts;
    bool complete;
};

class Completeness : public testing::TestWithParam<CompleteCase> {};

TEST_P(Completeness, OnlyAnExactPlaceholderIsEmpty) {
    EXPECT_EQ(engine::DrawnComplete(GetParam().texts), GetParam().complete);
}

// Only the exact text "-" makes a combination incomplete. Look-alikes such as " -" and "--", and
// even an empty text, count as filled in, which leaves them for conversion to reject.
INSTANTIATE_TEST_SUITE_P(
    Texts, Completeness,
    testing::Values(CompleteCase{"AllNumbers", {"1", "2", "3", "4", "5", "6"}, true},
                    CompleteCase{"OnePlaceholder", {"1", "-", "3", "4", "5", "6"}, false},
                    CompleteCase{"LastPlaceholder", {"1", "2", "3", "4", "5", "-"}, false},
                    CompleteCase{"AllPlaceholders", {"-", "-", "-", "-", "-", "-"}, false},
                    CompleteCase{"AllEmpty", {"", "", "", "", "", ""}, true},
                    CompleteCase{"LookAlikesCount", {" -", "--", "- ", "x", "-1", ""}, true}),
    CaseName());

struct ReadCase {
    const char* name;
    TDrawnTexts texts;
    std::string error;  // empty: converts to `value`
    TCombination value;
};

class Reading : public testing::TestWithParam<ReadCase> {};

TEST_P(Reading, ConvertsInOrderAndStopsAtTheFirstFailure) {
    const ReadCase& c = GetParam();
    if (c.error.empty()) {
        EXPECT_EQ(engine::ReadDrawn(c.texts), c.value);
        return;
    }
    try {
        engine::ReadDrawn(c.texts);
        // Without this, a call that returned normally would let the case pass unnoticed.
        FAIL() << "expected " << c.error;
    } catch (const engine::EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), c.error);
    }
}

// In FirstFailureNamed both "b" and "c" are bad, and only "b" may be named. LastOne proves that
// the sixth text is converted as well, and that "6x" is not cut down to 6.
INSTANTIATE_TEST_SUITE_P(
    Texts, Reading,
    testing::Values(
        ReadCase{"Numbers", {"42", "07", " 9", "+4", "$A", "-3"}, "", {42, 7, 9, 4, 10, -3}},
        ReadCase{"FirstFailureNamed",
                 {"3", "b", "c", "4", "5", "6"},
                 "'b' is not a valid integer value",
                 {}},
        ReadCase{"EmptyTexts", {"", "", "", "", "", ""}, "'' is not a valid integer value", {}},
        ReadCase{"BlankHyphen",
                 {"1", "2", " -", "4", "5", "6"},
                 "' -' is not a valid integer value",
                 {}},
        ReadCase{
            "LastOne", {"1", "2", "3", "4", "5", "6x"}, "'6x' is not a valid integer value", {}}),
    CaseName());

struct HitsCase {
    const char* name;
    TCombination generated;
    TCombination drawn;
    int hits;
};

class Hits : public testing::TestWithParam<HitsCase> {};

TEST_P(Hits, CountsEveryEqualPair) {
    EXPECT_EQ(engine::CountHits(GetParam().generated, GetParam().drawn), GetParam().hits);
}

// Hits are equal pairs, not distinct numbers: one generated 5 against six drawn ones gives 6. In
// RepeatsPartlyMatching the 5 pairs twice while 7 and 40 find no partner, which gives 2. In
// OutOfRangeNeverMatches only 54 pairs with 54; -54 must not match by its size alone.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Hits,
    testing::Values(
        HitsCase{"AllInOtherOrder", {1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1}, 6},
        HitsCase{"None", {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, 0},
        HitsCase{"RepeatedDrawnCountsEachTime", {5, 10, 15, 20, 25, 30}, {5, 5, 5, 5, 5, 5}, 6},
        HitsCase{"RepeatsPartlyMatching", {5, 10, 15, 20, 25, 30}, {5, 5, 7, 7, 40, 40}, 2},
        HitsCase{
            "OutOfRangeNeverMatches", {1, 2, 3, 4, 5, 54}, {0, -1, 55, 2147483647, -54, 54}, 1},
        HitsCase{"Three", {3, 14, 22, 31, 40, 54}, {54, 1, 22, 9, 3, 17}, 3}),
    CaseName());

}  // namespace
