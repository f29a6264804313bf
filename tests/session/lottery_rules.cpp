/*
 * Decides which texts stand for numbers, what they are worth and how often they match. ReadNumber
 * checks the form with a pattern, then passes the digits to Decimal or Hexadecimal, which refuse
 * what 32 bits cannot hold. ReadDrawn applies it in field order and stops at the first refusal,
 * keeping that text. ShownNumber is separate and stricter, accepting neither signs, blanks nor
 * leading zeros.
 */
#include "lottery_rules.h"

#include <QRegularExpression>

#include <cstdint>
#include <limits>

namespace rules {

namespace {

// Digits without their leading zeros; a lone "0" stays.
QString Significant(const QString& digits) {
    qsizetype first = 0;
    // Stopping one short keeps the last digit, so "007" gives "7" and "00" gives "0". Without
    // this, padding would count towards the callers' length limits.
    while (first + 1 < digits.size() && digits[first] == u'0') {
        ++first;
    }
    return digits.mid(first);
}

std::optional<qint32> Decimal(const QString& digits, bool negative) {
    const QString significant = Significant(digits);
    if (significant.size() > 10) {  // more than any 32-bit value has
        return std::nullopt;
    }
    // Ten digits always fit in 64 bits, so neither the conversion nor the negation overflows. The
    // range check can then accept "-2147483648" and refuse "2147483648".
    const qint64 magnitude = significant.toLongLong();
    const qint64 value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max()) {
        return std::nullopt;
    }
    return static_cast<qint32>(value);
}

std::optional<qint32> Hexadecimal(const QString& digits, bool negative) {
    const QString significant = Significant(digits);
    if (significant.size() > 8) {  // more than 32 bits
        return std::nullopt;
    }
    std::uint32_t bits = significant.toUInt(nullptr, 16);
    if (negative) {
        // Unsigned arithmetic keeps this defined for every pattern: "-$1" becomes FFFFFFFF and
        // reads as -1, while "-$FFFFFFFF" becomes 1.
        bits = 0U - bits;  // negation modulo 2^32
    }
    return static_cast<qint32>(bits);  // the 32 bits read as a signed value
}

}  // namespace

std::optional<qint32> ReadNumber(const QString& text) {
    // \A and \z: "$" would also match before a final line break.
    static const QRegularExpression form(
        QStringLiteral(R"(\A *([+-]?)(?:([0-9]+)|(?:0[xX]|[$xX])([0-9A-Fa-f]+))\z)"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const bool negative = match.captured(1) == u"-";
    // A group that took no part in the match starts at -1, which tells the two alternatives apart.
    if (match.capturedStart(2) >= 0) {
        return Decimal(match.captured(2), negative);
    }
    return Hexadecimal(match.captured(3), negative);
}

bool IsComplete(const Drawn& drawn) {
    for (const QString& text : drawn) {
        // The comparison is exact, so " -" counts as filled in and is refused only by ReadDrawn.
        if (text == Placeholder) {
            return false;
        }
    }
    return true;
}

Reading ReadDrawn(const Drawn& drawn) {
    Values values{};
    for (int i = 0; i < Numbers; ++i) {
        const std::optional<qint32> value = ReadNumber(drawn[i]);
        if (!value) {
            return Reading{std::nullopt, drawn[i]};
        }
        values[i] = *value;
    }
    return Reading{values, {}};
}

QString WithFullStop(const QString& message) {
    // A letter or digit gets a full stop; a final ".", "!" or ")" does not, as none lies above
    // ".".
    if (!message.isEmpty() && message.back().unicode() > u'.') {
        return message + u'.';
    }
    return message;
}

QString RefusalBoxText(const QString& text) {
    return WithFullStop(u'\'' + text + QStringLiteral("' is not a valid integer value"));
}

std::optional<int> ShownNumber(const QString& text) {
    static const QRegularExpression plain(QStringLiteral(R"(\A[1-9][0-9]?\z)"));
    if (!plain.match(text).hasMatch()) {
        return std::nullopt;
    }
    const int number = text.toInt();
    // The pattern lets through 1 to 99, so 55 and above are turned away here.
    if (number > Highest) {
        return std::nullopt;
    }
    return number;
}

int HitCount(const std::array<int, Numbers>& row, const Values& drawn) {
    int hits = 0;
    for (const int generated : row) {
        for (const qint32 typed : drawn) {
            // Repeats count each time: one 5 in the row against two typed 5s makes two hits.
            hits += generated == typed ? 1 : 0;
        }
    }
    return hits;
}

}  // namespace rules
