// Owns a GDI object (a font, a bitmap): deleted with its owner.
#pragma once

#include <windows.h>

#include <utility>

template <class Handle> class TGdiObject {
public:
    TGdiObject() = default;
    explicit TGdiObject(Handle handle) : handle_(handle) {}
    TGdiObject(TGdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    TGdiObject& operator=(TGdiObject&& other) noexcept {
        TGdiObject(std::move(other)).swap(*this);
        return *this;
    }
    ~TGdiObject() {
        if (handle_ != nullptr) {
            DeleteObject(handle_);
        }
    }

    Handle Get() const { return handle_; }
    void swap(TGdiObject& other) noexcept { std::swap(handle_, other.handle_); }

private:
    Handle handle_ = nullptr;
};

using TFont = TGdiObject<HFONT>;
using TBitmap = TGdiObject<HBITMAP>;
