// The combination the lottery drew, as typed: completeness, conversion, hits.
#pragma once

#include "engine/combination.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// The text of a field that holds nothing yet.
inline constexpr std::string_view Placeholder = "-";

using TDrawnTexts = std::array<std::string, CombinationSize>;  // index 0 is value1

// A text that is not a number. what() is "'<text>' is not a valid integer value".
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True when no text is exactly Placeholder.
bool DrawnComplete(const TDrawnTexts& texts);

// Leading blanks (code 32 only), an optional "+" or "-", then either decimal
// digits or one of the prefixes "$", "x", "X", "0x", "0X" and hexadecimal digits,
// up to the end. Decimal must fit a signed 32-bit value; hexadecimal is read as
// unsigned 32 bits, taken as signed, and negated modulo 2^32 after a "-".
// Throws EConvertError for anything else.
std::int32_t ParseNumber(std::string_view text);

// ParseNumber of texts 1 to 6 in order; the first failure propagates.
TCombination ReadDrawn(const TDrawnTexts& texts);

// How many of the 36 position pairs (generated i, drawn j) hold equal values.
int CountHits(const TCombination& generated, const TCombination& drawn);

}  // namespace engine
