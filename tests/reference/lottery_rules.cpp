/*
 * Judges typed and generated numbers held as UTF-16 text, handing typed ones to the reference
 * parser as UTF-8. ReadDrawn refuses a placeholder like any other text that is no number, so
 * whether all fields are filled is a separate question for IsComplete.
 */
#include "lottery_rules.h"

#include "reference_number.h"
#include "unicode_text.h"

namespace rules {

std::optional<std::int32_t> ReadNumber(std::u16string_view text) {
    // Any character beyond ASCII becomes bytes above 0x7F, which no number holds.
    return reference::ReferenceNumber(Utf8(text));
}

bool IsComplete(const Drawn& drawn) {
    for (const std::u16string& text : drawn) {
        if (text == Placeholder) {
            return false;
        }
    }
    return true;
}

Reading ReadDrawn(const Drawn& drawn) {
    Values values{};
    for (int i = 0; i < Numbers; ++i) {
        const std::optional<std::int32_t> value = ReadNumber(drawn[i]);
        if (!value) {
            // The first refusal ends the reading; later fields are not looked at.
            return Reading{std::nullopt, drawn[i]};
        }
        values[i] = *value;
    }
    return Reading{values, {}};
}

std::u16string WithFullStop(std::u16string_view message) {
    std::u16string shown(message);
    // "a" and "?" gain a full stop; "." and "!", whose codes are not above it, do not.
    if (!message.empty() && message.back() > u'.') {
        shown += u'.';
    }
    return shown;
}

std::u16string RefusalBoxText(std::u16string_view text) {
    return WithFullStop(Utf16(reference::ReferenceMessage(Utf8(text))));
}

std::optional<int> ShownNumber(std::u16string_view text) {
    const auto digit = [](char16_t ch) { return ch >= u'0' && ch <= u'9'; };
    // Refuses "0", "07" and signs; two digits at most also keep the sum small.
    if (text.empty() || text.size() > 2 || text[0] == u'0' || !digit(text[0]) ||
        (text.size() == 2 && !digit(text[1]))) {
        return std::nullopt;
    }
    int number = 0;
    for (const char16_t ch : text) {
        number = number * 10 + (ch - u'0');
    }
    if (number > Highest) {
        return std::nullopt;
    }
    return number;
}

int HitCount(const Row& row, const Values& drawn) {
    int hits = 0;
    for (const int generated : row) {
        for (const std::int32_t typed : drawn) {
            // Duplicates count each time: one 7 against two drawn gives 2.
            hits += generated == typed ? 1 : 0;
        }
    }
    return hits;
}

std::u16string Decimal(long number) {
    const std::string digits = std::to_string(number);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace rules
