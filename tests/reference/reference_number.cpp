// Written unlike the engine's parser on purpose, so that the two are unlikely
// to share a mistake: one state machine walks the whole text, with no early
// exit, and sums the digits in 128 bits; the range is judged once, at the end.
#include "reference_number.h"

namespace reference {
namespace {

__extension__ typedef unsigned __int128 Wide;
__extension__ typedef __int128 SignedWide;

enum class State {
    Blanks,   // only blanks so far
    Sign,     // after the sign
    Zero,     // a lone "0": a number, or the start of "0x"
    Decimal,  // decimal digits
    Prefix,   // after a hexadecimal prefix, before its first digit
    Hex,      // hexadecimal digits
    Broken,   // no number, whatever follows
};

// Far above what either form accepts: a longer text saturates here instead of
// wrapping, and still counts as too large.
constexpr Wide Saturated = Wide{1} << 40;

// 0..15 for a hexadecimal digit, -1 otherwise.
int DigitValue(char ch) {
    constexpr std::string_view Digits = "0123456789abcdefABCDEF";
    const std::size_t at = Digits.find(ch);
    if (at == std::string_view::npos) {
        return -1;
    }
    return static_cast<int>(at < 16 ? at : at - 6);
}

Wide Append(Wide value, unsigned base, int digit) {
    const Wide next = value * base + static_cast<Wide>(digit);
    return next < Saturated ? next : Saturated;
}

}  // namespace

std::optional<std::int32_t> ReferenceNumber(std::string_view text) {
    State state = State::Blanks;
    bool negative = false;
    Wide magnitude = 0;

    for (const char ch : text) {
        const int digit = DigitValue(ch);
        const bool decimalDigit = digit >= 0 && digit < 10;
        const bool hexDigit = digit >= 0;
        const bool hexLetter = ch == 'x' || ch == 'X';

        if (state == State::Blanks && ch == ' ') {
            continue;
        }
        if (state == State::Blanks && (ch == '+' || ch == '-')) {
            negative = ch == '-';
            state = State::Sign;
            continue;
        }
        switch (state) {
        case State::Blanks:
        case State::Sign:
            if (ch == '0') {
                state = State::Zero;
            } else if (decimalDigit) {
                state = State::Decimal;
                magnitude = Append(magnitude, 10, digit);
            } else if (ch == '$' || hexLetter) {
                state = State::Prefix;
            } else {
                state = State::Broken;
            }
            break;
        case State::Zero:
            if (decimalDigit) {
                state = State::Decimal;
                magnitude = Append(magnitude, 10, digit);
            } else {
                state = hexLetter ? State::Prefix : State::Broken;
            }
            break;
        case State::Decimal:
            if (decimalDigit) {
                magnitude = Append(magnitude, 10, digit);
            } else {
                state = State::Broken;
            }
            break;
        case State::Prefix:
        case State::Hex:
            if (hexDigit) {
                state = State::Hex;
                magnitude = Append(magnitude, 16, digit);
            } else {
                state = State::Broken;
            }
            break;
        case State::Broken:
            break;
        }
    }

    constexpr SignedWide TwoTo31 = SignedWide{1} << 31;
    constexpr SignedWide TwoTo32 = SignedWide{1} << 32;
    const auto value = static_cast<SignedWide>(magnitude);  // below 2^40, so exact

    if (state == State::Zero || state == State::Decimal) {
        const SignedWide signedValue = negative ? -value : value;
        if (signedValue < -TwoTo31 || signedValue >= TwoTo31) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(signedValue);
    }
    if (state == State::Hex) {
        if (value >= TwoTo32) {
            return std::nullopt;
        }
        // The 32 bits as they stand after the sign, then read as two's complement.
        const SignedWide bits = negative ? (TwoTo32 - value) % TwoTo32 : value;
        return static_cast<std::int32_t>(bits >= TwoTo31 ? bits - TwoTo32 : bits);
    }
    return std::nullopt;
}

std::string ReferenceMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid integer value";
}

}  // namespace reference
