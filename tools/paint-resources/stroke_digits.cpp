/*
 * Builds a number's centre lines digit by digit: each decimal digit is looked up as a path in its
 * own box with the origin at the top left, then moved right to its place. The result has no width
 * of its own until a pen strokes it.
 */
#include "stroke_digits.h"

#include <QString>
#include <QTransform>

namespace painter {

namespace {

constexpr qreal DigitWidth = 6;
constexpr qreal DigitAdvance = DigitWidth + 2.5;

QPainterPath Six() {
    QPainterPath six;
    six.moveTo(5.0, 1.0);
    six.cubicTo(3.0, -0.8, 0.2, 0.4, 0.2, 5.6);
    six.addEllipse(QRectF(0.2, 4.0, 5.6, 6.0));
    return six;
}

QPainterPath Digit(int digit) {
    QPainterPath path;
    switch (digit) {
    case 0:
        path.addEllipse(QRectF(0, 0, DigitWidth, 10));
        break;
    case 1:
        path.moveTo(1.2, 2.4);
        path.lineTo(3.8, 0);
        path.lineTo(3.8, 10);
        break;
    case 2:
        path.moveTo(0.4, 2.6);
        // The control points at -0.8 lie above the box, but the curve itself does not: halfway
        // along, its y is about 0.07.
        path.cubicTo(0.8, -0.8, 5.8, -0.8, 5.6, 2.8);
        path.cubicTo(5.4, 5.2, 0.6, 7.2, 0.2, 10);
        path.lineTo(5.9, 10);
        break;
    case 3:
        path.moveTo(0.4, 1.6);
        path.cubicTo(1.8, -0.6, 5.8, -0.2, 5.4, 2.6);
        path.cubicTo(5.2, 4.4, 3.6, 4.7, 2.4, 4.7);
        path.cubicTo(6.4, 4.7, 6.4, 10.2, 3.0, 10.0);
        path.cubicTo(1.6, 10.0, 0.6, 9.4, 0.2, 8.4);
        break;
    case 4:
        path.moveTo(4.4, 10);
        path.lineTo(4.4, 0);
        // One unbroken line: up the stem, down the slant, then across the stem at 7.
        path.lineTo(0, 7);
        path.lineTo(6, 7);
        break;
    case 5:
        path.moveTo(5.6, 0);
        path.lineTo(1.0, 0);
        path.lineTo(0.6, 4.6);
        path.cubicTo(2.4, 3.2, 6.0, 3.6, 5.8, 7.0);
        path.cubicTo(5.6, 10.6, 1.2, 10.6, 0.2, 8.6);
        break;
    case 6:
        path = Six();
        break;
    case 7:
        path.moveTo(0, 0);
        path.lineTo(6, 0);
        path.lineTo(2.2, 10);
        break;
    case 8:
        path.addEllipse(QRectF(0.6, 0, 4.8, 4.6));
        path.addEllipse(QRectF(0, 4.6, 6, 5.4));
        break;
    case 9:
        // A nine is the six turned by half a circle within its box: (x, y) goes to (6 - x, 10 -
        // y), so the start at (5, 1) lands on (1, 9).
        path = QTransform(-1, 0, 0, -1, DigitWidth, 10).map(Six());
        break;
    default:
        break;
    }
    return path;
}

}  // namespace

QPainterPath NumberStrokes(int number) {
    QPainterPath strokes;
    const QString digits = QString::number(number);
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const int digit = digits[i].digitValue();
        // Digits start 8.5 units apart, the third at 17. A minus sign has the digit value -1 and
        // adds no strokes, but still takes a place.
        strokes.addPath(QTransform::fromTranslate(i * DigitAdvance, 0).map(Digit(digit)));
    }
    return strokes;
}

}  // namespace painter
