/*
 * Turns the typed texts of a drawn combination into numbers and counts their matches with a
 * generated one. ReadDrawn hands each text to ParseNumber, which skips blanks, takes a sign and
 * then follows a hexadecimal or a decimal path; both gather an unsigned value and apply the sign
 * last. Failures leave through Reject, whose message quotes the whole text.
 */
#include "engine/drawn.h"

#include <algorithm>

namespace engine {
namespace {

[[noreturn]] void Reject(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 32);
    message += '\'';
    message += text;
    message += "' is not a valid integer value";
    throw EConvertError(message);
}

int HexDigitValue(char ch) {
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    if (ch >= 'a' && ch <= 'f') {
        return ch - 'a' + 10;
    }
    if (ch >= 'A' && ch <= 'F') {
        return ch - 'A' + 10;
    }
    return -1;
}

// Length of a hexadecimal prefix at the start of digits, or 0 if there is none.
std::size_t HexPrefixLength(std::string_view digits) {
    if (digits.empty()) {
        return 0;
    }
    if (digits[0] == '$' || digits[0] == 'x' || digits[0] == 'X') {
        return 1;
    }
    if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        return 2;
    }
    return 0;
}

}  // namespace

bool DrawnComplete(const TDrawnTexts& texts) {
    // The match is exact: an empty text or " -" counts as filled in, and ParseNumber then rejects
    // it.
    return std::none_of(texts.begin(), texts.end(),
                        [](const std::string& text) { return text == Placeholder; });
}

std::int32_t ParseNumber(std::string_view text) {
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos) {
        Reject(text);
    }
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') {
        negative = text[pos] == '-';
        ++pos;
    }
    // After a lone sign pos equals the text's size, which substr accepts, giving an empty rest.
    std::string_view rest = text.substr(pos);

    if (const std::size_t prefix = HexPrefixLength(rest); prefix != 0) {
        const std::string_view digits = rest.substr(prefix);
        if (digits.empty()) {
            Reject(text);
        }
        std::uint32_t value = 0;
        for (const char ch : digits) {
            const int digit = HexDigitValue(ch);
            // The top four bits must be clear before the shift: $FFFFFFFF passes, a ninth F does
            // not, yet leading zeros may go on.
            if (digit < 0 || (value >> 28) != 0) {  // not a digit, or a 33rd bit
                Reject(text);
            }
            value = (value << 4) | static_cast<std::uint32_t>(digit);
        }
        if (negative) {
            value = 0u - value;
        }
        return static_cast<std::int32_t>(value);
    }

    if (rest.empty()) {
        Reject(text);
    }
    // Magnitude up to 2^31, the one that only a "-" can carry.
    constexpr std::uint32_t Limit = 0x8000'0000u;
    std::uint32_t magnitude = 0;
    for (const char ch : rest) {
        if (ch < '0' || ch > '9') {
            Reject(text);
        }
        const auto digit = static_cast<std::uint32_t>(ch - '0');
        // Tested before multiplying, so magnitude never passes Limit: after 214748364 an 8 is
        // accepted and a 9 is not.
        if (magnitude > (Limit - digit) / 10) {
            Reject(text);
        }
        magnitude = magnitude * 10 + digit;
    }
    if (!negative && magnitude == Limit) {
        Reject(text);
    }
    // Negated while unsigned, so that -2147483648 needs no signed overflow.
    return negative ? static_cast<std::int32_t>(0u - magnitude)
                    : static_cast<std::int32_t>(magnitude);
}

TCombination ReadDrawn(const TDrawnTexts& texts) {
    TCombination c{};
    for (int i = 0; i < CombinationSize; ++i) {
        c[i] = ParseNumber(texts[i]);
    }
    return c;
}

// Repeats count each time: one generated 7 against two drawn 7s gives 2.
int CountHits(const TCombination& generated, const TCombination& drawn) {
    int hits = 0;
    for (const std::int32_t g : generated) {
        for (const std::int32_t d : drawn) {
            hits += g == d ? 1 : 0;
        }
    }
    return hits;
}

}  // namespace engine
