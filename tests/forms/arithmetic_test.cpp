// Scaling the designed pixels, centring, and choosing a painted picture.
#include "forms/picture_scales.h"
#include "forms/placement.h"
#include "forms/scaling.h"

#include "support/named_case.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// The expected value is designed * dpi / 96, rounded: 54 at 144 dpi is 54 * 1.5 = 81. In the large
// case 40'000'000 * 480 exceeds a 32-bit int although the result fits, so the product needs a
// wider type.
struct ScaleCase {
    std::string name;
    int designed;
    int dpi;
    int scaled;
};

class Scaling : public testing::TestWithParam<ScaleCase> {};

// Halves go away from zero on both sides: 22.5 gives 23 and -22.5 gives -23. Adding a half and
// truncating would give -22 for the negative one.
TEST_P(Scaling, RoundsToTheNearestPixel) {
    EXPECT_EQ(forms::Scaled(GetParam().designed, GetParam().dpi), GetParam().scaled);
}

INSTANTIATE_TEST_SUITE_P(Values, Scaling,
                         testing::Values(ScaleCase{"DesignedDpiKeepsEveryPixel", 547, 96, 547},
                                         ScaleCase{"OneAndAHalf", 54, 144, 81},
                                         ScaleCase{"HalfRoundsUp", 15, 144, 23},          // 22.5
                                         ScaleCase{"ThreeQuartersRoundUp", 11, 120, 14},  // 13.75
                                         ScaleCase{"AQuarterRoundsDown", 9, 120, 11},     // 11.25
                                         ScaleCase{"Double", 621, 192, 1242},
                                         ScaleCase{"NegativeHalfAwayFromZero", -15, 144, -23},
                                         ScaleCase{"Zero", 0, 288, 0},
                                         ScaleCase{"LargeWithoutOverflow", 40'000'000, 480,
                                                   200'000'000}),
                         CaseName{});

TEST(Scaling, RectanglesScaleEachValueOnItsOwn) {
    // Left and width are rounded apart, so the scaled right edge is 659 + 83 = 742, while the
    // designed edge 494 scales to 741. Code that needs edges to meet can't take one for the other.
    const forms::Rect scaled = forms::Scaled(forms::Rect{439, 542, 55, 49}, 144);
    EXPECT_EQ(scaled.left, 659);  // 658.5
    EXPECT_EQ(scaled.top, 813);
    EXPECT_EQ(scaled.width, 83);   // 82.5
    EXPECT_EQ(scaled.height, 74);  // 73.5
}

// Scaled() would turn 16.5 into 17 and 18.75 into 19; fonts take 16 and 18, since a text one pixel
// too large may no longer fit the place designed for it.
TEST(Scaling, FontsRoundDownSoThatTextsStayInTheirPlaces) {
    EXPECT_EQ(forms::ScaledFontPixels(11, 96), 11);
    EXPECT_EQ(forms::ScaledFontPixels(24, 144), 36);
    EXPECT_EQ(forms::ScaledFontPixels(11, 144), 16);  // 16.5
    EXPECT_EQ(forms::ScaledFontPixels(15, 120), 18);  // 18.75
    EXPECT_EQ(forms::ScaledFontPixels(17, 192), 34);
}

TEST(Placement, CentresAWindowInTheArea) {
    const forms::Point at = forms::CentredIn({520, 660}, {0, 0, 1024, 738});
    // Half of the free space on each axis: (1024 - 520) / 2 = 252 and (738 - 660) / 2 = 39.
    EXPECT_EQ(at.left, 252);
    EXPECT_EQ(at.top, 39);
    // The area's own origin is added to the half: 1024 + (800 - 100) / 2 = 1374 and 30 + (570 -
    // 100) / 2 = 265. An area starting at 0, 0 would not show its loss.
    const forms::Point onSecondScreen = forms::CentredIn({100, 100}, {1024, 30, 800, 570});
    EXPECT_EQ(onSecondScreen.left, 1374);
    EXPECT_EQ(onSecondScreen.top, 265);
}

// Plain centring would give 10 + (1024 - 1300) / 2 = -128, left of the area. The free space counts
// as zero instead, so the window's top left corner stays in view.
TEST(Placement, AWindowLargerThanTheAreaKeepsToItsTopLeft) {
    const forms::Point at = forms::CentredIn({1300, 900}, {10, 20, 1024, 738});
    EXPECT_EQ(at.left, 10);
    EXPECT_EQ(at.top, 20);
}

TEST(Placement, StatusBarRunsAlongTheWholeBottom) {
    const forms::Rect bar = forms::AlongTheBottom({520, 621}, 19);
    EXPECT_EQ(bar.left, 0);
    EXPECT_EQ(bar.top, 602);
    EXPECT_EQ(bar.width, 520);
    EXPECT_EQ(bar.height, 19);
}

TEST(Placement, PictureAndCaptionAreCentredTogether) {
    // The "ОК" button: 37 × 36 picture, a caption 25 × 20, 4 apart: 66 wide in all.
    const auto placed = forms::CentredTogether({536, 241, 113, 42}, {37, 36}, {25, 20}, 4);
    EXPECT_EQ(placed.picture.left, 536 + 23);  // (113 - 66) / 2
    // Picture and caption are centred on the height each by itself: (42 - 36) / 2 = 3 and (42 -
    // 20) / 2 = 11.
    EXPECT_EQ(placed.picture.top, 241 + 3);
    EXPECT_EQ(placed.caption.left, 536 + 23 + 37 + 4);
    EXPECT_EQ(placed.caption.top, 241 + 11);
}

// The contents need 37 + 4 + 25 = 66 of 50 pixels, and the picture 36 of 20 in height, so both
// offsets stop at 0. The caption is low enough to be centred still: (20 - 10) / 2 = 5.
TEST(Placement, ContentsWiderThanTheButtonStartAtItsEdge) {
    const auto placed = forms::CentredTogether({0, 0, 50, 20}, {37, 36}, {25, 10}, 4);
    EXPECT_EQ(placed.picture.left, 0);
    EXPECT_EQ(placed.picture.top, 0);
    EXPECT_EQ(placed.caption.left, 41);
    EXPECT_EQ(placed.caption.top, 5);
}

struct PictureScaleCase {
    std::string name;
    int dpi;
    std::array<int, 3> scales;
};

class PictureScales : public testing::TestWithParam<PictureScaleCase> {};

// Paintings at least as large as the screen needs come first, the smallest of them leading, then
// the smaller ones from the largest down. 240 dpi needs 2.5, so 3 leads and 2 and 1 follow; 384
// dpi needs 4, which none reaches, so the order is simply 3, 2, 1.
TEST_P(PictureScales, BestFirst) {
    EXPECT_EQ(forms::PictureScalesFor(GetParam().dpi), GetParam().scales);
    // Where every painting is there, the best is the one drawn from.
    EXPECT_EQ(forms::PaintedScaleFor(GetParam().dpi), GetParam().scales[0]);
}

INSTANTIATE_TEST_SUITE_P(Screens, PictureScales,
                         testing::Values(PictureScaleCase{"Designed", 96, {1, 2, 3}},
                                         PictureScaleCase{
                                             "OneAndAQuarterScalesTwiceDown", 120, {2, 3, 1}},
                                         PictureScaleCase{"OneAndAHalf", 144, {2, 3, 1}},
                                         PictureScaleCase{"Double", 192, {2, 3, 1}},
                                         PictureScaleCase{"TwoAndAHalf", 240, {3, 2, 1}},
                                         PictureScaleCase{"BeyondThePaintedScales", 384, {3, 2, 1}},
                                         PictureScaleCase{"BelowTheDesigned", 72, {1, 2, 3}},
                                         PictureScaleCase{"JustAboveTheDesigned", 97, {2, 3, 1}}),
                         CaseName{});

TEST(PictureScales, NameThePaintedFile) {
    // Scale 1 is the bare name; only the larger paintings carry a suffix.
    EXPECT_EQ(forms::PaintedPictureName("generate", 1), "generate");
    EXPECT_EQ(forms::PaintedPictureName("generate", 2), "generate@2x");
    EXPECT_EQ(forms::PaintedPictureName("ok", 3), "ok@3x");
}

}  // namespace
