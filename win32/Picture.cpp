#include "win32/Picture.h"

#include "win32/WideText.h"

#include "forms/picture_scales.h"
#include "forms/scaling.h"

#include <wincodec.h>
#include <wrl/client.h>

#include <algorithm>
#include <stdexcept>
#include <string>

using Microsoft::WRL::ComPtr;

namespace {

struct TPainting {
    const void* bytes = nullptr;
    DWORD size = 0;
};

// The compiled-in PNG of the best painting for `dpi` (see forms/picture_scales.h).
TPainting FindPainting(std::string_view name, UINT dpi) {
    const HMODULE program = GetModuleHandleW(nullptr);
    for (const int scale : forms::PictureScalesFor(static_cast<int>(dpi))) {
        // As win32/CMakeLists.txt names them: "@" is "_".
        std::string painted = forms::PaintedPictureName(name, scale);
        std::replace(painted.begin(), painted.end(), '@', '_');
        const std::wstring resource = WideText(painted);
        const HRSRC found = FindResourceW(program, resource.c_str(), MAKEINTRESOURCEW(10));
        if (found == nullptr) {
            continue;
        }
        const HGLOBAL loaded = LoadResource(program, found);
        if (loaded != nullptr) {
            return {LockResource(loaded), SizeofResource(program, found)};
        }
    }
    throw std::runtime_error("the picture '" + std::string(name) + "' is not in the program");
}

// One factory for the program's life: made on first use, never released, so
// that nothing is left to release after COM has closed.
IWICImagingFactory* Factory() {
    static IWICImagingFactory* const factory = [] {
        IWICImagingFactory* made = nullptr;
        const HRESULT result = CoCreateInstance(CLSID_WICImagingFactory, nullptr,
                                                CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&made));
        if (FAILED(result)) {
            throw std::runtime_error("the Windows Imaging Component cannot be started");
        }
        return made;
    }();
    return factory;
}

void Check(HRESULT result, std::string_view name) {
    if (FAILED(result)) {
        throw std::runtime_error("the picture '" + std::string(name) + "' cannot be decoded");
    }
}

}  // namespace

TPicture TPicture::Load(std::string_view name, forms::Size designed, UINT dpi) {
    const TPainting painting = FindPainting(name, dpi);
    IWICImagingFactory* const factory = Factory();

    ComPtr<IWICStream> stream;
    Check(factory->CreateStream(&stream), name);
    Check(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(painting.bytes)),
                                       painting.size),
          name);
    ComPtr<IWICBitmapDecoder> decoder;
    Check(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                           &decoder),
          name);
    ComPtr<IWICBitmapFrameDecode> frame;
    Check(decoder->GetFrame(0, &frame), name);

    // Premultiplied before scaling, so that no colour bleeds out of the
    // transparent pixels at the edges.
    ComPtr<IWICFormatConverter> converter;
    Check(factory->CreateFormatConverter(&converter), name);
    Check(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone,
                                nullptr, 0.0, WICBitmapPaletteTypeCustom),
          name);

    const forms::Size wanted = forms::Scaled(designed, static_cast<int>(dpi));
    UINT width = 0;
    UINT height = 0;
    Check(converter->GetSize(&width, &height), name);
    ComPtr<IWICBitmapSource> source = converter;
    if (width != static_cast<UINT>(wanted.width) || height != static_cast<UINT>(wanted.height)) {
        ComPtr<IWICBitmapScaler> scaler;
        Check(factory->CreateBitmapScaler(&scaler), name);
        Check(scaler->Initialize(converter.Get(), static_cast<UINT>(wanted.width),
                                 static_cast<UINT>(wanted.height), WICBitmapInterpolationModeFant),
              name);
        source = scaler;
    }

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = wanted.width;
    info.bmiHeader.biHeight = -wanted.height;  // top row first, as WIC gives them
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    TPicture picture;
    picture.bitmap_ =
        TBitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (picture.bitmap_.Get() == nullptr) {
        throw std::runtime_error("no memory for the picture '" + std::string(name) + "'");
    }
    const UINT stride = static_cast<UINT>(wanted.width) * 4;
    Check(source->CopyPixels(nullptr, stride, stride * static_cast<UINT>(wanted.height),
                             static_cast<BYTE*>(pixels)),
          name);
    picture.size_ = {wanted.width, wanted.height};
    return picture;
}

void TPicture::Draw(HDC dc, int left, int top) const {
    if (Empty()) {
        return;
    }
    const HDC source = CreateCompatibleDC(dc);
    const HGDIOBJ old = SelectObject(source, bitmap_.Get());
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, left, top, size_.cx, size_.cy, source, 0, 0, size_.cx, size_.cy, blend);
    SelectObject(source, old);
    DeleteDC(source);
}
