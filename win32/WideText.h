// The platform-free texts are UTF-8; the Windows API speaks UTF-16.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Bytes that are not UTF-8 become U+FFFD.
std::wstring WideText(std::string_view utf8);

// Unpaired surrogates become U+FFFD.
std::string Utf8Text(std::wstring_view wide);

// The text of a window or control.
std::wstring WindowText(HWND window);
