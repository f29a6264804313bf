// The rules the window must follow, written again for the session's own
// judgement: it checks the program and so must not ask the program.
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace rules {

inline constexpr int Numbers = 6;  // per combination
inline constexpr int Highest = 54;

using Drawn = std::array<QString, Numbers>;
using Values = std::array<qint32, Numbers>;

// The text of an empty drawn field.
inline const QString Placeholder = QStringLiteral("-");

// What a typed text stands for: blanks, a sign, then decimal digits or a
// hexadecimal prefix ("$", "x", "X", "0x", "0X") and digits; nothing when the
// program must refuse it.
std::optional<qint32> ReadNumber(const QString& text);

// Complete once no drawn text is exactly the placeholder.
bool IsComplete(const Drawn& drawn);

// The drawn numbers, or the first text (in field order) that is no number.
struct Reading {
    std::optional<Values> values;
    QString refused;
};
Reading ReadDrawn(const Drawn& drawn);

// The error box's text when text is no number, with its full stop.
QString RefusalBoxText(const QString& text);

// A message as the box shows it: a full stop is added after any last
// character whose code lies above that of ".".
QString WithFullStop(const QString& message);

// A generated number as it must be shown: plain decimal from 1 to 54.
std::optional<int> ShownNumber(const QString& text);

// How many (row position, drawn position) pairs hold the same number.
int HitCount(const std::array<int, Numbers>& row, const Values& drawn);

}  // namespace rules
