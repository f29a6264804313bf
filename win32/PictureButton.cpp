#include "win32/PictureButton.h"

#include "win32/ColourScheme.h"
#include "win32/ControlSubclass.h"

#include "forms/placement.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>

namespace {

// Between the focus rectangle and what it surrounds, in pixels.
constexpr int FocusGap = 2;

constexpr UINT_PTR HotSubclass = 0x484F54;  // "HOT"

bool UnderTheMouse(HWND button) {
    POINT cursor{};
    return GetCursorPos(&cursor) && WindowFromPoint(cursor) == button;
}

// Repaints the button as the mouse comes onto it and leaves it.
LRESULT CALLBACK FollowTheMouse(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR tracking) noexcept {
    // The subclass's data says whether the mouse's leaving is being watched.
    switch (message) {
    case WM_MOUSEMOVE:
        if (tracking == FALSE) {
            TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, button, 0};
            if (TrackMouseEvent(&leave)) {
                SetControlSubclass(button, &FollowTheMouse, HotSubclass, TRUE);
                InvalidateRect(button, nullptr, FALSE);
            }
        }
        break;
    case WM_MOUSELEAVE:
        SetControlSubclass(button, &FollowTheMouse, HotSubclass, FALSE);
        InvalidateRect(button, nullptr, FALSE);
        break;
    case WM_NCDESTROY:
        RemoveControlSubclass(button, &FollowTheMouse, HotSubclass);
        break;
    default:
        break;
    }
    return DefControlSubclassProc(button, message, wParam, lParam);
}

// The face of a push button in its state, from the visual style when one is
// in use, else the classic one, which is drawn in the system's colours: also
// in high contrast, where a style's own colours may not be the user's.
void DrawFace(const DRAWITEMSTRUCT& item, bool pressed, bool highContrast) {
    RECT face = item.rcItem;
    const bool themed = !highContrast && IsAppThemed();
    if (const HTHEME theme = themed ? OpenThemeData(item.hwndItem, L"BUTTON") : nullptr) {
        int state = PBS_NORMAL;
        if ((item.itemState & ODS_DISABLED) != 0) {
            state = PBS_DISABLED;
        } else if (pressed) {
            state = PBS_PRESSED;
        } else if (UnderTheMouse(item.hwndItem)) {
            state = PBS_HOT;
        } else if ((item.itemState & ODS_FOCUS) != 0) {
            state = PBS_DEFAULTED;
        }
        if (IsThemeBackgroundPartiallyTransparent(theme, BP_PUSHBUTTON, state)) {
            DrawThemeParentBackground(item.hwndItem, item.hDC, &face);
        }
        DrawThemeBackground(theme, item.hDC, BP_PUSHBUTTON, state, &face, nullptr);
        CloseThemeData(theme);
        return;
    }
    DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
}

// The face where the caption goes, before it is drawn: a visual style paints
// its own face, whatever the system's button face colour is.
COLORREF FaceAt(HDC dc, forms::Point caption, SIZE size) {
    const COLORREF face = GetPixel(dc, caption.left + size.cx / 2, caption.top + size.cy / 2);
    return face != CLR_INVALID ? face : GetSysColor(COLOR_BTNFACE);
}

}  // namespace

void TrackMouseOver(HWND button) {
    SetControlSubclass(button, &FollowTheMouse, HotSubclass, FALSE);
}

void DrawPictureButton(const DRAWITEMSTRUCT& item, const TPicture& picture,
                       const TButtonCaption* caption) {
    DrawPictureButton(item, picture, caption, HighContrastOn());
}

void DrawPictureButton(const DRAWITEMSTRUCT& item, const TPicture& picture,
                       const TButtonCaption* caption, bool highContrast) {
    if (item.itemAction != ODA_DRAWENTIRE) {
        // Pressed, released or focused: drawn whole with the next paint, in
        // the state the button is in then. A click's release and its command
        // come within one message; the fields the command changes are painted
        // first, the button after them.
        InvalidateRect(item.hwndItem, nullptr, FALSE);
        return;
    }
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    DrawFace(item, pressed, highContrast);
    // Pressed contents move down and right by a pixel, as a classic button's caption does.
    const int shift = pressed ? 1 : 0;
    const RECT& all = item.rcItem;
    const forms::Rect button{all.left + shift, all.top + shift, all.right - all.left,
                             all.bottom - all.top};
    const SIZE pictureSize = picture.Size();

    SIZE captionSize{0, 0};
    HGDIOBJ oldFont = nullptr;
    if (caption != nullptr) {
        oldFont = SelectObject(item.hDC, caption->font);
        GetTextExtentPoint32W(item.hDC, caption->text.c_str(),
                              static_cast<int>(caption->text.size()), &captionSize);
    }
    const forms::PictureAndCaption placed = forms::CentredTogether(
        button, {pictureSize.cx, pictureSize.cy}, {captionSize.cx, captionSize.cy},
        caption != nullptr ? caption->gap : 0);
    picture.Draw(item.hDC, placed.picture.left, placed.picture.top);

    if (caption != nullptr) {
        const int oldMode = SetBkMode(item.hDC, TRANSPARENT);
        const COLORREF colour =
            (item.itemState & ODS_DISABLED) != 0
                ? GetSysColor(COLOR_GRAYTEXT)
                : ReadableTextColour(caption->colour, FaceAt(item.hDC, placed.caption, captionSize),
                                     COLOR_BTNTEXT, highContrast);
        const COLORREF oldColour = SetTextColor(item.hDC, colour);
        TextOutW(item.hDC, placed.caption.left, placed.caption.top, caption->text.c_str(),
                 static_cast<int>(caption->text.size()));
        SetTextColor(item.hDC, oldColour);
        SetBkMode(item.hDC, oldMode);
        SelectObject(item.hDC, oldFont);
    }

    if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0) {
        // Around the picture and caption, clear of both, within the face.
        const int left = std::min(placed.picture.left, placed.caption.left);
        const int top = std::min(placed.picture.top, placed.caption.top);
        const int right = caption != nullptr ? placed.caption.left + captionSize.cx
                                             : placed.picture.left + pictureSize.cx;
        const int bottom =
            std::max(placed.picture.top + pictureSize.cy, placed.caption.top + captionSize.cy);
        RECT focus{left - FocusGap, top - FocusGap, right + FocusGap, bottom + FocusGap};
        RECT inside = item.rcItem;
        InflateRect(&inside, -FocusGap, -FocusGap);
        IntersectRect(&focus, &focus, &inside);
        if (highContrast) {
            // A solid line in the text colour: the dotted one inverts the
            // face, whatever colour that gives.
            FrameRect(item.hDC, &focus, GetSysColorBrush(COLOR_BTNTEXT));
        } else {
            DrawFocusRect(item.hDC, &focus);
        }
    }
}
