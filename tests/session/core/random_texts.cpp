/*
 * Turns a seeded SessionRandom into text for a session's fields: single characters, long texts
 * built from them, and varied spellings of a given number. RandomLongText repeats RandomCharacter,
 * while RandomDrawnText rolls once against its own bands. All of them advance the same generator,
 * so adding, dropping or reordering a draw changes everything a given seed yields afterwards.
 */
#include "random_texts.h"

#include "lottery_rules.h"

#include <array>
#include <string_view>

namespace {

constexpr std::u16string_view Digits = u"0123456789";
constexpr std::u16string_view HexLetters = u"abcdefABCDEF";
// x and X are missing here because RandomCharacter gives each a band of its own.
constexpr std::u16string_view OtherLatin = u"ghijklmnopqrstuvwyzGHIJKLMNOPQRSTUVWYZ";
constexpr std::u16string_view Cyrillic =
    u"абвгґдеєжзиіїйклмнопрстуфхцчшщьюяАБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ";

// Drawn texts that are no number, none longer than a drawn field takes.
constexpr std::array<std::u16string_view, 16> Refused = {u"",   u" -", u"--", u"0x", u"x",  u"$",
                                                         u"+",  u" ",  u"ab", u"Жу", u"1 ", u"7-",
                                                         u"$G", u"xg", u"-$", u"+-"};

}  // namespace

char16_t RandomCharacter(SessionRandom& random) {
    // The bounds below are cumulative, so a band's width is its percentage: a roll of 60 lies in
    // 55 to 62 and gives a blank, and Cyrillic keeps the last ten.
    const int roll = random.Below(100);
    if (roll < 40) {
        return random.From(Digits);
    }
    if (roll < 50) {
        return u'-';
    }
    if (roll < 55) {
        return u'+';
    }
    if (roll < 63) {
        return u' ';
    }
    if (roll < 68) {
        return u'$';
    }
    if (roll < 73) {
        return u'x';
    }
    if (roll < 76) {
        return u'X';
    }
    if (roll < 84) {
        return random.From(HexLetters);
    }
    if (roll < 90) {
        return random.From(OtherLatin);
    }
    return random.From(Cyrillic);
}

std::u16string RandomLongText(SessionRandom& random) {
    std::u16string text;
    const int length = 20 + random.Below(2000);
    text.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        text += RandomCharacter(random);
    }
    return text;
}

std::u16string RandomDrawnText(SessionRandom& random, int number) {
    // One roll serves every band, and a number too large for a band falls through. For 7, rolls 14
    // to 33 add a leading character and 34 to 43 give hexadecimal; for 12, all of 14 to 43 give
    // hexadecimal; for 20, they give plain decimal.
    const int roll = random.Below(100);
    if (roll < 6) {
        return std::u16string(rules::Placeholder);
    }
    if (roll < 14) {
        return std::u16string(Refused[static_cast<std::size_t>(random.Below(int(Refused.size())))]);
    }
    // Other ways of writing a number, where it fits in two characters.
    if (number < 10 && roll < 34) {
        constexpr std::array<char16_t, 4> before = {u'0', u'+', u' ', u'-'};
        return before[static_cast<std::size_t>(random.Below(4))] + rules::Decimal(number);
    }
    if (number < 16 && roll < 44) {
        const char16_t prefix = random.From(u"$xX");
        constexpr std::u16string_view lower = u"0123456789abcdef";
        constexpr std::u16string_view upper = u"0123456789ABCDEF";
        // The number itself is the index, so it must not be negative; 11 gives "b" or "B".
        const char16_t digit =
            (random.Chance(50) ? upper : lower)[static_cast<std::size_t>(number)];
        return std::u16string{prefix, digit};
    }
    return rules::Decimal(number);
}
