// The contrast of a text with its background, and the colour a text is drawn
// in so that it stands out.
#include "forms/contrast.h"

#include "support/named_case.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using forms::Colour;

// Colours are written 0xRRGGBB, red in the high byte. A Windows COLORREF has red in the low byte,
// so one passed in unconverted would swap red and blue.
constexpr Colour Navy = 0x000080;
constexpr Colour Green = 0x008000;
constexpr Colour ButtonFaceGrey = 0xF0F0F0;  // Windows' classic and Aero button face

struct RatioCase {
    std::string name;
    Colour one;
    Colour other;
    double ratio;  // as WCAG's own examples and contrast checkers give it
};

class ContrastRatio : public testing::TestWithParam<RatioCase> {};

// The order of the arguments must not matter, so the function itself has to find the lighter one.
// The tolerance is half a unit of the second decimal, to which the expected ratios are rounded.
TEST_P(ContrastRatio, IsWcagsRatioEitherWayRound) {
    const RatioCase& c = GetParam();
    EXPECT_NEAR(forms::ContrastRatio(c.one, c.other), c.ratio, 0.005);
    EXPECT_NEAR(forms::ContrastRatio(c.other, c.one), c.ratio, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, ContrastRatio,
    testing::Values(RatioCase{"BlackOnWhite", 0x000000, 0xFFFFFF, 21.0},
                    RatioCase{"SameColour", 0x336699, 0x336699, 1.0},
                    RatioCase{"GreyJustEnoughOnWhite", 0x767676, 0xFFFFFF, 4.54},
                    RatioCase{"GreyJustShortOnWhite", 0x777777, 0xFFFFFF, 4.48},
                    RatioCase{"RedOnWhite", 0xFF0000, 0xFFFFFF, 4.0},
                    RatioCase{"GreenOnWhite", Green, 0xFFFFFF, 5.14},
                    RatioCase{"BlueOnWhite", 0x0000FF, 0xFFFFFF, 8.59},
                    // Below 0.03928 a channel is linear: 10 / 255 / 12.92.
                    RatioCase{"DarkGreyOnBlack", 0x0A0A0A, 0x000000, 1.06},
                    RatioCase{"NavyOnButtonFace", Navy, ButtonFaceGrey, 14.05},
                    RatioCase{"NavyOnBlack", Navy, 0x000000, 1.31}),
    CaseName{});

// The three weights add up to 1, which is why white comes to 1.0. Full channels stay 1 when made
// linear, so these cases test the weights alone; the curve is left to the ratios above.
TEST(RelativeLuminance, RunsFromBlackToWhiteWeightedByChannel) {
    EXPECT_NEAR(forms::RelativeLuminance(0x000000), 0.0, 1e-9);
    EXPECT_NEAR(forms::RelativeLuminance(0xFFFFFF), 1.0, 1e-9);
    EXPECT_NEAR(forms::RelativeLuminance(0xFF0000), 0.2126, 1e-9);
    EXPECT_NEAR(forms::RelativeLuminance(0x00FF00), 0.7152, 1e-9);
    EXPECT_NEAR(forms::RelativeLuminance(0x0000FF), 0.0722, 1e-9);
}

// The system part holds the system's text colour and then whether high contrast is on.
struct TextCase {
    std::string name;
    Colour design;
    Colour background;
    forms::SystemText system;
    Colour drawn;
};

class ReadableText : public testing::TestWithParam<TextCase> {};

// The order of the choice matters. High contrast takes the system's colour unchecked; otherwise
// the design is kept if it reaches the limit, then the system's colour is tried, and last comes
// black or white, whichever contrasts more. On 0x808080 black gives about 5.3 and white about 3.9,
// so black is drawn.
TEST_P(ReadableText, KeepsTheDesignOnlyWhereItStandsOut) {
    const TextCase& c = GetParam();
    EXPECT_EQ(forms::ReadableText(c.design, c.background, c.system), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ReadableText,
    testing::Values(
        TextCase{"NavyOnButtonFaceKept", Navy, ButtonFaceGrey, {0x000000, false}, Navy},
        TextCase{"NavyOnBlackTakesTheSystemsWhite", Navy, 0x000000, {0xFFFFFF, false}, 0xFFFFFF},
        TextCase{
            "WhiteOnWhiteTakesTheSystemsBlack", 0xFFFFFF, 0xFFFFFF, {0x000000, false}, 0x000000},
        TextCase{"JustEnoughKept", 0x767676, 0xFFFFFF, {0x000000, false}, 0x767676},
        TextCase{"JustShortReplaced", 0x777777, 0xFFFFFF, {0x000000, false}, 0x000000},
        // Qt's Fusion grey: 4.47:1.
        TextCase{"GreenOnLightGreyReplaced", Green, 0xEFEFEF, {0x000000, false}, 0x000000},
        TextCase{"GreenOnButtonFaceKept", Green, 0xF5F5F5, {0x000000, false}, Green},
        // In high contrast the system's colour, however well the design would do.
        TextCase{"HighContrastTakesTheSystemsEvenWhereNavyWouldDo",
                 Navy,
                 0xFFFFFF,
                 {0x000000, true},
                 0x000000},
        TextCase{"HighContrastTakesTheSystemsAsItIs", Navy, 0x000000, {0x00FFFF, true}, 0x00FFFF},
        TextCase{"HighContrastUnreadableStaysTheUsersChoice",
                 Navy,
                 0x000000,
                 {0x000000, true},
                 0x000000},
        // Outside high contrast, a system pair that fails too gives way to
        // black or white.
        TextCase{"BothFailOnDarkGreyGiveWhite", Navy, 0x303030, {0x404040, false}, 0xFFFFFF},
        TextCase{"BothFailOnMidGreyGiveBlack", 0x707070, 0x808080, {0x909090, false}, 0x000000}),
    CaseName{});

}  // namespace
