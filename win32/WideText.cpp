/*
 * Converts between the UTF-8 of the program's texts and the UTF-16 of the Windows API, asking each
 * time for the length first and then filling a string of that size.
 */
#include "win32/WideText.h"

#include <limits>
#include <stdexcept>

namespace {

// The API takes its lengths as int: a larger size would arrive negative or cut off, and -1 would
// mean text up to a terminating null.
int Length(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        throw std::length_error("text too long for the Windows API");
    }
    return static_cast<int>(size);
}

}  // namespace

std::wstring WideText(std::string_view utf8) {
    // A length of 0 is an error to MultiByteToWideChar, so empty text never reaches it.
    if (utf8.empty()) {
        return {};
    }
    const int length = Length(utf8.size());
    const int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, text.data(), wide);
    return text;
}

std::string Utf8Text(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int length = Length(wide.size());
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, text.data(), bytes, nullptr, nullptr);
    return text;
}

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    if (length <= 0) {
        return {};
    }
    // One place more for the null that GetWindowTextW writes; the resize below drops it.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}
