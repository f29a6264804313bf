/*
 * Makes random texts from a source the caller passes in; every call draws from it, so the order of
 * calls shapes what comes out. Long texts are built one character at a time from a weighted mix.
 * Drawn texts start from a given number and may replace it, respell it or leave it in plain
 * decimal.
 */
#include "random_texts.h"

#include "lottery_rules.h"

#include <array>

namespace {

const QString Digits = QStringLiteral("0123456789");
const QString HexLetters = QStringLiteral("abcdefABCDEF");
// Without x and X, which RandomCharacter draws in branches of their own.
const QString OtherLatin = QStringLiteral("ghijklmnopqrstuvwyzGHIJKLMNOPQRSTUVWYZ");
const QString Cyrillic =
    QStringLiteral("абвгґдеєжзиіїйклмнопрстуфхцчшщьюяАБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ");

// Drawn texts that are no number, none longer than a drawn field takes.
const std::array<QString, 16> Refused = {"",   " -", "--", "0x", "x",  "$",  "+",  " ",
                                         "ab", "Жу", "1 ", "7-", "$G", "xg", "-$", "+-"};

}  // namespace

// The limits are cumulative, so a branch's share is its limit minus the one before: a space gets
// 63 - 55 = 8 in 100. Moving one limit also changes the share of the next branch.
QChar RandomCharacter(SessionRandom& random) {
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

QString RandomLongText(SessionRandom& random) {
    QString text;
    const int length = 20 + random.Below(2000);
    text.reserve(length);
    for (int i = 0; i < length; ++i) {
        text += RandomCharacter(random);
    }
    return text;
}

// One roll serves all the tests, so a number too large for one branch falls to the next: at roll
// 20, 7 gets a leading character as in "07", 12 turns into hex as in "$c", and 40 stays "40".
QString RandomDrawnText(SessionRandom& random, int number) {
    const int roll = random.Below(100);
    if (roll < 6) {
        return rules::Placeholder;
    }
    if (roll < 14) {
        return Refused[static_cast<std::size_t>(random.Below(int(Refused.size())))];
    }
    // Other ways of writing a number, where it fits in two characters.
    if (number < 10 && roll < 34) {
        const std::array<QString, 4> before = {"0", "+", " ", "-"};
        return before[static_cast<std::size_t>(random.Below(4))] + QString::number(number);
    }
    // Below 16 a single hex digit is enough, so the prefix still fits; 16 would take three
    // characters, "$10".
    if (number < 16 && roll < 44) {
        const QString prefix = random.From(QStringLiteral("$xX"));
        const QString digit = QString::number(number, 16);
        return prefix + (random.Chance(50) ? digit.toUpper() : digit);
    }
    return QString::number(number);
}
