// How the picture buttons show their states: the focus rectangle, pressed,
// under the mouse and disabled, read from their pixels. Each with the visual
// style the test prefix has and without one (the system's classic look, as
// IsAppThemed says on a system without styles). What is compared is the
// drawing's structure, never a blended pixel.
#include "import_hook.h"
#include "picture_pixels.h"
#include "program_windows.h"
#include "real_input.h"

#include "support/named_case.h"

#include <uxtheme.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace {

struct ButtonCase {
    std::string name;
    bool about;  // the About window's, else the main window's
    const char* control;
};

BOOL WINAPI NoVisualStyle() {
    return FALSE;
}

std::uint32_t Channel(std::uint32_t pixel, int shift) {
    return (pixel >> shift) & 0xFF;
}

// How far the pixel is from a grey: its largest difference between channels.
int Colourfulness(std::uint32_t pixel) {
    const auto [low, high] =
        std::minmax({Channel(pixel, 16), Channel(pixel, 8), Channel(pixel, 0)});
    return static_cast<int>(high - low);
}

class PictureButton : public ProgramWindows, public testing::WithParamInterface<ButtonCase> {
protected:
    void SetUp() override {
        ProgramWindows::SetUp();
        if (GetParam().about) {
            ChooseAboutFromTheMenu();
            // The About window stays on top; its button loses the keyboard.
            SetForegroundWindow(form_->Handle());
            ProcessPendingMessages();
        }
        ASSERT_NE(GetFocus(), Button());
    }

    HWND Button() const {
        return GetParam().about ? about_->Control(GetParam().control) : Control(GetParam().control);
    }

    // Each check runs with the prefix's visual style and again without one.
    template <class Check> void WithAndWithoutAStyle(Check check) {
        ASSERT_TRUE(IsAppThemed()) << "the test prefix has a visual style";
        {
            SCOPED_TRACE("with a visual style");
            check(true);
        }
        {
            SCOPED_TRACE("without a visual style");
            const TImportHook classic("uxtheme.dll", "IsAppThemed",
                                      reinterpret_cast<void*>(&NoVisualStyle));
            check(false);
        }
    }

    // Where the picture and caption are: what differs from the classic face.
    RECT Contents() {
        const TImportHook classic("uxtheme.dll", "IsAppThemed",
                                  reinterpret_cast<void*>(&NoVisualStyle));
        const Pixels plain = DrawnAs(Button(), 0);
        return BoundsUnlikeTheFace(plain, {4, 4, plain.width - 4, plain.height - 4});
    }
};

// --- the focus rectangle ---------------------------------------------------------

// The pixels in which the two differ form a rectangle's outline, dotted or
// solid: every one on the edge of their bounds, each side a third drawn at
// least. Returns the bounds.
RECT ExpectOutline(const Pixels& without, const Pixels& with) {
    RECT bounds{with.width, with.height, 0, 0};
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x) {
            if (with.At(x, y) != without.At(x, y)) {
                bounds = {std::min<LONG>(bounds.left, x), std::min<LONG>(bounds.top, y),
                          std::max<LONG>(bounds.right, x + 1),
                          std::max<LONG>(bounds.bottom, y + 1)};
            }
        }
    }
    if (IsRectEmpty(&bounds)) {
        ADD_FAILURE() << "no focus rectangle";
        return bounds;
    }
    int inside = 0;
    int sides[4] = {};  // left, top, right, bottom
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        for (int x = bounds.left; x < bounds.right; ++x) {
            if (with.At(x, y) == without.At(x, y)) {
                continue;
            }
            const bool onEdge[4] = {x == bounds.left, y == bounds.top, x == bounds.right - 1,
                                    y == bounds.bottom - 1};
            inside += std::none_of(std::begin(onEdge), std::end(onEdge), [](bool b) { return b; });
            for (int side = 0; side < 4; ++side) {
                sides[side] += onEdge[side] ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(inside, 0) << "changed inside the rectangle";
    const LONG width = bounds.right - bounds.left;
    const LONG height = bounds.bottom - bounds.top;
    EXPECT_GE(sides[0] * 3, height);
    EXPECT_GE(sides[1] * 3, width);
    EXPECT_GE(sides[2] * 3, height);
    EXPECT_GE(sides[3] * 3, width);
    return bounds;
}

TEST_P(PictureButton, ShowsAFocusRectangleOnlyWithTheFocusAndKeyboardCues) {
    const HWND button = Button();
    const RECT contents = Contents();
    ASSERT_FALSE(IsRectEmpty(&contents));
    WithAndWithoutAStyle([&](bool) {
        // Without the focus, the keyboard cues change nothing.
        EXPECT_EQ(DrawnAs(button, ODS_NOFOCUSRECT).argb, DrawnAs(button, 0).argb);
        // With the focus, the cues add a rectangle around the picture and
        // caption, clear of both, within the button.
        const RECT outline =
            ExpectOutline(DrawnAs(button, ODS_FOCUS | ODS_NOFOCUSRECT), DrawnAs(button, ODS_FOCUS));
        EXPECT_LT(outline.left, contents.left);
        EXPECT_LT(outline.top, contents.top);
        EXPECT_GT(outline.right, contents.right);
        EXPECT_GT(outline.bottom, contents.bottom);
        EXPECT_GT(outline.left, 0);
        EXPECT_GT(outline.top, 0);
    });
    // The real focus, reached with the keyboard, shows it too.
    const Pixels unfocused = Shown(button);
    SetFocus(button);
    SendMessageW(GetAncestor(button, GA_ROOT), WM_CHANGEUISTATE,
                 MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    ProcessPendingMessages();
    EXPECT_EQ(Shown(button).argb, DrawnAs(button, ODS_FOCUS).argb);
    EXPECT_NE(Shown(button).argb, unfocused.argb);
}

// --- pressed -----------------------------------------------------------------------

TEST_P(PictureButton, PressedMovesItsContentsOnePixelDownAndRight) {
    const HWND button = Button();
    WithAndWithoutAStyle([&](bool styled) {
        const Pixels normal = Shown(button);
        SendMessageW(button, BM_SETSTATE, TRUE, 0);  // held down, as by the mouse
        const Pixels pressed = Shown(button);
        SendMessageW(button, BM_SETSTATE, FALSE, 0);
        ASSERT_NE(pressed.argb, normal.argb);
        if (styled) {
            return;  // the style's pressed face is its own: nothing to line up
        }
        // On the classic face, inside its edges, every pixel is its neighbour's
        // up and left before.
        const int edge = 4;
        int moved = 0;
        for (int y = edge; y < normal.height - edge - 1; ++y) {
            for (int x = edge; x < normal.width - edge - 1; ++x) {
                moved += pressed.At(x + 1, y + 1) == normal.At(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(moved, (normal.width - 2 * edge - 1) * (normal.height - 2 * edge - 1));
    });
    EXPECT_EQ(Shown(button).argb, DrawnAs(button, 0).argb) << "released";
}

// --- under the mouse ---------------------------------------------------------------

TEST_P(PictureButton, UnderTheMouseItsFaceLightsUpWithAVisualStyle) {
    const HWND button = Button();
    const HWND away = Control("value1");
    WithAndWithoutAStyle([&](bool styled) {
        MoveMouse(away, Middle(away));
        const Pixels normal = Shown(button);
        MoveMouse(button, Middle(button));
        const Pixels hot = Shown(button);
        // The classic face has no hot look.
        EXPECT_EQ(hot.argb != normal.argb, styled);
        MoveMouse(away, Middle(away));
        EXPECT_EQ(Shown(button).argb, normal.argb) << "the mouse left";
    });
}

// --- disabled ---------------------------------------------------------------------

class CaptionedPictureButton : public PictureButton {};

TEST_P(CaptionedPictureButton, DisabledShowsItsCaptionGrey) {
    const HWND button = Button();
    // The caption's place: right of the picture, centred together with it.
    const SIZE caption = TextExtent(button, L"ОК");
    RECT client{};
    GetClientRect(button, &client);
    const int together = AtDpi(37) + AtDpi(4) + caption.cx;
    const int left = (client.right - together) / 2 + AtDpi(37) + AtDpi(4);
    const RECT place{left + 1, (client.bottom - caption.cy) / 2, left + caption.cx - 1,
                     (client.bottom + caption.cy) / 2};

    WithAndWithoutAStyle([&](bool) {
        const auto mostColourful = [&](const Pixels& shown) {
            int most = 0;
            for (int y = place.top; y < place.bottom; ++y) {
                for (int x = place.left; x < place.right; ++x) {
                    most = std::max(most, Colourfulness(shown.At(x, y)));
                }
            }
            return most;
        };
        const Pixels enabled = Shown(button);
        EnableWindow(button, FALSE);
        const Pixels disabled = Shown(button);
        EnableWindow(button, TRUE);
        // Navy, blended or not, is blue; grey on a grey face stays grey.
        EXPECT_GE(mostColourful(enabled), 64);
        EXPECT_LE(mostColourful(disabled), 24);
        EXPECT_NE(BoundsUnlikeTheFace(disabled, place).right, place.left) << "no caption at all";
        EXPECT_EQ(Colourfulness(GetSysColor(COLOR_GRAYTEXT)), 0) << "the system's grey is a grey";
    });
}

const ButtonCase AboutOk{"AboutOk", true, "BitBtn1"};

INSTANTIATE_TEST_SUITE_P(Buttons, PictureButton,
                         testing::Values(ButtonCase{"Generate", false, "BitBtn1"},
                                         ButtonCase{"Order", false, "BitBtn2"}, AboutOk),
                         CaseName());
INSTANTIATE_TEST_SUITE_P(Buttons, CaptionedPictureButton, testing::Values(AboutOk), CaseName());

}  // namespace
