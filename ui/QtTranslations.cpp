/*
 * Loads a qtbase catalogue from Qt's translations directory, then registers it.
 */
#include "ui/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool InstallQtTranslations() {
    // The application owns it, since installTranslator takes no ownership.
    auto* translator = new QTranslator(QCoreApplication::instance());
    // A name like qtbase_uk_UA falls back to qtbase_uk.
    if (!translator->load(QLocale(QLocale::Ukrainian, QLocale::Ukraine), QStringLiteral("qtbase"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
