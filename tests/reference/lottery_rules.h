// The rules the windows must follow, written again for the sessions' own
// judgement: they check the program and so must not ask the program. In the
// UTF-16 that both windowing systems keep their texts in.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rules {

inline constexpr int Numbers = 6;  // per combination
inline constexpr int Highest = 54;

using Drawn = std::array<std::u16string, Numbers>;
using Values = std::array<std::int32_t, Numbers>;
using Row = std::array<int, Numbers>;

// The text of an empty drawn field.
inline constexpr std::u16string_view Placeholder = u"-";

// What a typed text stands for: blanks, a sign, then decimal digits or a
// hexadecimal prefix ("$", "x", "X", "0x", "0X") and digits; nothing when the
// program must refuse it.
std::optional<std::int32_t> ReadNumber(std::u16string_view text);

// Complete once no drawn text is exactly the placeholder.
bool IsComplete(const Drawn& drawn);

// The drawn numbers, or the first text (in field order) that is no number.
struct Reading {
    std::optional<Values> values;
    std::u16string refused;
};
Reading ReadDrawn(const Drawn& drawn);

// The error box's text when text is no number, with its full stop.
std::u16string RefusalBoxText(std::u16string_view text);

// A message as the box shows it: a full stop is added after any last
// character whose code lies above that of ".".
std::u16string WithFullStop(std::u16string_view message);

// A generated number as it must be shown: plain decimal from 1 to 54.
std::optional<int> ShownNumber(std::u16string_view text);

// How many (row position, drawn position) pairs hold the same number.
int HitCount(const Row& row, const Values& drawn);

// A whole number as the windows write it: plain decimal.
std::u16string Decimal(long number);

}  // namespace rules
