#include "ui/FieldStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

TFieldStyle::TFieldStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void TFieldStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    if (element != PE_PanelLineEdit && element != PE_FrameLineEdit) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // A flat field: the base colour inside one straight line, which takes the
    // highlight colour while the field has the keyboard focus. Square corners
    // and no shading, so 76 fields paint quickly.
    const QPalette& palette = option->palette;
    const QRect outline = option->rect.adjusted(0, 0, -1, -1);
    if (element == PE_PanelLineEdit) {
        painter->fillRect(option->rect, palette.brush(QPalette::Base));
    }
    const bool focused = option->state & State_HasFocus;
    painter->setPen(focused ? palette.color(QPalette::Highlight) : palette.color(QPalette::Dark));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(outline);
}

QIcon TFieldStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                const QWidget* widget) const {
    // A menu bar asks for its overflow arrows when it is built, and reading
    // them loads every image plugin. The one-item menu bar of a fixed-size
    // window never overflows, so it gets no arrows.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
        standardIcon == SP_ToolBarVerticalExtensionButton) {
        return {};
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
