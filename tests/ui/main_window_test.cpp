/*
 * Drives the main window with keys, clicks and direct command calls, and reads the outcome from
 * its fields, its board, the accessibility interfaces and the error box. The windows are opened
 * before every test row and closed after it, so a row begins with the start texts and the focus in
 * value1. Widgets are found by object name, and lists of field texts are compared in the one order
 * that FieldNames gives. Where a click may raise an error box, a ModalBoxAnswerer has to exist
 * before the click, which does not return while the box is open.
 */
#include "modal_box_answerer.h"
#include "program_windows_test.h"

#include "ui/Appearance.h"

#include "forms/announcement.h"

#include <QAccessible>
#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtTest>

#include <algorithm>
#include <set>

namespace {

// Shared by the window and its error box, which have to carry the same title.
const QString Title = QStringLiteral("Тиволан для Супер Лото ®");

// Numbers the grid row by row, six to a row: row 3, column 2 is (3 - 1) * 6 + 2 = 14, so Edit14.
// The last, row 10, column 6, is Edit60.
QString EditName(int row, int column) {  // both from 1
    return QStringLiteral("Edit%1").arg((row - 1) * 6 + column);
}

// Gives 76 names: for each row its six grid fields and then its hit field, and the six drawn
// fields at the end. Lists of texts are compared position by position, so tests depend on this
// order staying the same between two calls.
QStringList FieldNames() {
    QStringList names;
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 6; ++c) {
            names << EditName(r, c);
        }
        names << QStringLiteral("hit%1").arg(r);
    }
    for (int c = 1; c <= 6; ++c) {
        names << QStringLiteral("value%1").arg(c);
    }
    return names;
}

// Where QLineEdit draws its text: the style's contents rectangle less the text
// margins and the fixed inner margins of QLineEdit (2 across, 1 down).
QRect TextRect(const QLineEdit& field) {
    // The style computes the contents rectangle from this option, so it has to be filled as a
    // QLineEdit fills its own: with the frame width, no middle line and the sunken state.
    // Otherwise the measured room would not be the room the text really gets.
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.rect = field.rect();
    option.lineWidth =
        field.hasFrame() ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents =
        field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
    return contents.marginsRemoved(field.textMargins()).adjusted(2, 1, -2, -1);
}

}  // namespace

// A slot with a _data twin runs once for each row the twin adds, each time between init and
// cleanup. A row may therefore leave typed text or an open About window behind.
class MainWindowTest : public ProgramWindowsTest {
    Q_OBJECT

private slots:
    // Runs once, before init opens the first window, so that the windows are built with the
    // appearance already set.
    void initTestCase() { SetUpAppearance(); }

    void init() { QVERIFY(OpenWindows()); }
    void cleanup() { CloseWindows(); }

    // --- start-up -----------------------------------------------------------

    void startTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        for (const QString& name : FieldNames()) {
            // mid(4) cuts off "Edit", and a remainder of 1 marks the first column: Edit1, Edit7
            // and so on to Edit55. These start with a space before the dash, while Edit14, with
            // remainder 2, starts with the dash alone.
            const bool firstColumn = name.startsWith(u"Edit") && name.mid(4).toInt() % 6 == 1;
            QTest::newRow(qPrintable(name)) << name << (firstColumn ? " -" : "-");
        }
    }
    void startTexts() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QLineEdit* field = Field(name);
        QVERIFY(field != nullptr);
        QCOMPARE(field->text(), text);
        QVERIFY(!field->isReadOnly());
    }

    void startsWithTheCaretInValue1() {
        QCOMPARE(QApplication::focusWidget(), Field("value1"));
        QCOMPARE(Field("value1")->selectedText(), QStringLiteral("-"));
        // The dash is selected, so the first key replaces it: the field shows 7, not -7 or 7-.
        QTest::keyClicks(QApplication::focusWidget(), "7");
        QCOMPARE(Field("value1")->text(), QStringLiteral("7"));
    }

    // --- the window ---------------------------------------------------------

    void windowIsFixed() {
        QCOMPARE(form_->objectName(), QStringLiteral("Form1"));
        QCOMPARE(form_->windowTitle(), Title);
        QCOMPARE(form_->minimumSize(), form_->maximumSize());
        QCOMPARE(form_->size(), form_->minimumSize());
        QVERIFY(!form_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(form_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(form_->windowFlags().testFlag(Qt::WindowCloseButtonHint));

        const QMenuBar* menu = form_->menuBar();
        QCOMPARE(menu->objectName(), QStringLiteral("MainMenu1"));
        // The menu bar's height depends on style and font, so it is measured and the rest reckoned
        // from it. The 621 below it are the 602 of the central widget and the 19 of the status
        // bar.
        const int menuHeight = menu->height();
        QVERIFY(menuHeight > 0);
        QCOMPARE(form_->size(), QSize(520, menuHeight + 621));
        QCOMPARE(form_->centralWidget()->geometry(), QRect(0, menuHeight, 520, 602));

        const QStatusBar* status = form_->statusBar();
        QCOMPARE(status->objectName(), QStringLiteral("StatusBar1"));
        QCOMPARE(status->geometry(), QRect(0, menuHeight + 602, 520, 19));
        QVERIFY(!status->isSizeGripEnabled());
        const auto* notice = status->findChild<QLabel*>();
        QVERIFY(notice != nullptr);
        // The status bar also holds the hidden notification with labels of its own. Asking for a
        // visible label with text makes the test fail if the lookup above picked one of those.
        QVERIFY(notice->isVisible());
        QVERIFY(!notice->text().isEmpty());

        // Background in the colour of a button's face.
        QCOMPARE(form_->palette().color(QPalette::Window),
                 form_->palette().color(QPalette::Button));
    }

    void centredOnFirstShowThenLeftWhereItWas() {
        const QRect screen = form_->screen()->availableGeometry();
        // Takes the frame, title bar included, against the screen area that desktop panels leave
        // free. Halving odd sizes can put either axis a pixel off, so an offset of 1, 1 passes,
        // while 2, 1 does not.
        const QPoint offset = form_->frameGeometry().center() - screen.center();
        QVERIFY2(
            offset.manhattanLength() <= 2,
            qPrintable(QStringLiteral("%1, %2 off the centre").arg(offset.x()).arg(offset.y())));
        // Moved well beyond the tolerance above, so that a second centring on the next show could
        // not go unnoticed.
        const QPoint moved = form_->pos() + QPoint(40, 30);
        form_->move(moved);
        form_->hide();
        form_->show();
        QCOMPARE(form_->pos(), moved);
    }

    void resizingDoesNothing() {
        const QSize before = form_->size();
        // The minimum and maximum sizes are equal, so Qt clamps a resize in either direction back
        // to the same size.
        form_->resize(before + QSize(100, 100));
        QCOMPARE(form_->size(), before);
        form_->resize(before - QSize(100, 100));
        QCOMPARE(form_->size(), before);
    }

    void menuHasOneItemWithoutSubmenu() {
        const QList<QAction*> actions = form_->menuBar()->actions();
        QCOMPARE(actions.size(), 1);
        QCOMPARE(actions[0]->objectName(), QStringLiteral("About1"));
        QCOMPARE(actions[0]->text(), QStringLiteral("Про програму ..."));
        // Without a submenu, choosing the item in the bar triggers the action itself, which is
        // what opens the About window.
        QVERIFY(actions[0]->menu() == nullptr);
    }

    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");  // height 0: the fields' height

        // The columns are 56 apart. The rows are 48 apart but for the 49 between the second and
        // the third, so no single step gives all the tops.
        const int lefts[] = {15, 71, 127, 183, 239, 295};
        const int tops[] = {34, 82, 131, 179, 227, 275, 323, 371, 419, 467};
        for (int r = 1; r <= 10; ++r) {
            for (int c = 1; c <= 6; ++c) {
                QTest::newRow(qPrintable(EditName(r, c)))
                    << EditName(r, c) << QRect(lefts[c - 1], tops[r - 1], 35, 0);
            }
            const QString hit = QStringLiteral("hit%1").arg(r);
            // A hit field sits two pixels higher than its row: row 3 has its grid fields at 131
            // and hit3 at 129.
            QTest::newRow(qPrintable(hit)) << hit << QRect(382, tops[r - 1] - 2, 35, 0);
        }
        // One pixel right of the grid's columns, so the table above cannot be reused.
        const int drawnLefts[] = {16, 72, 128, 184, 240, 296};
        for (int c = 1; c <= 6; ++c) {
            const QString value = QStringLiteral("value%1").arg(c);
            QTest::newRow(qPrintable(value)) << value << QRect(drawnLefts[c - 1], 547, 35, 0);
        }
        QTest::newRow("BitBtn1") << "BitBtn1" << QRect(440, 452, 54, 54);
        QTest::newRow("BitBtn2") << "BitBtn2" << QRect(439, 542, 55, 49);
    }
    void geometry() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        // Looked up as a plain QWidget because the table mixes line edits and push buttons.
        auto* widget = form_->centralWidget()->findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        // The buttons bring their height in the table. A field's depends on the font that is
        // really in use and has to be measured here.
        if (rect.height() == 0) {
            // A field is as high as its font plus 6.
            rect.setHeight(QFontMetrics(widget->font()).height() + 6);
        }
        QCOMPARE(widget->geometry(), rect);
        QVERIFY(widget->isVisible());
    }

    void fieldFont_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("grid") << "Edit1";
        QTest::newRow("hit") << "hit10";
        QTest::newRow("drawn") << "value6";
    }
    void fieldFont() {
        QFETCH(QString, name);
        const QFont font = Field(name)->font();
        QCOMPARE(font.family(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(font.pixelSize(), 24);
        QVERIFY(font.bold());
        // Where Comic Sans MS is missing, its look-alike stands in.
        const QString shown = QFontInfo(font).family();
        QVERIFY2(shown == u"Comic Sans MS" || shown == u"Comic Neue", qPrintable(shown));
    }

    void numbersFitInAField_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // One field of each kind stands for its group. The texts are two characters long, among
        // them " -", the start text of the grid's first column.
        for (const char* name : {"Edit1", "hit1", "value1"}) {
            for (const char* text : {"54", "-1", "10", "48", " -"}) {
                QTest::addRow("%s '%s'", name, text) << name << text;
            }
        }
    }
    void numbersFitInAField() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        const QLineEdit* field = Field(name);
        const QRect room = TextRect(*field);
        const QFontMetrics metrics(field->font());
        QVERIFY2(metrics.horizontalAdvance(text) <= room.width(),
                 qPrintable(QStringLiteral("%1 px of text in %2 px")
                                .arg(metrics.horizontalAdvance(text))
                                .arg(room.width())));
        // The advance is how far the pen moves, the bounding rectangle is the ink. Slanted or
        // overhanging glyphs can make the ink wider than the advance, so both have to fit.
        QVERIFY(metrics.boundingRect(text).width() <= room.width());
        QVERIFY(metrics.height() <= room.height());
    }

    void labels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QString>("text");
        QTest::newRow("Label2") << "Label2" << QPoint(12, 11)
                                << QString(40, u'-') + " Авто комбінації " + QString(39, u'-');
        QTest::newRow("Label3") << "Label3" << QPoint(344, 11) << "---- К-ть попадань ----";
        QTest::newRow("Label1") << "Label1" << QPoint(11, 523)
                                << QString(35, u'-') + " Випавша комбінація " + QString(36, u'-');
    }
    void labels() {
        QFETCH(QString, name);
        QFETCH(QPoint, topLeft);
        QFETCH(QString, text);
        const auto* label = form_->centralWidget()->findChild<QLabel*>(name);
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->pos(), topLeft);
        QCOMPARE(label->height(), 13);
        QCOMPARE(label->font().pixelSize(), 11);
        // Sized to the text: all of it shows, in one line.
        const QFontMetrics metrics(label->font());
        QVERIFY(metrics.horizontalAdvance(text) <= label->width());
        QVERIFY(metrics.height() <= label->height());
    }

    void labelsStayOverTheirColumns() {
        const auto* grid = form_->centralWidget()->findChild<QLabel*>("Label2");
        const auto* hits = form_->centralWidget()->findChild<QLabel*>("Label3");
        const auto* drawn = form_->centralWidget()->findChild<QLabel*>("Label1");
        // The labels are as wide as their text, so another font could push one into its neighbour.
        // right() is the last pixel column inside a rectangle, which makes a strict comparison
        // enough to rule out an overlap.
        QVERIFY(grid->geometry().right() < hits->geometry().left());
        QVERIFY(hits->geometry().right() < form_->centralWidget()->width());
        QVERIFY(drawn->geometry().right() < Button("BitBtn2")->geometry().left());
    }

    void accessibleNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("accessible");
        QTest::newRow("Edit1") << "Edit1"
                               << "Ряд 1, число 1";
        // The field number taken apart again: 14 - 1 = 13 is two full rows of six and one over,
        // hence row 3, number 2. Edit60 in the same way ends row 10.
        QTest::newRow("Edit14") << "Edit14"
                                << "Ряд 3, число 2";
        QTest::newRow("Edit60") << "Edit60"
                                << "Ряд 10, число 6";
        QTest::newRow("hit3") << "hit3"
                              << "Попадання, ряд 3";
        QTest::newRow("value1") << "value1"
                                << "Випавше число 1";
        QTest::newRow("value6") << "value6"
                                << "Випавше число 6";
        QTest::newRow("BitBtn1") << "BitBtn1"
                                 << "Згенерувати комбінації";
        QTest::newRow("BitBtn2") << "BitBtn2"
                                 << "Впорядкувати випавшу комбінацію";
    }
    void accessibleNames() {
        QFETCH(QString, name);
        QFETCH(QString, accessible);
        const auto* widget = form_->centralWidget()->findChild<QWidget*>(name);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->accessibleName(), accessible);
    }

    void headingsAreReadWithoutRulers_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("words");
        QTest::newRow("Label2") << "Label2"
                                << "Авто комбінації";
        QTest::newRow("Label3") << "Label3"
                                << "К-ть попадань";
        QTest::newRow("Label1") << "Label1"
                                << "Випавша комбінація";
    }
    void headingsAreReadWithoutRulers() {
        QFETCH(QString, name);
        QFETCH(QString, words);
        auto* label = form_->centralWidget()->findChild<QLabel*>(name);
        // The interface belongs to Qt's accessibility cache and must not be deleted here.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(face->role(), QAccessible::StaticText);
        // A label's accessible name is its text unless another is set, and then a screen reader
        // would read out the dashes. The name has to be the words alone while the visible text
        // keeps its rulers.
        QCOMPARE(face->text(QAccessible::Name), words);
        QVERIFY(label->text().contains(u"----"));  // the rulers still show
    }

    void pictureButtonsSayMoreThanTheirNames_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Generate") << "BitBtn1";
        QTest::newRow("Order") << "BitBtn2";
    }
    void pictureButtonsSayMoreThanTheirNames() {
        QFETCH(QString, name);
        QPushButton* button = Button(name);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        const QString spoken = face->text(QAccessible::Name);
        const QString description = face->text(QAccessible::Description);
        QVERIFY(!description.isEmpty());
        // For a widget without a description Qt hands out its tool tip, and the tool tip here
        // equals the name. A button that lost its description would therefore fail at this line
        // and not at the check for an empty one.
        QVERIFY2(!description.contains(spoken), qPrintable(description));
        QCOMPARE(button->toolTip(), spoken);  // the tool tip shows the name, as before
    }

    // --- keyboard -----------------------------------------------------------

    void tabOrder_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("visits");
        // The order is a ring starting from value1: the eighth press comes back to it. BitBtn2
        // comes before BitBtn1, and neither the grid nor the hit fields are visited.
        QTest::newRow("Tab") << int(Qt::Key_Tab)
                             << QStringList{"value2", "value3",  "value4",  "value5",
                                            "value6", "BitBtn2", "BitBtn1", "value1"};
        // Shift+Tab reaches a widget as the separate key Backtab, so the test sends that key
        // rather than Tab with a modifier.
        QTest::newRow("Shift+Tab")
            << int(Qt::Key_Backtab) << QStringList{"BitBtn1", "BitBtn2", "value6", "value5",
                                                   "value4",  "value3",  "value2", "value1"};
    }
    void tabOrder() {
        QFETCH(int, key);
        QFETCH(QStringList, visits);
        for (const QString& expected : visits) {
            // Sent to whatever has the focus now, so each step goes on from where the last one
            // ended, and one wrong stop fails the walk at that point.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus != nullptr);
            QCOMPARE(focus->objectName(), expected);
            // The buttons on the way have no text to select and are passed over.
            if (auto* field = qobject_cast<QLineEdit*>(focus)) {
                QCOMPARE(field->selectedText(), field->text());  // typing replaces it
            }
        }
    }

    void gridAndHitsAreNoTabStops_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : FieldNames()) {
            if (!name.startsWith(u"value")) {
                QTest::newRow(qPrintable(name)) << name;
            }
        }
    }
    void gridAndHitsAreNoTabStops() {
        QFETCH(QString, name);
        QLineEdit* field = Field(name);
        // The policy is a set of flags: these fields lack the one for Tab but have the one for
        // clicks, so the mouse still reaches them.
        QVERIFY(!(field->focusPolicy() & Qt::TabFocus));
        QVERIFY(field->focusPolicy() & Qt::ClickFocus);
        // The length limit a QLineEdit has when none is set, unlike the drawn fields, which take
        // two characters.
        QCOMPARE(field->maxLength(), 32767);  // any length
    }

    void enterWalk_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("ordered");
        QTest::newRow("1 to 6") << QStringList{"1", "2", "3", "4", "5", "6"}
                                << QStringList{"1", "2", "3", "4", "5", "6"};
        QTest::newRow("6 to 1") << QStringList{"6", "5", "4", "3", "2", "1"}
                                << QStringList{"1", "2", "3", "4", "5", "6"};
        QTest::newRow("mixed") << QStringList{"42", "7", "19", "3", "54", "11"}
                               << QStringList{"3", "7", "11", "19", "42", "54"};
        // Ordering must not drop repeats: four fives and two ones go in, and the same six come
        // out.
        QTest::newRow("repeats") << QStringList{"5", "5", "1", "5", "1", "5"}
                                 << QStringList{"1", "1", "5", "5", "5", "5"};
        // Shows what the conversion accepts and that ordering writes plain decimals back. 07
        // becomes 7, a leading space or plus sign is dropped, $A is hexadecimal 10 and x1
        // hexadecimal 1, and sorted by value this gives -3, 1, 4, 7, 9, 10.
        QTest::newRow("plain decimal") << QStringList{"07", " 9", "+4", "$A", "-3", "x1"}
                                       << QStringList{"-3", "1", "4", "7", "9", "10"};
    }
    void enterWalk() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, ordered);
        for (int c = 1; c <= 6; ++c) {
            QLineEdit* field = Field(QStringLiteral("value%1").arg(c));
            QCOMPARE(QApplication::focusWidget(), field);
            QTest::keyClicks(field, typed[c - 1]);
            QTest::keyClick(field, Qt::Key_Return);
            // Enter moves the focus and leaves the text as typed: 07 or $A is not rewritten until
            // the Order button is pressed.
            QCOMPARE(field->text(), typed[c - 1]);
            if (c < 6) {
                QLineEdit* next = Field(QStringLiteral("value%1").arg(c + 1));
                QCOMPARE(QApplication::focusWidget(), next);
                // The next field arrives with its dash selected, so the keys of the next turn
                // replace it. Without that, typing 7 would leave a dash in the field.
                QCOMPARE(next->selectedText(), QStringLiteral("-"));
            }
        }
        // Enter in value6 went on to the Order button without pressing it.
        QCOMPARE(QApplication::focusWidget(), Button("BitBtn2"));
        QCOMPARE(DrawnTexts(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(DrawnTexts(), ordered);
        QCOMPARE(QApplication::focusWidget(), Button("BitBtn2"));
    }

    void keypadEnterMovesOnToo() {
        // The keypad's Enter is a key code of its own, Key_Enter rather than Key_Return, so the
        // walk above does not cover it.
        QTest::keyClick(Field("value1"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(QApplication::focusWidget(), Field("value2"));
    }

    void enterInAFieldPressesNoButton_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("grid") << "Edit5";
        QTest::newRow("hit") << "hit2";
        QTest::newRow("drawn") << "value6";
    }
    void enterInAFieldPressesNoButton() {
        QFETCH(QString, name);
        // Descending on purpose: a press of Order would turn the numbers round and a press of
        // Generate would fill the grid, so either shows up when all texts are compared.
        TypeDrawn({"9", "8", "7", "6", "5", "4"});
        QLineEdit* field = Field(name);
        QTest::mouseClick(field, Qt::LeftButton);
        const QStringList before = AllTexts();
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(AllTexts(), before);
    }

    void keysPressAFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        for (const char* button : {"BitBtn1", "BitBtn2"}) {
            QTest::addRow("%s Enter", button) << button << int(Qt::Key_Return);
            QTest::addRow("%s keypad Enter", button) << button << int(Qt::Key_Enter);
            QTest::addRow("%s Space", button) << button << int(Qt::Key_Space);
        }
    }
    void keysPressAFocusedButton() {
        QFETCH(QString, button);
        QFETCH(int, key);
        // Typing leaves the focus in value6, so the button is given it explicitly before the key
        // is sent.
        TypeDrawn({"9", "8", "7", "6", "5", "4"});
        Button(button)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Button(button), Qt::Key(key));
        if (button == u"BitBtn1") {
            // Each button leaves a trace the other does not. Generate replaces the start text of
            // Edit1 and leaves the drawn numbers descending; Order leaves Edit1 alone and turns
            // them ascending.
            QVERIFY(Field("Edit1")->text() != u" -");  // generated
            QCOMPARE(DrawnTexts(), (QStringList{"9", "8", "7", "6", "5", "4"}));
        } else {
            QCOMPARE(Field("Edit1")->text(), QStringLiteral(" -"));
            QCOMPARE(DrawnTexts(), (QStringList{"4", "5", "6", "7", "8", "9"}));  // ordered
        }
    }

    void escapeDoesNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("value1") << "value1";
        QTest::newRow("value4") << "value4";
        QTest::newRow("Edit7") << "Edit7";
        QTest::newRow("BitBtn2") << "BitBtn2";
        QTest::newRow("BitBtn1") << "BitBtn1";
    }
    void escapeDoesNothing() {
        QFETCH(QString, name);
        // As above, descending numbers and an empty grid would betray a button pressed by Escape.
        // The focus and the window's visibility are checked as well, since Escape is the usual key
        // for closing a dialog.
        TypeDrawn({"9", "8", "7", "6", "5", "4"});
        auto* widget = form_->centralWidget()->findChild<QWidget*>(name);
        widget->setFocus(Qt::TabFocusReason);
        const QStringList before = AllTexts();
        QTest::keyClick(widget, Qt::Key_Escape);
        QCOMPARE(AllTexts(), before);
        QCOMPARE(QApplication::focusWidget(), widget);
        QVERIFY(form_->isVisible());
    }

    void arrowsWalkTheBoard_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("to");
        const int plain = Qt::NoModifier;
        // A drawn field lies under the grid column of the same number. The last row is Edit55 to
        // Edit60, so Up from value3 reaches 9 * 6 + 3 = 57.
        QTest::newRow("Up from a drawn field into the grid")
            << "value3" << int(Qt::Key_Up) << plain << "Edit57";
        QTest::newRow("keypad Up too")
            << "value6" << int(Qt::Key_Up) << int(Qt::KeypadModifier) << "Edit60";
        QTest::newRow("Down from the last row to the drawn field")
            << "Edit57" << int(Qt::Key_Down) << plain << "value3";
        // One row up is six fewer: 14 - 6 = 8.
        QTest::newRow("Up a column") << "Edit14" << int(Qt::Key_Up) << plain << "Edit8";
        // Edit12 ends row 2, and the hit field of that row is the next one to its right. The walk
        // does not run on to Edit13.
        QTest::newRow("Right from the last number to its hits")
            << "Edit12" << int(Qt::Key_Right) << plain << "hit2";
        QTest::newRow("Left from the hits to the last number")
            << "hit2" << int(Qt::Key_Left) << plain << "Edit12";
        QTest::newRow("Down the hit column") << "hit2" << int(Qt::Key_Down) << plain << "hit3";
        QTest::newRow("nothing above the first row")
            << "Edit3" << int(Qt::Key_Up) << plain << "Edit3";
        QTest::newRow("nothing right of the hits")
            << "hit5" << int(Qt::Key_Right) << plain << "hit5";
        // Edit7 begins row 2, and Left there neither wraps to Edit6 nor goes to the hits of row 1.
        QTest::newRow("nothing left of the first column")
            << "Edit7" << int(Qt::Key_Left) << plain << "Edit7";
        QTest::newRow("nothing under the drawn fields")
            << "value1" << int(Qt::Key_Down) << plain << "value1";
        // In the drawn fields Left and Right keep their editing meaning, so Right does not step to
        // value3 even with the whole text selected.
        QTest::newRow("Right types on in a drawn field")
            << "value2" << int(Qt::Key_Right) << plain << "value2";
        QTest::newRow("Shift+Right selects")
            << "Edit2" << int(Qt::Key_Right) << int(Qt::ShiftModifier) << "Edit2";
        QTest::newRow("Ctrl+Up is no walk")
            << "Edit8" << int(Qt::Key_Up) << int(Qt::ControlModifier) << "Edit8";
    }
    void arrowsWalkTheBoard() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, to);
        // Called directly rather than clicked, so that the focus is not moved by the command.
        form_->BitBtn1Click();  // numbers to walk over
        QLineEdit* start = Field(from);
        start->setFocus(Qt::TabFocusReason);
        // With the whole text selected, Left and Right go to the neighbour at once. With a bare
        // caret they would first move through the text, as the next test shows.
        start->selectAll();
        const QStringList before = AllTexts();
        QTest::keyClick(start, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::focusWidget(), Field(to));
        QCOMPARE(AllTexts(), before);
        // Where the key does not walk, the selection is up to the line edit, so it is not checked.
        if (to != from) {
            // As after Tab: the whole text selected, read out whole.
            QCOMPARE(Field(to)->selectedText(), Field(to)->text());
        }
    }

    void leftAndRightLeaveAGridFieldAtTheEndOfItsText() {
        form_->BitBtn1Click();
        QLineEdit* field = Field("Edit2");
        QTest::mouseClick(field, Qt::LeftButton);  // a caret, nothing selected
        // From the start of the text each Right moves the caret one place, and the press after the
        // last place leaves the field. A text of two digits takes two presses inside and a third
        // to reach Edit3.
        field->setCursorPosition(0);
        const int length = int(field->text().size());
        for (int position = 1; position <= length; ++position) {
            QTest::keyClick(field, Qt::Key_Right);
            QCOMPARE(QApplication::focusWidget(), field);
            QCOMPARE(field->cursorPosition(), position);
        }
        QTest::keyClick(field, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), Field("Edit3"));
        // Edit3 was entered with its text selected. Setting the caret drops the selection and
        // leaves it at the start, where the first Left already goes back.
        Field("Edit3")->setCursorPosition(0);
        QTest::keyClick(Field("Edit3"), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), field);
    }

    void arrowsLeaveTheTabOrderAsItWas() {
        // Goes up from value4 to Edit58 and down again. Tab must then still lead to value5, so a
        // visit to a grid field, which is no Tab stop, does not disturb the order.
        QTest::keyClick(Field("value4"), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), Field("Edit58"));
        QTest::keyClick(Field("Edit58"), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), Field("value4"));
        QTest::keyClick(Field("value4"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Field("value5"));
    }

    // --- mouse --------------------------------------------------------------

    void clickPlacesTheCaret_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("clickRight");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The drawn fields hold two characters. The dash stays because the click selects nothing,
        // so 1 goes in before it, the field is full, and 2 and 3 are refused.
        QTest::newRow("value3, before the -") << "value3" << false << "123"
                                              << "1-";
        QTest::newRow("value3, after the -") << "value3" << true << "123"
                                             << "-1";
        // value1 starts with its dash selected, and the click has to drop that selection.
        // Otherwise 45 would replace the dash instead of 4 being added to it and 5 refused.
        QTest::newRow("value1, which had its - selected") << "value1" << true << "45"
                                                          << "-4";
        // No limit of two here: all four digits follow the space and dash of the first column's
        // start text.
        QTest::newRow("grid field takes any length") << "Edit1" << true << "1234"
                                                     << " -1234";
        QTest::newRow("hit field takes any length") << "hit1" << false << "1234"
                                                    << "1234-";
    }
    void clickPlacesTheCaret() {
        QFETCH(QString, name);
        QFETCH(bool, clickRight);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLineEdit* field = Field(name);
        const QRect room = TextRect(*field);
        // Left is the very start of the text area, ahead of the dash; right is 3 pixels inside the
        // field's edge, beyond it.
        const QPoint at(clickRight ? field->width() - 3 : room.left(), field->height() / 2);
        QTest::mouseClick(field, Qt::LeftButton, {}, at);
        QCOMPARE(QApplication::focusWidget(), field);
        QVERIFY(!field->hasSelectedText());
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), shown);
    }

    // --- binding ------------------------------------------------------------

    void everyFieldIsItsBoardText_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : FieldNames()) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }
    void everyFieldIsItsBoardText() {
        QFETCH(QString, name);
        // No start text contains a q, so wherever one turns up in the board it came from this
        // field.
        Field(name)->setText(QStringLiteral("q"));
        const board::TBoard& b = form_->Board();
        int changed = 0;
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 6; ++c) {
                if (b.Cells[r][c] == "q") {
                    ++changed;
                    // The board counts from 0 and the names from 1, so Cells[1][1] belongs to row
                    // 2, column 2, which is Edit8.
                    QCOMPARE(name, EditName(r + 1, c + 1));
                }
            }
            if (b.Hits[r] == "q") {
                ++changed;
                QCOMPARE(name, QStringLiteral("hit%1").arg(r + 1));
            }
        }
        for (int c = 0; c < 6; ++c) {
            if (b.Drawn[c] == "q") {
                ++changed;
                QCOMPARE(name, QStringLiteral("value%1").arg(c + 1));
            }
        }
        // Exactly one place may change. The name checks above would pass untouched if the text
        // reached no place at all.
        QCOMPARE(changed, 1);
    }

    void typingIsInTheBoardAtOnce() {
        // value1 has the focus and its dash selected, so the two letters replace it. They go
        // through TypeText because they are not ASCII.
        TypeText(QApplication::focusWidget(), QStringLiteral("Жу"));
        QCOMPARE(form_->Board().Drawn[0], std::string("Жу"));
        QTest::mouseClick(Field("Edit8"), Qt::LeftButton);
        // Removes the one-character start text, so the board has to hold an empty string and not
        // the old dash.
        QTest::keyClick(Field("Edit8"), Qt::Key_Backspace);
        QCOMPARE(form_->Board().Cells[1][1], std::string(""));
    }

    void generateFillsTheGrid() {
        QTest::mouseClick(Button("BitBtn1"), Qt::LeftButton);
        for (int r = 1; r <= 10; ++r) {
            const QList<int> row = Row(r);
            // Row leaves out a field that is not a plain decimal number, so a size of 6 means that
            // all six were filled.
            QCOMPARE(row.size(), 6);
            for (int c = 0; c < 6; ++c) {
                QVERIFY(row[c] >= 1 && row[c] <= 54);
                if (c > 0) {
                    // Strictly less: the row has to be ascending and free of repeats.
                    QVERIFY(row[c - 1] < row[c]);
                }
            }
            // The drawn combination is still all dashes, so there is nothing to count against and
            // the hit fields keep theirs.
            QCOMPARE(Field(QStringLiteral("hit%1").arg(r))->text(), QStringLiteral("-"));
        }
        QCOMPARE(DrawnTexts(), (QStringList{"-", "-", "-", "-", "-", "-"}));
    }

    void generateCountsHitsAgainstTheTypedCombination() {
        const QStringList drawn{"1", "2", "3", "4", "5", "6"};
        TypeDrawn(drawn);
        // Draw until some row hits at least once, so that the counts are not all 0.
        bool someHit = false;
        // The numbers are random, so the clicks go on until a row hits, but 50 times at most. The
        // counts of all ten rows are checked after every click, and a run without a hit fails
        // after the loop instead of going on for ever.
        for (int attempt = 0; attempt < 50 && !someHit; ++attempt) {
            QTest::mouseClick(Button("BitBtn1"), Qt::LeftButton);
            for (int r = 1; r <= 10; ++r) {
                int expected = 0;
                for (const int number : Row(r)) {
                    // Comparing texts is enough, since both sides are plain decimals and the drawn
                    // numbers differ: a row of 2, 5, 11, 20, 33, 54 counts 2.
                    expected += drawn.contains(QString::number(number)) ? 1 : 0;
                }
                QCOMPARE(Field(QStringLiteral("hit%1").arg(r))->text(), QString::number(expected));
                someHit = someHit || expected > 0;
            }
        }
        QVERIFY(someHit);

        // Incomplete again: new rows, the old counts stay.
        const QStringList hits = HitTexts();
        const QStringList grid = GridTexts();
        // A single dash is what makes the combination incomplete, even though the other five
        // numbers stand.
        TypeInto(Field("value3"), "-");
        QTest::mouseClick(Button("BitBtn1"), Qt::LeftButton);
        // Relies on ten freshly drawn rows not coming out the same as the ten before.
        QVERIFY(GridTexts() != grid);
        QCOMPARE(HitTexts(), hits);
    }

    void conversionErrors_data() {
        QTest::addColumn<QStringList>("drawn");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("hits");  // every hit field, after the error

        // Five of the numbers are valid, yet all the hits show 0: nothing is counted from part of
        // a combination. Order, further down, does not touch the hits, so they stay at the dash.
        QTest::newRow("Generate, letters")
            << QStringList{"1", "2", "3", "4", "5", "ab"} << "BitBtn1"
            << "'ab' is not a valid integer value."
            << "0";
        // An empty field is not the same as a dash. The dash means not yet drawn and stops the
        // count quietly; an empty text goes to the conversion and fails there with an empty pair
        // of quotes. The blank in the last row behaves likewise.
        QTest::newRow("Generate, a cleared field")
            << QStringList{"1", "", "3", "4", "5", "6"} << "BitBtn1"
            << "'' is not a valid integer value."
            << "0";
        // Two fields are wrong, and the message names the one further left: y in the third, not x
        // in the fifth.
        QTest::newRow("Generate, first failing named")
            << QStringList{"1", "2", "y", "4", "x", "6"} << "BitBtn1"
            << "'y' is not a valid integer value."
            << "0";
        // The dollar sign announces a hexadecimal number, as in $A for 10, but G is no hexadecimal
        // digit.
        QTest::newRow("Generate, out of range")
            << QStringList{"1", "2", "3", "4", "5", "$G"} << "BitBtn1"
            << "'$G' is not a valid integer value."
            << "0";
        QTest::newRow("Order, letter") << QStringList{"7", "x", "3", "9", "1", "2"} << "BitBtn2"
                                       << "'x' is not a valid integer value."
                                       << "-";
        QTest::newRow("Order, blank") << QStringList{"7", "8", "3", " ", "1", "2"} << "BitBtn2"
                                      << "' ' is not a valid integer value."
                                      << "-";
    }
    void conversionErrors() {
        QFETCH(QStringList, drawn);
        QFETCH(QString, button);
        QFETCH(QString, message);
        QFETCH(QString, hits);

        TypeDrawn(drawn);
        const QStringList grid = GridTexts();
        QStringList hitsWhileOpen;
        // The click below does not return while the box is open, so the fields can be read at that
        // moment only from this callback. hitsWhileOpen is declared first because the callback
        // holds a reference to it.
        const ModalBoxAnswerer answerer([&] { hitsWhileOpen = HitTexts(); });
        QTest::mouseClick(Button(button), Qt::LeftButton);

        QCOMPARE(answerer.seen().boxes, 1);
        QCOMPARE(answerer.seen().text, message);
        QCOMPARE(answerer.seen().title, Title);
        QCOMPARE(answerer.seen().icon, QMessageBox::Critical);
        QCOMPARE(answerer.seen().buttons.size(), 1);

        // With round brackets this is ten copies of the one text, one for each row.
        const QStringList expectedHits(10, hits);
        QCOMPARE(hitsWhileOpen, expectedHits);  // what was written shows with the message
        QCOMPARE(HitTexts(), expectedHits);
        // A failed Generate has written the hits but shows no new numbers, so the grid still has
        // the texts it had before the click.
        QCOMPARE(GridTexts(), grid);
        QCOMPARE(DrawnTexts(), drawn);
        // The program goes on, with the focus where it was.
        QTRY_COMPARE(QApplication::focusWidget(), Button(button));
        QVERIFY(form_->isVisible());
    }

    void errorBoxShowsOverEveryWindow_data() {
        QTest::addColumn<bool>("aboutOpen");
        QTest::newRow("About window hidden") << false;
        QTest::newRow("About window open") << true;
    }
    void errorBoxShowsOverEveryWindow() {
        // A window manager stacks a box over the window it belongs to, and keeps
        // the About window, which stays on top, over every ordinary window: a box
        // of the main window would open under it, out of sight, with both
        // windows blocked.
        QFETCH(bool, aboutOpen);
        if (aboutOpen) {
            form_->About1Click();
            QVERIFY(about_->isVisible());
        }
        TypeDrawn({"1", "2", "3", "4", "5", "x"});
        const QWindow* owner = nullptr;
        // The owner has to be read while the box is open, since the box is gone once the click
        // returns. Just the pointer is kept, and it is compared with the handles of windows that
        // still exist.
        const ModalBoxAnswerer answerer(
            [&] { owner = QApplication::activeModalWidget()->windowHandle()->transientParent(); });
        QTest::mouseClick(Button("BitBtn1"), Qt::LeftButton);
        QCOMPARE(answerer.seen().boxes, 1);
        QCOMPARE(owner, aboutOpen ? about_->windowHandle() : form_->windowHandle());
        QCOMPARE(about_->isVisible(), aboutOpen);
    }

    void incompleteShowsNoError_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Generate") << "BitBtn1";
        QTest::newRow("Order") << "BitBtn2";
    }
    void incompleteShowsNoError() {
        QFETCH(QString, button);
        // Holds both a letter that does not convert and a dash. The dash decides first: the
        // combination counts as incomplete and the x is never reported.
        const QStringList drawn{"7", "x", "3", "-", "1", "2"};
        TypeDrawn(drawn);
        const ModalBoxAnswerer answerer;
        QTest::mouseClick(Button(button), Qt::LeftButton);
        // Gives a box that was only queued by the click the chance to open before the boxes are
        // counted.
        QCoreApplication::processEvents();
        QCOMPARE(answerer.seen().boxes, 0);
        QCOMPARE(DrawnTexts(), drawn);
        QCOMPARE(HitTexts(), QStringList(10, "-"));
        // Compares two truths: Edit1 must still have its start text after Order and must have lost
        // it after Generate, which fills the grid even from an incomplete combination.
        QCOMPARE(Field("Edit1")->text() == u" -", button == u"BitBtn2");
    }

    void commandKeepsTheCaretOfUntouchedFields() {
        QLineEdit* field = Field("value2");
        // A click at the very start of the text area puts the caret before the dash.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(TextRect(*field).left(), 10));
        QCOMPARE(field->cursorPosition(), 0);
        // setText moves a line edit's caret to the end, even for the same text. The caret staying
        // at 0 shows that the command leaves alone the fields whose text it does not change.
        form_->BitBtn1Click();  // rewrites the grid only
        QCOMPARE(field->cursorPosition(), 0);
        QTest::keyClicks(field, "5");
        QCOMPARE(field->text(), QStringLiteral("5-"));
    }

    // --- what screen readers are told -----------------------------------------

    void theNotificationShowsNothing() {
        QWidget* notification = Notification();
        QVERIFY(notification != nullptr);
        QCOMPARE(notification->parentWidget(), form_->statusBar());
        // Hidden from sight but present in the accessibility tree, where its role says what it is
        // and its state says that it is not on the screen.
        QVERIFY(!notification->isVisible());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(notification);
        QCOMPARE(face->role(), QAccessible::Notification);
        QVERIFY(face->state().invisible);
        // Named by nothing but its words, which a screen reader would skip
        // where they repeated the name.
        QCOMPARE(face->text(QAccessible::Name), QString());
        QCOMPARE(Announced(), QString());
    }

    void commandsAreAnnounced_data() {
        QTest::addColumn<QStringList>("drawn");
        QTest::addColumn<QString>("button");
        // Generate announces in both cases, with and without hits to report, and Order also when
        // it has nothing to order.
        QTest::newRow("Generate, drawn incomplete")
            << QStringList{"-", "-", "-", "-", "-", "-"} << "BitBtn1";
        QTest::newRow("Generate, drawn complete")
            << QStringList{"1", "2", "3", "4", "5", "6"} << "BitBtn1";
        QTest::newRow("Order") << QStringList{"42", "7", "19", "3", "54", "11"} << "BitBtn2";
        QTest::newRow("Order, drawn incomplete")
            << QStringList{"7", "x", "3", "-", "1", "2"} << "BitBtn2";
    }
    void commandsAreAnnounced() {
        QFETCH(QStringList, drawn);
        QFETCH(QString, button);
        TypeDrawn(drawn);
        QTest::mouseClick(Button(button), Qt::LeftButton);
        // Told after the command, for the board as the fields now show it.
        const board::TBoard& board = form_->Board();
        // The announcement functions work from the board alone, so calling them after the click
        // gives the text for the state that the command left behind.
        const std::string expected = button == u"BitBtn1" ? forms::GenerateAnnouncement(board)
                                                          : forms::OrderAnnouncement(board);
        QCOMPARE(Announced(), QString::fromStdString(expected));
        if (button == u"BitBtn1") {
            // Checked against the fields too, not just against the function that made the text.
            // Row 10 is the last, so the announcement has to reach the end of the grid.
            QVERIFY(Announced().contains(
                QStringLiteral("Ряд 10, числа %1").arg(Texts(RowNames(10)).join(", "))));
        } else if (!drawn.contains(u"-")) {
            // After an Order that went through, the six texts in the fields are the ordered ones
            // and have to be told in that order.
            QVERIFY(Announced().contains(DrawnTexts().join(", ")));
        }
    }

    void anErrorIsToldByItsBoxAlone_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Generate") << "BitBtn1";
        QTest::newRow("Order") << "BitBtn2";
    }
    void anErrorIsToldByItsBoxAlone() {
        QFETCH(QString, button);
        TypeDrawn({"1", "2", "3", "4", "5", "x"});
        const ModalBoxAnswerer answerer;
        QTest::mouseClick(Button(button), Qt::LeftButton);
        QCOMPARE(answerer.seen().boxes, 1);
        // The error box is read out by itself, so a command that ends in an error must leave the
        // notification without words.
        QCOMPARE(Announced(), QString());
    }

    // --- About --------------------------------------------------------------

    void aboutShowsTheAboutWindow() {
        QAction* about = form_->findChild<QAction*>("About1");
        QVERIFY(about != nullptr);
        QVERIFY(!about_->isVisible());
        // Goes through the menu's action rather than About1Click, so the connection between the
        // two is tested as well.
        about->trigger();
        QVERIFY(about_->isVisible());
        about->trigger();  // again: still the one window, still shown
        QVERIFY(about_->isVisible());
        QCOMPARE(QApplication::topLevelWidgets().count(about_.get()), 1);
    }

    void aboutWithoutAnAboutWindowDoesNothing() {
        TMainWindow alone(nullptr);
        // Counted once the extra window exists, so that it is in both numbers and just a window
        // opened by the command would make a difference.
        const int windows = QApplication::topLevelWidgets().size();
        alone.About1Click();
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    }

private:
    QWidget* Notification() const {
        return form_->statusBar()->findChild<QWidget*>("Announcement");
    }

    // What a screen reader reads when the notification appears: the words of
    // the labels in it.
    QString Announced() const {
        // Only the children of role StaticText count, joined by spaces in the order of the
        // accessibility tree. With no labels in the notification the result is empty, which the
        // tests take as nothing announced.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Notification());
        QStringList words;
        for (int i = 0; i < face->childCount(); ++i) {
            if (face->child(i)->role() == QAccessible::StaticText) {
                words << face->child(i)->text(QAccessible::Name);
            }
        }
        return words.join(u' ');
    }

    QPushButton* Button(const QString& name) const {
        return form_->centralWidget()->findChild<QPushButton*>(name);
    }

    // Keeps the order of the names. Each has to be an existing field, because the result of Field
    // is used unchecked.
    QStringList Texts(const QStringList& names) const {
        QStringList texts;
        for (const QString& name : names) {
            texts << Field(name)->text();
        }
        return texts;
    }
    QStringList AllTexts() const { return Texts(FieldNames()); }
    static QStringList RowNames(int row) {
        QStringList names;
        for (int c = 1; c <= 6; ++c) {
            names << EditName(row, c);
        }
        return names;
    }
    // The filter keeps the order of FieldNames, so the hits come from row 1 to row 10. The anchor
    // ties the pattern to the start of the name.
    QStringList HitTexts() const { return Texts(FieldNames().filter(QRegularExpression("^hit"))); }
    QStringList GridTexts() const {
        return Texts(FieldNames().filter(QRegularExpression("^Edit")));
    }

    // Fields without a plain decimal number are left out rather than reported, so the list may be
    // shorter than six and its positions then no longer match the columns.
    QList<int> Row(int row) const {
        QList<int> numbers;
        for (int c = 1; c <= 6; ++c) {
            bool ok = false;
            const QString text = Field(EditName(row, c))->text();
            const int number = text.toInt(&ok);
            // toInt accepts more than the tests want: 07 or a 9 with a space before it converts,
            // but written back it gives 7 or 9, differs from the text and is left out.
            if (ok && QString::number(number) == text) {  // plain decimal only
                numbers << number;
            }
        }
        return numbers;
    }

    // Key presses of any characters; QTest::keyClicks knows only ASCII.
    static void TypeText(QWidget* widget, const QString& text) {
        for (const QChar ch : text) {
            // The character travels as the event's text with no key code to match it, which is
            // enough for a line edit to insert it. One event goes out per UTF-16 unit.
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }

    // Replaces a field's text from the keyboard, as the user would after tabbing in.
    static void TypeInto(QLineEdit* field, const QString& text) {
        field->setFocus(Qt::TabFocusReason);
        // Selected here explicitly, so that the new text replaces the old whatever the change of
        // focus did.
        field->selectAll();
        if (text.isEmpty()) {
            // Typing an empty text would send no key and leave the old one standing, so the
            // selection is deleted instead.
            QTest::keyClick(field, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(field, text);
        }
    }
    // Expects six texts, of two characters at most, since the fields take no more. Afterwards the
    // focus is in value6 with the caret behind its text.
    void TypeDrawn(const QStringList& texts) {
        for (int c = 1; c <= 6; ++c) {
            TypeInto(Field(QStringLiteral("value%1").arg(c)), texts[c - 1]);
        }
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its meta-object
// code has to be included here, after the class.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
