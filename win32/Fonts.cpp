#include "win32/Fonts.h"

#include "win32/WideText.h"

#include "forms/scaling.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// A memory device context with the font selected, for measuring.
class TMeasuring {
public:
    explicit TMeasuring(HFONT font) : dc_(CreateCompatibleDC(nullptr)) {
        if (dc_ == nullptr) {
            throw std::runtime_error("no device context to measure text in");
        }
        old_ = SelectObject(dc_, font);
    }
    ~TMeasuring() {
        SelectObject(dc_, old_);
        DeleteDC(dc_);
    }
    TMeasuring(const TMeasuring&) = delete;
    TMeasuring& operator=(const TMeasuring&) = delete;

    HDC Dc() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ old_ = nullptr;
};

}  // namespace

TFont CreatePixelFont(const forms::Font& font, UINT dpi) {
    LOGFONTW description{};
    // Negative: the pixels are the height of the characters, without the
    // leading, as Qt's pixel sizes are.
    description.lfHeight = -forms::ScaledFontPixels(font.pixels, static_cast<int>(dpi));
    description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    // Every text of the program is Ukrainian: a font without Cyrillic would
    // show it as boxes, so the system picks one with it, under the family's
    // name where the family has it.
    description.lfCharSet = RUSSIAN_CHARSET;
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    description.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const std::wstring family = WideText(font.family);
    family.copy(description.lfFaceName, std::size(description.lfFaceName) - 1);
    const HFONT made = CreateFontIndirectW(&description);
    if (made == nullptr) {
        throw std::runtime_error("the font " + std::string(font.family) + " cannot be made");
    }
    return TFont(made);
}

int TextHeight(HFONT font) {
    const TMeasuring measuring(font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(measuring.Dc(), &metrics);
    return metrics.tmHeight;
}

SIZE TextSize(HFONT font, std::wstring_view text) {
    const TMeasuring measuring(font);
    RECT bounds{0, 0, 0, 0};
    DrawTextW(measuring.Dc(), text.data(), static_cast<int>(text.size()), &bounds,
              DT_CALCRECT | DT_NOPREFIX | DT_LEFT | DT_TOP);
    return {bounds.right - bounds.left, std::max(bounds.bottom - bounds.top, 0L)};
}
