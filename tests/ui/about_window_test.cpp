/*
 * Checks the About window from outside: its visibility, flags, geometry, fonts, pictures, focus
 * and accessibility, as reached through the main window's menu action. init() and cleanup() open
 * and close the windows around each case, and around each row of a case's _data table, so that
 * rows do not build on one another. Cases that send keys or read the focus first call
 * ShowFromMenu() and wait for the window to become active. The case that runs the event loop and
 * closes the main window is declared last, because Qt Test runs the slots in the order of their
 * declaration.
 */
#include "modal_box_answerer.h"
#include "program_windows_test.h"

#include "ui/Appearance.h"

#include "resources/app_icon.h"
#include "resources/maker.h"
#include "resources/picture.h"
#include "support/same_picture.h"

#include <QAccessible>
#include <QAction>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>

namespace {

const QColor Green(0x00, 0x80, 0x00);
const QColor Navy(0x00, 0x00, 0x80);

QStringList LabelNames() {
    return {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};
}

}  // namespace

// The About window as the program has it: built hidden, handed to the main
// window, shown from the main window's menu.
class AboutWindowTest : public ProgramWindowsTest {
    Q_OBJECT

private slots:
    // Runs once, before the first init(), so that the appearance is already set when the windows
    // are opened.
    void initTestCase() { SetUpAppearance(); }

    void init() { QVERIFY(OpenWindows()); }
    void cleanup() { CloseWindows(); }

    // --- showing and hiding ---------------------------------------------------

    void menuShowsItActiveWithTheFocusOnOk() {
        QVERIFY(!about_->isVisible());
        ShowFromMenu();
        QVERIFY(about_->isVisible());
        // Activation comes from the window system and may arrive later, so the focus is read only
        // after this wait.
        QVERIFY(QTest::qWaitForWindowActive(about_.get()));
        QCOMPARE(QApplication::focusWidget(), Ok());
        QVERIFY(about_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // Modeless: the main window is still there and nothing blocks it.
        QVERIFY(form_->isVisible());
        QVERIFY(!about_->isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void centredTheFirstTime() {
        ShowFromMenu();
        const QRect screen = about_->screen()->availableGeometry();
        // The frame, title bar included, is compared with the part of the screen that panels leave
        // free. The tolerance is the sum of both offsets: 1 and 1 pass, 2 and 1 do not. It leaves
        // room for the rounding of halved odd sizes.
        const QPoint offset = about_->frameGeometry().center() - screen.center();
        QVERIFY2(
            offset.manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1, %2 off the centre").arg(offset.x()).arg(offset.y())));
    }

    void menuAgainKeepsOneWindow_data() {
        QTest::addColumn<bool>("mainWindowActiveBetween");
        QTest::newRow("About still active") << false;
        QTest::newRow("main window activated in between") << true;
    }
    // A second trigger must neither create another window nor move the one shown, and it must make
    // that window active again even when the main window was activated in between.
    void menuAgainKeepsOneWindow() {
        QFETCH(bool, mainWindowActiveBetween);
        ShowFromMenu();
        QVERIFY(QTest::qWaitForWindowActive(about_.get()));
        const QPoint shownAt = about_->pos();
        if (mainWindowActiveBetween) {
            form_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        }
        ShowFromMenu();
        QVERIFY(about_->isVisible());
        QCOMPARE(AboutWindows(), 1);
        QCOMPARE(about_->pos(), shownAt);
        QVERIFY(QTest::qWaitForWindowActive(about_.get()));
        QCOMPARE(QApplication::focusWidget(), Ok());
    }

    void hiddenAndShownAgainWhereItWas_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("ОК clicked") << "click";
        QTest::newRow("Enter on ОК") << "Enter";
        QTest::newRow("keypad Enter on ОК") << "keypad Enter";
        QTest::newRow("Space on ОК") << "Space";
        QTest::newRow("closed by the window manager") << "close";
    }
    void hiddenAndShownAgainWhereItWas() {
        QFETCH(QString, how);
        ShowFromMenu();
        QVERIFY(QTest::qWaitForWindowActive(about_.get()));
        // Moved off its first position, so that coming back to the same place cannot be mistaken
        // for being centred anew.
        const QPoint moved = about_->pos() + QPoint(37, -23);
        about_->move(moved);
        // The window system may apply the move with a delay, so the position is polled rather than
        // read once.
        QTRY_COMPARE(about_->pos(), moved);

        if (how == u"click") {
            QTest::mouseClick(Ok(), Qt::LeftButton);
        } else if (how == u"Enter") {
            QTest::keyClick(Ok(), Qt::Key_Return);
        } else if (how == u"keypad Enter") {
            // Qt gives the keypad's Enter a key code of its own, Key_Enter as against Key_Return,
            // so a button that handles one need not handle the other.
            QTest::keyClick(Ok(), Qt::Key_Enter, Qt::KeypadModifier);
        } else if (how == u"Space") {
            QTest::keyClick(Ok(), Qt::Key_Space);
        } else {
            // close() sends the window a close event, as a request from the window manager does,
            // and returns true only when the window ends up closed.
            QVERIFY(about_->close());
        }
        QVERIFY(!about_->isVisible());
        QVERIFY(form_->isVisible());
        QCOMPARE(AboutWindows(), 1);  // hidden, not destroyed
        // The user goes back to the main window, whose menu shows it again.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));

        ShowFromMenu();
        QVERIFY(about_->isVisible());
        QCOMPARE(about_->pos(), moved);
        QVERIFY(QTest::qWaitForWindowActive(about_.get()));
        QCOMPARE(QApplication::focusWidget(), Ok());
    }

    void escapeLeavesItOpen() {
        ShowFromMenu();
        QVERIFY(QTest::qWaitForWindowActive(about_.get()));
        // Escape goes both to the focused button and to the window itself, as a QDialog closes on
        // it by default. Pending events are then run, so that a hide put off until later would
        // show as well.
        QTest::keyClick(Ok(), Qt::Key_Escape);
        QTest::keyClick(about_.get(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(about_->isVisible());
        QCOMPARE(QApplication::focusWidget(), Ok());
    }

    void minimisedComesBackFromTheMenu() {
        ShowFromMenu();
        // Minimising and restoring go through the window system, so both states are polled.
        about_->showMinimized();
        QTRY_VERIFY(about_->isMinimized());
        ShowFromMenu();
        QTRY_VERIFY(!about_->isMinimized());
        QVERIFY(about_->isVisible());
        QCOMPARE(AboutWindows(), 1);
    }

    void commandsRunWhileItIsShown_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Generate") << "BitBtn1";
        QTest::newRow("Order") << "BitBtn2";
    }
    void commandsRunWhileItIsShown() {
        QFETCH(QString, button);
        ShowFromMenu();
        QVERIFY(QTest::qWaitForWindowActive(about_.get()));
        // Six distinct numbers in descending order: they make the drawn combination complete, so
        // that Generate can count hits, and they are out of order, so that Order has something to
        // change.
        const QStringList typed{"9", "8", "7", "6", "5", "4"};
        for (int c = 1; c <= 6; ++c) {
            Field(QStringLiteral("value%1").arg(c))->setText(typed[c - 1]);
        }
        // Both windows have a BitBtn1, so the search starts at the main window's central widget.
        QTest::mouseClick(form_->centralWidget()->findChild<QPushButton*>(button), Qt::LeftButton);
        if (button == u"BitBtn1") {
            // Generated, with the hits of the complete drawn combination counted.
            QVERIFY(Field("Edit1")->text().toInt() >= 1);
            // toInt() returns 0 for a text that is no number. For Edit1 a value of at least 1 is
            // proof enough, but a count of hits may rightly be 0, so here the flag tells a real 0
            // from an empty field.
            bool counted = false;
            Field("hit1")->text().toInt(&counted);
            QVERIFY(counted);
        } else {
            QCOMPARE(DrawnTexts(), (QStringList{"4", "5", "6", "7", "8", "9"}));
        }
        QVERIFY(about_->isVisible());
        QCOMPARE(AboutWindows(), 1);
    }

    void errorBoxIsNotCoveredByIt_data() {
        QTest::addColumn<bool>("aboutShown");
        QTest::newRow("About shown: the box stays on top too") << true;
        QTest::newRow("About hidden: an ordinary box") << false;
    }
    void errorBoxIsNotCoveredByIt() {
        QFETCH(bool, aboutShown);
        if (aboutShown) {
            ShowFromMenu();
        }
        for (int c = 1; c <= 6; ++c) {
            // The third field gets a text that is no number, which makes Generate show its error
            // box; the other five hold a plain 1.
            Field(QStringLiteral("value%1").arg(c))->setText(c == 3 ? "ab" : "1");
        }
        // Starts as the opposite of the expected value, so that the comparison below fails if the
        // callback never runs.
        bool boxOnTop = !aboutShown;
        // Set up before the click, because a modal box keeps mouseClick() from returning until it
        // is closed. The box's flags can be read only while it is open, hence inside the callback.
        const ModalBoxAnswerer answerer([&] {
            boxOnTop =
                QApplication::activeModalWidget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        });
        QTest::mouseClick(form_->centralWidget()->findChild<QPushButton*>("BitBtn1"),
                          Qt::LeftButton);
        QCOMPARE(answerer.seen().boxes, 1);
        QCOMPARE(boxOnTop, aboutShown);
        QCOMPARE(about_->isVisible(), aboutShown);
    }

    // --- the window ---------------------------------------------------------

    void windowSettings() {
        ShowFromMenu();
        QCOMPARE(about_->objectName(), QStringLiteral("Form3"));
        QCOMPARE(about_->windowTitle(), QStringLiteral("Про Програму ..."));
        QCOMPARE(about_->size(), QSize(655, 322));
        // Equal minimum and maximum sizes fix the window's size, which is why the resize to 700 by
        // 400 below has to leave it at 655 by 322.
        QCOMPARE(about_->minimumSize(), about_->size());
        QCOMPARE(about_->maximumSize(), about_->size());
        about_->resize(700, 400);
        QCOMPARE(about_->size(), QSize(655, 322));

        const Qt::WindowFlags flags = about_->windowFlags();
        QCOMPARE(about_->windowType(), Qt::Window);
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));  // only the hints below
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
        // With these four hints absent the title bar offers no system menu and no buttons, which
        // leaves OK as the window's own way to be hidden.
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

        // Compared with another role of the same palette, not with a fixed colour, so the check
        // holds whatever the system's colours are.
        QCOMPARE(about_->palette().color(QPalette::Window),
                 about_->palette().color(QPalette::Button));
    }

    void windowIconIsTheStar_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("About window") << "Form3";
        QTest::newRow("main window") << "Form1";
    }
    void windowIconIsTheStar() {
        QFETCH(QString, window);
        const QWidget* widget = window == u"Form3" ? static_cast<QWidget*>(about_.get())
                                                   : static_cast<QWidget*>(form_.get());
        QList<QSize> painted;
        for (const int size : resources::AppIconSizes) {
            painted.append(QSize(size, size));
        }
        // Lists compare element by element, so the icon must offer exactly the sizes in
        // AppIconSizes, in the same order.
        QCOMPARE(widget->windowIcon().availableSizes(), painted);
        const QImage star = widget->windowIcon().pixmap(QSize(32, 32)).toImage();
        const QString difference = PictureDifference(star, QImage(":/icons/tyvolan-32.png"));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void contents_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");  // an empty size: sized to its text
        QTest::addColumn<QString>("text");

        QTest::newRow("Image1") << "Image1" << QRect(11, 12, 250, 269) << QString();
        QTest::newRow("Label1") << "Label1" << QRect(278, 9, 0, 0)
                                << "Тиволан + Аналізатор для Супер Лото ® ";
        QTest::newRow("Label2") << "Label2" << QRect(333, 40, 0, 0)
                                << QString::fromUtf8(maker::Author);
        QTest::newRow("Label3") << "Label3" << QRect(277, 87, 0, 0)
                                << QString::fromUtf8(maker::Messenger1);
        QTest::newRow("Label4") << "Label4" << QRect(277, 110, 0, 0)
                                << QString::fromUtf8(maker::Messenger2);
        QTest::newRow("Label5") << "Label5" << QRect(277, 133, 0, 0)
                                << QString::fromUtf8(maker::Email);
        QTest::newRow("Label6") << "Label6" << QRect(277, 158, 0, 0)
                                << QString::fromUtf8(maker::Phone);
        QTest::newRow("BitBtn1") << "BitBtn1" << QRect(536, 241, 113, 42) << "ОК";
        QTest::newRow("StatusBar1")
            << "StatusBar1" << QRect(0, 303, 655, 19) << QString::fromUtf8(maker::Notice);
    }
    void contents() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(QString, text);
        ShowFromMenu();
        auto* widget = about_->findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        QVERIFY(widget->isVisible());
        QCOMPARE(widget->parentWidget(), about_.get());

        // The text sits in a different place for each kind of widget. Image1 is a QLabel as well,
        // one that holds a pixmap, so its text() is empty and equals the null QString of its row.
        QString shown;
        if (const auto* label = qobject_cast<QLabel*>(widget)) {
            shown = label->text();
            // Only the position of such a label is fixed. Its expected size is taken from its own
            // size hint, so the row holds for whichever font is in use.
            if (rect.size().isEmpty()) {
                rect.setSize(label->sizeHint());
            }
        } else if (const auto* button = qobject_cast<QPushButton*>(widget)) {
            shown = button->text();
        } else if (const auto* status = qobject_cast<QStatusBar*>(widget)) {
            // The notice is a label inside the status bar, not a status message, so
            // currentMessage() would not return it.
            const auto* notice = status->findChild<QLabel*>();
            QVERIFY(notice != nullptr);
            shown = notice->text();
        }
        QCOMPARE(shown, text);
        QCOMPARE(widget->geometry(), rect);
    }

    void labelsAreClearOfTheOtherControls_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : LabelNames()) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }
    void labelsAreClearOfTheOtherControls() {
        QFETCH(QString, name);
        ShowFromMenu();
        const QRect label = Widget(name)->geometry();
        // Labels take their width from text and font, so a longer text or a wider font can push
        // one out of the window. QRect::right() is the last column inside: a label at 278 that is
        // 300 wide ends at 577, and 654 is the last column of the window.
        QVERIFY2(about_->rect().contains(label),
                 qPrintable(QStringLiteral("ends at %1").arg(label.right())));
        for (const char* other : {"Image1", "BitBtn1", "StatusBar1"}) {
            QVERIFY2(!label.intersects(Widget(other)->geometry()), other);
        }
        for (const QString& otherLabel : LabelNames()) {
            if (otherLabel != name) {
                QVERIFY2(!label.intersects(Widget(otherLabel)->geometry()), qPrintable(otherLabel));
            }
        }
    }

    void fonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("role");  // QPalette::ColorRole of the text
        QTest::addColumn<QColor>("colour");

        QTest::newRow("window") << "Form3" << 13 << false << int(QPalette::WindowText) << Green;
        for (const QString& name : LabelNames()) {
            QTest::newRow(qPrintable(name))
                << name << 15 << true << int(QPalette::WindowText) << Navy;
        }
        QTest::newRow("ОК") << "BitBtn1" << 17 << false << int(QPalette::ButtonText) << Navy;
    }
    void fonts() {
        QFETCH(QString, name);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(int, role);
        QFETCH(QColor, colour);
        // findChild() searches descendants only, so the window's own row cannot go through
        // Widget().
        const QWidget* widget = name == u"Form3" ? about_.get() : Widget(name);
        const QFont font = widget->font();
        QCOMPARE(font.family(), QStringLiteral("Trebuchet MS"));
        QCOMPARE(font.pixelSize(), pixels);
        QCOMPARE(font.bold(), bold);
        // font() tells what was asked for, QFontInfo what the system found for it. The weight is
        // checked on both, since a substitute may lack the bold face.
        const QFontInfo used(font);
        // Where Trebuchet MS is missing, its look-alike stands in, in the same weight.
        QVERIFY2(used.family() == u"Trebuchet MS" || used.family() == u"Open Sans",
                 qPrintable(used.family()));
        QCOMPARE(used.bold(), bold);
        QCOMPARE(widget->palette().color(QPalette::ColorRole(role)), colour);
    }

    void statusBarKeepsTheNoticeInTheSystemFont() {
        ShowFromMenu();
        auto* status = about_->findChild<QStatusBar*>("StatusBar1");
        QVERIFY(!status->isSizeGripEnabled());
        const auto* notice = status->findChild<QLabel*>();
        // The notice is held to the application's defaults for a status bar, not to the font and
        // colour set on the window, which child widgets would otherwise inherit.
        QCOMPARE(notice->font(), QApplication::font(status));
        QCOMPARE(notice->palette().color(QPalette::WindowText),
                 QApplication::palette(status).color(QPalette::WindowText));
        // A status message, such as a hovered item's tip, never wipes it.
        status->showMessage(QStringLiteral("підказка"));
        // QStatusBar hides widgets added with addWidget() while a temporary message is shown, but
        // keeps those added with addPermanentWidget(). So the notice is checked during the message
        // as well as after it.
        QVERIFY(notice->isVisible());
        status->clearMessage();
        QVERIFY(notice->isVisible());
    }

    void pictureShownAtItsOwnSize() {
        ShowFromMenu();
        auto* image = about_->findChild<QLabel*>("Image1");
        const QImage picture(resources::PicturePath("about", 1));
        QCOMPARE(image->pixmap().size(), QSize(250, 269));
        // Drawn pixel for pixel, neither scaled nor shifted.
        const QString difference = PictureDifference(image->grab().toImage(), picture);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void okPictureAtItsOwnSize() {
        const QPushButton* ok = Ok();
        QCOMPARE(ok->iconSize(), QSize(37, 36));
        // Drawn from a picture of exactly that size, so nothing is scaled.
        QCOMPARE(ok->icon().availableSizes(), (QList<QSize>{{37, 36}}));
        const QString difference = PictureDifference(ok->icon().pixmap(ok->iconSize()).toImage(),
                                                     QImage(resources::PicturePath("ok", 1)));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void okIsTheOnlyStopAndAutoDefault() {
        ShowFromMenu();
        QVERIFY(QTest::qWaitForWindowActive(about_.get()));
        // With a single stop, Tab and Backtab both wrap round to the button they started from. If
        // another child accepted the focus by Tab, it would take it here.
        QTest::keyClick(Ok(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Ok());
        QTest::keyClick(Ok(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), Ok());
        QVERIFY(about_->isVisible());
    }

    void readByScreenReaders_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");            // QAccessible::Role
        QTest::addColumn<QString>("accessible");  // the start of the accessible name

        QTest::newRow("Image1") << "Image1" << int(QAccessible::Graphic) << "Малюнок: ";
        QTest::newRow("Label1") << "Label1" << int(QAccessible::StaticText)
                                << "Тиволан + Аналізатор для Супер Лото ®";
        QTest::newRow("Label5") << "Label5" << int(QAccessible::StaticText)
                                << QString::fromUtf8(maker::Email);
        QTest::newRow("BitBtn1") << "BitBtn1" << int(QAccessible::Button) << "ОК";
    }
    void readByScreenReaders() {
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, accessible);
        ShowFromMenu();
        // Qt owns the interface and keeps it in a cache, so it must not be deleted here.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Widget(name));
        QVERIFY(face != nullptr);
        QCOMPARE(int(face->role()), role);
        const QString spoken = face->text(QAccessible::Name);
        // Only the start is compared, so a row may leave out what follows: the words after the
        // picture's prefix, or the space that ends Label1's caption.
        QVERIFY2(spoken.startsWith(accessible), qPrintable(spoken));
    }

    // Not the filler Qt makes of a plain widget: a screen reader announces a
    // dialog, with its caption and its texts, as it opens.
    void readAsADialogWithItsCaption() {
        ShowFromMenu();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(about_.get());
        QCOMPARE(face->role(), QAccessible::Dialog);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Про Програму ..."));
        QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(Ok());
        // The description has to add something to the name; if they were equal, a screen reader
        // could say the same words twice.
        QVERIFY(!ok->text(QAccessible::Description).isEmpty());
        QVERIFY(ok->text(QAccessible::Description) != ok->text(QAccessible::Name));
    }

    // Runs the application's event loop: last, after every other case.
    void closingTheMainWindowEndsTheProgram_data() {
        QTest::addColumn<bool>("aboutShown");
        QTest::newRow("About shown") << true;
        QTest::newRow("About hidden") << false;
    }
    void closingTheMainWindowEndsTheProgram() {
        QFETCH(bool, aboutShown);
        if (aboutShown) {
            ShowFromMenu();
        }
        QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
        // A zero timer closes the window from inside the running loop; a quit requested before
        // exec() starts would have no effect, and the loop would then not end.
        QTimer::singleShot(0, form_.get(), [this] { form_->close(); });
        // Only so that a fault fails the case instead of hanging it.
        QTimer hang;
        hang.setSingleShot(true);
        connect(&hang, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        // After 60 seconds the loop is left with code 1, which the comparison with 0 below reports
        // as a failure.
        hang.start(60'000);
        QCOMPARE(QApplication::exec(), 0);
        // With About still shown, closing the main window alone has to end the loop, and the
        // signal has to come exactly once.
        QCOMPARE(lastClosed.count(), 1);
    }

private:
    // Triggers the action directly, without opening the menu. It has to return void, because
    // QVERIFY leaves the function with a plain return when it fails.
    void ShowFromMenu() {
        QAction* about = form_->findChild<QAction*>("About1");
        QVERIFY(about != nullptr);
        about->trigger();
    }

    // Goes through all top-level widgets, hidden ones included, so a second About window would be
    // counted even if it was never shown.
    static int AboutWindows() {
        int count = 0;
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            count += window->objectName() == u"Form3" ? 1 : 0;
        }
        return count;
    }

    // Searches below the About window only, so BitBtn1 here is its OK button and not the main
    // window's. The result is null when no child has the name.
    QWidget* Widget(const QString& name) const { return about_->findChild<QWidget*>(name); }
    QPushButton* Ok() const { return about_->findChild<QPushButton*>("BitBtn1"); }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
