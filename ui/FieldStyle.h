// The program's style: Fusion, with the fields' thin single-line border and
// none of the start-up work the program's windows never show.
#pragma once

#include <QProxyStyle>

class TFieldStyle : public QProxyStyle {
    Q_OBJECT

public:
    TFieldStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
