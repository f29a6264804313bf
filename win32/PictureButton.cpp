#include "win32/PictureButton.h"

#include "forms/placement.h"

#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>

namespace {

// Between the focus rectangle and what it surrounds, in pixels.
constexpr int FocusGap = 2;

// The face of a push button in its state, from the visual style when one is
// in use, else the classic one.
void DrawFace(const DRAWITEMSTRUCT& item, bool pressed) {
    RECT face = item.rcItem;
    if (const HTHEME theme = IsAppThemed() ? OpenThemeData(item.hwndItem, L"BUTTON") : nullptr) {
        int state = PBS_NORMAL;
        if ((item.itemState & ODS_DISABLED) != 0) {
            state = PBS_DISABLED;
        } else if (pressed) {
            state = PBS_PRESSED;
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

}  // namespace

void DrawPictureButton(const DRAWITEMSTRUCT& item, const TPicture& picture,
                       const TButtonCaption* caption) {
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    DrawFace(item, pressed);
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
        const COLORREF oldColour = SetTextColor(item.hDC, (item.itemState & ODS_DISABLED) != 0
                                                              ? GetSysColor(COLOR_GRAYTEXT)
                                                              : caption->colour);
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
        DrawFocusRect(item.hDC, &focus);
    }
}
