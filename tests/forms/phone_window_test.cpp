// Which arrangement a screen gets, its scale, and the phone arrangement: the
// designed window's controls, each large enough for a finger, none on
// another, in the designed window's order.
#include "forms/arrangement.h"
#include "forms/main_window.h"
#include "forms/phone_window.h"

#include "support/named_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace mw = forms::main_window;
namespace pw = forms::phone_window;
using forms::Arrangement;
using forms::Rect;
using forms::Size;

// One row for ArrangementFor. The name becomes part of the generated test's name, so it must be
// unique within its suite.
struct ScreenCase {
    std::string name;
    Size screen;
    bool touch;
    Arrangement arrangement;
};

class ArrangementForScreen : public testing::TestWithParam<ScreenCase> {};

TEST_P(ArrangementForScreen, SuitsItsSizeAndPointer) {
    EXPECT_EQ(forms::ArrangementFor(GetParam().screen, GetParam().touch), GetParam().arrangement);
}

// Without touch, the width decides these cases: 480 is Phone and 481 Designed, while a height of
// 400 stays Designed. With touch, the shorter side tells phones from tablets whichever way they
// are held: 430 of 932 by 430 gives Phone, 768 of 1024 by 768 gives Enlarged. No case pins the
// touch limit between those two.
INSTANTIATE_TEST_SUITE_P(
    Screens, ArrangementForScreen,
    testing::Values(ScreenCase{"Desktop", {1280, 900}, false, Arrangement::Designed},
                    ScreenCase{"ShortDesktopWindow", {1280, 400}, false, Arrangement::Designed},
                    ScreenCase{"NarrowDesktopWindow", {480, 900}, false, Arrangement::Phone},
                    ScreenCase{"JustWiderThanNarrow", {481, 900}, false, Arrangement::Designed},
                    ScreenCase{"SmallestPhone", {320, 568}, true, Arrangement::Phone},
                    ScreenCase{"Phone", {360, 800}, true, Arrangement::Phone},
                    ScreenCase{"LargePhone", {412, 915}, true, Arrangement::Phone},
                    ScreenCase{"PhoneOnItsSide", {800, 360}, true, Arrangement::Phone},
                    ScreenCase{"LargePhoneOnItsSide", {932, 430}, true, Arrangement::Phone},
                    ScreenCase{"TabletUpright", {768, 1024}, true, Arrangement::Enlarged},
                    ScreenCase{"TabletOnItsSide", {1024, 768}, true, Arrangement::Enlarged}),
    CaseName{});

// Shared by the PhoneScale and EnlargedScale suites. The scale is the factor expected for the
// whole arrangement.
struct ScaleCase {
    std::string name;
    Size screen;
    double scale;
};

class PhoneScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(PhoneScale, FillsTheWidthWhileTheWindowStaysInView) {
    // Quotients such as 700.0 / 669 have no exact binary form, so the comparison allows a tiny
    // difference.
    EXPECT_NEAR(forms::PhoneScale(GetParam().screen), GetParam().scale, 1e-9);
}

// The expected factors follow width / 320, capped by height / 669, where the cap itself never
// drops below 1. So 360 by 800 gives 360 / 320 = 1.125, since 800 / 669 is larger; 480 by 700
// would give 1.5 but is held to 700 / 669. At 360 by 640 the cap would be under 1, so the scale
// stays 1 and the height no longer fits. Only a width under 320 shrinks: 280 / 320 = 0.875.
INSTANTIATE_TEST_SUITE_P(
    Screens, PhoneScale,
    testing::Values(ScaleCase{"SmallestPhoneScrolls", {320, 568}, 1.0},
                    ScaleCase{"PhoneByItsWidth", {360, 800}, 1.125},
                    ScaleCase{"LargePhoneByItsWidth", {412, 915}, 1.2875},
                    ScaleCase{"WideButLowByItsHeight", {480, 700}, 700.0 / 669},
                    ScaleCase{"LowNeverBelowOne", {360, 640}, 1.0},
                    ScaleCase{"OnItsSideScrolls", {800, 360}, 1.0},
                    ScaleCase{"NarrowerThanTheUnitsShrinks", {280, 653}, 0.875}),
    CaseName{});

class EnlargedScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(EnlargedScale, FillsTheScreenWithAMarginNeverBelowDesigned) {
    EXPECT_NEAR(forms::EnlargedScale(GetParam().screen), GetParam().scale, 1e-9);
}

// Both sides lose 16 before they are divided by 520 and 641, and the smaller quotient wins. For
// 768 by 1024 that is 752 / 520, about 1.45, against 1008 / 641, about 1.57. For 500 by 600 the
// quotient would be 484 / 520, so the floor of 1 applies.
INSTANTIATE_TEST_SUITE_P(Screens, EnlargedScale,
                         testing::Values(ScaleCase{"UprightByItsWidth", {768, 1024}, 752.0 / 520},
                                         ScaleCase{
                                             "OnItsSideByItsHeight", {1024, 768}, 752.0 / 641},
                                         ScaleCase{"SmallKeepsTheDesignedSize", {500, 600}, 1.0}),
                         CaseName{});

// Every control of the phone arrangement with its place, by name.
struct Placed {
    std::string name;
    Rect place;
};

// Fields, picture buttons and headings go into one list so that the overlap check also compares
// controls of different kinds. A new kind of control must be added here to be covered.
std::vector<Placed> PlacedControls() {
    std::vector<Placed> placed;
    for (const mw::Field field : mw::Fields()) {
        placed.push_back({mw::Name(field), pw::Place(field)});
    }
    for (const mw::PictureButton* button : {&mw::GenerateButton, &mw::OrderButton}) {
        placed.push_back({std::string(button->name), pw::Place(*button)});
    }
    for (const pw::HeadingPlace& heading : pw::Headings) {
        placed.push_back({std::string(heading.name), heading.place});
    }
    return placed;
}

// The comparisons are strict, so controls that merely share an edge do not overlap: with left 0
// and width 10 beside left 10, the test 10 < 10 fails.
bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(PhoneWindow, EveryControlIsInTheClientAndOnNoOther) {
    const std::vector<Placed> placed = PlacedControls();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Rect& r = placed[i].place;
        EXPECT_GE(r.left, 0) << placed[i].name;
        EXPECT_GE(r.top, 0) << placed[i].name;
        EXPECT_LE(r.left + r.width, pw::Client.width) << placed[i].name;
        EXPECT_LE(r.top + r.height, pw::Client.height) << placed[i].name;
        // Starting at i + 1 visits each pair once and keeps a control from being compared with
        // itself, which would count as an overlap.
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            EXPECT_FALSE(Overlap(r, placed[j].place)) << placed[i].name << " on " << placed[j].name;
        }
    }
}

TEST(PhoneWindow, EveryTargetIsLargeEnoughForAFinger) {
    for (const mw::Field field : mw::Fields()) {
        EXPECT_GE(pw::Place(field).width, 44) << mw::Name(field);
        EXPECT_GE(pw::Place(field).height, 44) << mw::Name(field);
    }
    for (const mw::PictureButton* button : {&mw::GenerateButton, &mw::OrderButton}) {
        EXPECT_GE(pw::Place(*button).width, 48) << button->name;
        EXPECT_GE(pw::Place(*button).height, 48) << button->name;
        // Beyond the finger's minimum, the place must hold the button's picture at its full size.
        EXPECT_GE(pw::Place(*button).width, button->pictureSize.width) << button->name;
        EXPECT_GE(pw::Place(*button).height, button->pictureSize.height) << button->name;
    }
    EXPECT_GE(pw::MenuBarHeight, 44);
    EXPECT_GE(pw::about::OkButton.height, 44);
    EXPECT_GE(pw::MessageBoxButtonHeight, 44);
}

TEST(PhoneWindow, TextsAreLegibleAndFieldsAreNotZoomedInto) {
    // Some mobile browsers zoom into a focused input whose text is smaller than 16 pixels, hence a
    // higher floor than the 12 used for the other texts.
    EXPECT_GE(pw::FieldFont.pixels, 16);
    for (const int pixels : {pw::HeadingFont.pixels, pw::MenuFontPixels, pw::StatusBarFontPixels,
                             pw::DialogFontPixels}) {
        EXPECT_GE(pixels, 12);
    }
    // Two digits of the field font and the insets within a field.
    EXPECT_LE(2 * pw::FieldInset + 2 + pw::FieldFont.pixels * 3 / 2, pw::FieldSize);
}

// The arrows walk the board as it is drawn: columns left to right, rows top
// to bottom, the hits at the right, the drawn fields under the grid's columns.
TEST(PhoneWindow, KeepsTheBoardsRowsAndColumns) {
    for (const mw::Field field : mw::Fields()) {
        const Rect place = pw::Place(field);
        for (const mw::Arrow arrow : {mw::Arrow::Up, mw::Arrow::Down, mw::Arrow::Right}) {
            const auto to = mw::ArrowMovesTo(field, arrow, {0, 0, 0});
            // An empty result means the arrow has no target from this field, as at an edge of the
            // board, so there is no position to compare.
            if (!to) {
                continue;
            }
            const Rect next = pw::Place(*to);
            if (arrow == mw::Arrow::Right) {
                EXPECT_EQ(next.top, place.top) << mw::Name(field);
                EXPECT_GT(next.left, place.left) << mw::Name(field);
            } else {
                EXPECT_EQ(next.left, place.left) << mw::Name(field);
                // One comparison serves both vertical arrows: the target must be lower for Down,
                // and must not be lower for Up.
                EXPECT_EQ(next.top > place.top, arrow == mw::Arrow::Down) << mw::Name(field);
            }
        }
    }
}

TEST(PhoneWindow, ButtonsStandInTheOrderTabVisitsThem) {
    // value6, then Order, then Generate.
    EXPECT_EQ(mw::TabOrder[6], mw::OrderButton.name);
    EXPECT_LT(pw::Place(mw::OrderButton).left, pw::Place(mw::GenerateButton).left);
    EXPECT_GT(pw::Place(mw::OrderButton).top, pw::DrawnTop);
}

TEST(PhoneWindow, PlacesEveryDesignedHeading) {
    // Fatal on a mismatch, because the loop uses one index for both lists and could read past the
    // end of the shorter one.
    ASSERT_EQ(pw::Headings.size(), mw::Headings.size());
    for (std::size_t i = 0; i < mw::Headings.size(); ++i) {
        EXPECT_EQ(pw::Headings[i].name, mw::Headings[i].name);
    }
}

TEST(PhoneWindow, AboutWindowFitsTheNarrowestPhone) {
    namespace about = pw::about;
    EXPECT_LE(about::Picture.width + 2 * about::Padding, about::Width);
    EXPECT_LE(about::OkButton.width + 2 * about::Padding, about::Width);
    // An exact match, not just a fit: the width and both margins together span the client, so
    // changing one of them means adjusting another.
    EXPECT_EQ(about::Width + 2 * about::Margin, pw::Client.width);
}

}  // namespace
