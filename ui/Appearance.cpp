#include "ui/Appearance.h"

#include "ui/FieldStyle.h"

#include "resources/app_icon.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

void SetUpAppearance() {
    // The star, once for every window of the program and its error boxes.
    QApplication::setWindowIcon(resources::AppIcon());

    // The windows place every control at a fixed pixel position, so they need a
    // style whose frames and margins are known. Windows keeps its native style,
    // whose look the layout was made for.
#ifndef Q_OS_WIN
    QApplication::setStyle(new TFieldStyle);
#endif

    // Used only where these families are missing: the first one installed wins.
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    // A narrow face, so that the hyphen rulers over the grid end where the grid does.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans Narrow"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // A humanist sans with Cyrillic, for the About window's texts.
    QFont::insertSubstitutions(QStringLiteral("Trebuchet MS"),
                               {QStringLiteral("Open Sans"), QStringLiteral("DejaVu Sans")});
}
