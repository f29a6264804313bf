/*
 * Lets ShowError open a real message box and checks what a ModalBoxAnswerer saw of it, then checks
 * that Qt's own texts come in Ukrainian by reading a line edit's context menu. The translations
 * are installed once, before the tests, and the outcome kept in translated_ lets the menu test
 * skip itself where they are missing.
 */
#include "modal_box_answerer.h"

#include "ui/ErrorDisplay.h"
#include "ui/QtTranslations.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <memory>
#include <stdexcept>

class ErrorDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { translated_ = InstallQtTranslations(); }

    void boxShowsTheMessage_data() {
        QTest::addColumn<QByteArray>("what");
        QTest::addColumn<QString>("text");

        QTest::newRow("conversion error") << QByteArray("'ab' is not a valid integer value")
                                          << "'ab' is not a valid integer value.";
        // what() is UTF-8: what the user typed comes back as typed.
        QTest::newRow("Cyrillic text typed") << QByteArray("'Жу' is not a valid integer value")
                                             << "'Жу' is not a valid integer value.";
        QTest::newRow("markup is shown as typed")
            << QByteArray("'<b>x</b>' is not a valid integer value")
            << "'<b>x</b>' is not a valid integer value.";
    }
    void boxShowsTheMessage() {
        QFETCH(QByteArray, what);
        QFETCH(QString, text);

        // Set up before the call: ShowError returns once the box is closed, so nothing after it
        // could answer the box.
        const ModalBoxAnswerer answerer;
        ShowError(nullptr, what.toStdString());

        QCOMPARE(answerer.seen().boxes, 1);
        QCOMPARE(answerer.seen().text, text);
        QCOMPARE(answerer.seen().title, QStringLiteral("Тиволан для Супер Лото ®"));
        QCOMPARE(answerer.seen().icon, QMessageBox::Critical);
        // Qt's Ukrainian for OK is OK too.
        QCOMPARE(answerer.seen().buttons, QStringList{QStringLiteral("OK")});
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY2(box == nullptr, "the box is closed once ShowError returns");
    }

    void qtSpeaksUkrainian() {
        if (!translated_) {
            QSKIP("Qt's Ukrainian translation is not installed here");
        }
        QLineEdit field;
        // The caller owns the menu that createStandardContextMenu returns, hence the unique_ptr.
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            texts << action->text();
        }
        // Anchored at the start only, since Qt may append a tab and the shortcut to the action's
        // text.
        QVERIFY2(!texts.filter(QRegularExpression(QStringLiteral("^Виділити все"))).isEmpty(),
                 qPrintable(texts.join(u'|')));
    }

private:
    bool translated_ = false;
};

QTEST_MAIN(ErrorDisplayTest)
#include "error_display_test.moc"
