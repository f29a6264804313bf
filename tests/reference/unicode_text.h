// Between the UTF-16 that both windowing systems keep their texts in and the
// UTF-8 of messages and of the board's texts.
#pragma once

#include <string>
#include <string_view>

// A lone surrogate becomes U+FFFD; so does a malformed byte sequence.
std::string Utf8(std::u16string_view text);
std::u16string Utf16(std::string_view text);
