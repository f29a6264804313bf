/*
 * Turns pictures and controls into arrays of 32-bit pixels and checks one against the other.
 * Compiled pictures are decoded through WIC, which needs COM already initialised on the calling
 * thread. Everything taken from a window goes through Painted, which lends a memory bitmap to a
 * callback and copies out what was drawn; OnScreen and DrawnAs differ only in that callback. Both
 * then force alpha to 0xFF, so that their pixels compare directly with a picture's opaque ones.
 * ExpectPictureCentred joins the two sides by comparing bounding rectangles instead of single
 * pixels, as a scaled picture has no exact pixels to match.
 */
#include "picture_pixels.h"

#include "program_windows.h"

#include <wincodec.h>

#include <gtest/gtest.h>

#include <functional>

Pixels CompiledPicture(const wchar_t* name) {
    Pixels pixels;
    const HMODULE program = GetModuleHandleW(nullptr);
    const HRSRC found = FindResourceW(program, name, MAKEINTRESOURCEW(10));
    // A missing resource fails the test but still returns, with a picture of 0 by 0.
    if (found == nullptr) {
        ADD_FAILURE() << "no such picture";
        return pixels;
    }
    // The resource's memory belongs to the loaded module and is not freed here. The stream reads
    // it in place.
    auto* bytes = static_cast<BYTE*>(LockResource(LoadResource(program, found)));
    IWICImagingFactory* factory = nullptr;
    IWICStream* stream = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    UINT width = 0;
    UINT height = 0;
    // Each step uses what an earlier one made, and && stops at the first failure. Pointers not
    // reached stay null, which the release loop below depends on.
    const bool read =
        SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_IWICImagingFactory, reinterpret_cast<void**>(&factory))) &&
        SUCCEEDED(factory->CreateStream(&stream)) &&
        SUCCEEDED(stream->InitializeFromMemory(bytes, SizeofResource(program, found))) &&
        SUCCEEDED(factory->CreateDecoderFromStream(stream, nullptr, WICDecodeMetadataCacheOnDemand,
                                                   &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) &&
        SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA,
                                        WICBitmapDitherTypeNone, nullptr, 0.0,
                                        WICBitmapPaletteTypeCustom)) &&
        SUCCEEDED(converter->GetSize(&width, &height));
    if (read) {
        pixels.width = static_cast<int>(width);
        pixels.height = static_cast<int>(height);
        pixels.argb.resize(static_cast<std::size_t>(width) * height);
        // A row takes 4 bytes a pixel without padding: a picture 10 wide and 4 high has a stride
        // of 40 and needs 160 bytes. The BGRA bytes, read as little-endian words, become
        // 0xAARRGGBB.
        if (FAILED(converter->CopyPixels(nullptr, width * 4, width * height * 4,
                                         reinterpret_cast<BYTE*>(pixels.argb.data())))) {
            ADD_FAILURE() << "the picture's pixels cannot be read";
        }
    } else {
        ADD_FAILURE() << "the picture cannot be decoded";
    }
    // Runs after success and failure alike, letting go in the reverse order of creation.
    for (IUnknown* used :
         std::initializer_list<IUnknown*>{converter, frame, decoder, stream, factory}) {
        if (used != nullptr) {
            used->Release();
        }
    }
    return pixels;
}

// The pixels are copied out before the bitmap is deleted, so the result does not depend on any GDI
// object. The HDC given to `paint` is valid only during that call.
Pixels Painted(int width, int height, const std::function<void(HDC)>& paint) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the bitmap top-down, so the first word of its memory is the top left
    // pixel, as Pixels::At expects. A positive one would turn every picture upside down.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC memory = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ old = SelectObject(memory, bitmap);
    paint(memory);
    // GDI may hold drawing calls back in a batch. Reading the bitmap's memory directly is only
    // right once they are carried out.
    GdiFlush();
    Pixels pixels;
    pixels.width = width;
    pixels.height = height;
    const auto* read = static_cast<const std::uint32_t*>(bits);
    // Rows of 32-bit pixels need no padding, so the whole bitmap is one run of width * height
    // words.
    pixels.argb.assign(read, read + static_cast<std::size_t>(width) * height);
    // The bitmap must be out of the DC before it is deleted, as GDI does not delete a bitmap that
    // is still selected.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return pixels;
}

Pixels Shown(HWND control) {
    // RDW_UPDATENOW has the control paint before the call returns, so the copy that follows sees
    // the finished result.
    RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    return OnScreen(control);
}

Pixels OnScreen(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    const HDC screen = GetDC(control);
    Pixels pixels = Painted(client.right, client.bottom, [&](HDC memory) {
        BitBlt(memory, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
    });
    ReleaseDC(control, screen);
    for (std::uint32_t& pixel : pixels.argb) {
        // GDI drawing gives no dependable alpha. A grey read as 0x00C0C0C0 becomes 0xFFC0C0C0 and
        // so equals the same opaque colour in a decoded picture.
        pixel |= 0xFF000000u;
    }
    return pixels;
}

// The button itself is neither changed nor repainted: its parent is asked to draw into the memory
// bitmap, with `state` passed in the message alone.
Pixels DrawnAs(HWND button, UINT state) {
    RECT client{};
    GetClientRect(button, &client);
    Pixels pixels = Painted(client.right, client.bottom, [&](HDC memory) {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.CtlID = static_cast<UINT>(GetDlgCtrlID(button));
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = state;
        item.hwndItem = button;
        item.hDC = memory;
        item.rcItem = client;
        // SendMessageW returns only after the parent has handled the message, so `item` may live
        // on the stack and the drawing is done before Painted reads the bits.
        SendMessageW(GetParent(button), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    });
    for (std::uint32_t& pixel : pixels.argb) {
        pixel |= 0xFF000000u;
    }
    return pixels;
}

void ExpectPictureAt(const Pixels& shown, const Pixels& picture, POINT at) {
    // Catches the empty picture that CompiledPicture returns on failure. A failed ASSERT leaves
    // this function only; the calling test goes on.
    ASSERT_GT(picture.width, 0);
    ASSERT_GE(at.x, 0);
    ASSERT_LE(at.x + picture.width, shown.width);
    ASSERT_LE(at.y + picture.height, shown.height);
    int wrong = 0;
    for (int y = 0; y < picture.height; ++y) {
        // Nothing left of a picture at the edge: it must have no transparent parts.
        const std::uint32_t face = at.x > 0 ? shown.At(at.x - 1, at.y + y) : 0xFF000000u;
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t painted = picture.At(x, y);
            const std::uint32_t alpha = painted >> 24;
            const std::uint32_t seen = shown.At(at.x + x, at.y + y);
            // For example, 0x00FFFFFF wants the face's colour, 0xFF336699 wants exactly itself,
            // and 0x80336699 passes whatever is seen. At the left edge the face is taken as black,
            // which the second condition refuses, so a transparent pixel there always fails.
            const bool right = alpha == 0      ? seen == face && seen != 0xFF000000u
                               : alpha == 0xFF ? seen == painted
                                               : true;
            // Every wrong pixel is counted, but only the first is described, to keep a wholly
            // wrong picture from flooding the output.
            if (!right && wrong++ == 0) {
                ADD_FAILURE() << "pixel " << x << ", " << y << " of the picture is " << std::hex
                              << seen << ", its painting " << painted << ", the face " << face;
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels unlike the picture";
}

namespace {

// `counts` is a plain function pointer, so the lambdas passed in cannot capture; `reference`
// carries the one value they may need.
RECT Bounds(const Pixels& pixels, const RECT& area, bool (*counts)(std::uint32_t, std::uint32_t),
            std::uint32_t reference) {
    // Starts inside out, so that the first counted pixel sets all four sides. Right and bottom are
    // exclusive: a single pixel at 3, 2 gives {3, 2, 4, 3}. If nothing counts, the rectangle stays
    // inside out.
    RECT bounds{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (counts(pixels.At(x, y), reference)) {
                bounds.left = std::min<LONG>(bounds.left, x);
                bounds.top = std::min<LONG>(bounds.top, y);
                bounds.right = std::max<LONG>(bounds.right, x + 1);
                bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
            }
        }
    }
    return bounds;
}

}  // namespace

RECT PaintedBounds(const Pixels& picture) {
    return Bounds(
        picture, {0, 0, picture.width, picture.height},
        [](std::uint32_t pixel, std::uint32_t) { return (pixel >> 24) != 0; }, 0);
}

// The corner pixel is the reference, so `area` must begin on the face. If it began on the picture,
// the face itself would count as unlike.
RECT BoundsUnlikeTheFace(const Pixels& shown, const RECT& area) {
    return Bounds(
        shown, area, [](std::uint32_t pixel, std::uint32_t face) { return pixel != face; },
        shown.At(area.left, area.top));
}

void ExpectPictureCentred(HWND button, const wchar_t* name, SIZE designed, UINT dpi) {
    SCOPED_TRACE(testing::Message() << "picture " << Utf8Text(name) << " at " << dpi << " dpi");
    const Pixels shown = Shown(button);
    // An odd pixel left over goes to the right: a picture 24 wide in a button 75 wide starts at 25
    // and leaves 26 after it.
    const int left = (shown.width - AtDpi(designed.cx, dpi)) / 2;
    const int top = (shown.height - AtDpi(designed.cy, dpi)) / 2;
    // What the painting covers, scaled from its own size to the one shown.
    const Pixels painting = CompiledPicture(name);
    const RECT painted = PaintedBounds(painting);
    // Rounds to the nearest pixel in whole numbers by doubling both parts. Position 5 of a
    // painting 32 wide, shown 24 wide, is 3.75: (5 * 24 * 2 + 32) / 64 gives 4.
    const auto scaled = [&](int at, int shownSize, int paintedSize) {
        return (at * shownSize * 2 + paintedSize) / (paintedSize * 2);
    };
    const int width = AtDpi(designed.cx, dpi);
    const int height = AtDpi(designed.cy, dpi);
    const RECT expected{left + scaled(painted.left, width, painting.width),
                        top + scaled(painted.top, height, painting.height),
                        left + scaled(painted.right, width, painting.width),
                        top + scaled(painted.bottom, height, painting.height)};
    // Searched clear of the button's edges and of a focus rectangle.
    const int margin = AtDpi(5, dpi);
    const RECT drawn =
        BoundsUnlikeTheFace(shown, {margin, margin, shown.width - margin, shown.height - margin});
    EXPECT_NEAR(drawn.left, expected.left, 1);
    EXPECT_NEAR(drawn.top, expected.top, 1);
    EXPECT_NEAR(drawn.right, expected.right, 1);
    EXPECT_NEAR(drawn.bottom, expected.bottom, 1);
}
