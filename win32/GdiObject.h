// Owns a GDI object (a font, a bitmap) or an icon: destroyed with its owner.
#pragma once

#include <windows.h>

#include <utility>

template <class Handle, BOOL(WINAPI* Destroy)(Handle)> class TOwnedHandle {
public:
    TOwnedHandle() = default;
    explicit TOwnedHandle(Handle handle) : handle_(handle) {}
    TOwnedHandle(TOwnedHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    // Destroys what it held: only once nothing uses it any more.
    TOwnedHandle& operator=(TOwnedHandle&& other) noexcept {
        TOwnedHandle(std::move(other)).swap(*this);
        return *this;
    }
    ~TOwnedHandle() {
        if (handle_ != nullptr) {
            Destroy(handle_);
        }
    }

    Handle Get() const { return handle_; }
    void swap(TOwnedHandle& other) noexcept { std::swap(handle_, other.handle_); }

private:
    Handle handle_ = nullptr;
};

// DeleteObject takes any GDI object.
template <class Handle> BOOL WINAPI DeleteGdiObject(Handle handle) {
    return DeleteObject(handle);
}

using TFont = TOwnedHandle<HFONT, &DeleteGdiObject<HFONT>>;
using TBitmap = TOwnedHandle<HBITMAP, &DeleteGdiObject<HBITMAP>>;
using TIcon = TOwnedHandle<HICON, &DestroyIcon>;
