// Both windows in the user's palette: every text stands out from what it is
// drawn on, read from the windows' own pixels; in the normal palette in the
// design's colours, in a dark one, from the start or changed while the
// windows are open, in the palette's.
#include "dark_palette.h"
#include "program_windows_test.h"

#include "ui/Appearance.h"

#include "forms/contrast.h"
#include "support/text_contrast.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <vector>

namespace {

constexpr forms::Colour Navy = 0x000080;

forms::Colour Rgb(const QColor& colour) {
    return colour.rgb() & 0xFFFFFF;
}

// `area` of the window's picture, in its coordinates.
TextContrast Measured(const QImage& window, const QRect& area) {
    std::vector<forms::Colour> pixels;
    const QRect inside = area.intersected(window.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            pixels.push_back(window.pixel(x, y) & 0xFFFFFF);
        }
    }
    return MeasureText(pixels);
}

QRect InWindow(const QWidget& widget, const QRect& rect) {
    return rect.translated(widget.mapTo(widget.window(), QPoint(0, 0)));
}

QRect InWindow(const QWidget& widget) {
    return InWindow(widget, widget.rect());
}

// Where a push button's caption stands right of its icon: centred together,
// 4 pixels apart, within the style's contents rectangle.
QRect CaptionRight(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const int text =
        button.fontMetrics()
            .boundingRect(contents, Qt::AlignVCenter | Qt::TextShowMnemonic, button.text())
            .width();
    const int label = button.iconSize().width() + 4 + text;
    const int left = contents.x() + (contents.width() - label) / 2 + button.iconSize().width() + 4;
    return InWindow(button, QRect(left, contents.y(), text, contents.height()));
}

struct ShownText {
    QString name;
    TextContrast contrast;
};

}  // namespace

class ColourSchemeTest : public ProgramWindowsTest {
    Q_OBJECT

private slots:
    void initTestCase() {
        SetUpAppearance();
        normal_ = QApplication::palette();
    }

    void cleanup() {
        CloseWindows();
        QApplication::setPalette(normal_);
    }

    void everyTextStandsOutFromWhatItIsDrawnOn_data() {
        QTest::addColumn<QString>("when");
        QTest::newRow("normal palette") << "never";
        QTest::newRow("dark palette from the start") << "before";
        QTest::newRow("dark palette while open") << "while open";
    }
    void everyTextStandsOutFromWhatItIsDrawnOn() {
        QFETCH(QString, when);
        if (when == u"before") {
            QApplication::setPalette(DarkPalette());
        }
        QVERIFY(OpenWindows());
        about_->showAbout();  // built, and made ready to show, before any change
        if (when == u"while open") {
            QApplication::setPalette(DarkPalette());
            QCoreApplication::processEvents();  // the windows hear of it
        }
        for (const ShownText& text : EveryText()) {
            QVERIFY2(text.contrast.ratio >= forms::ReadableContrast,
                     qPrintable(text.name + QStringLiteral(": ") +
                                QString::fromStdString(text.contrast.Describe())));
            if (when == u"never") {
                continue;
            }
            // On the dark palette's face or in its fields; the button's face
            // is the style's shading of it.
            const QPalette dark = DarkPalette();
            if (text.name != u"About BitBtn1") {
                QVERIFY2(text.contrast.background == Rgb(dark.color(QPalette::Button)) ||
                             text.contrast.background == Rgb(dark.color(QPalette::Base)),
                         qPrintable(text.name));
            }
            // Its own text colour, the design's navy gone.
            if (text.name.startsWith(u"About ")) {
                QCOMPARE(text.contrast.ink, Rgb(dark.color(QPalette::ButtonText)));
            }
        }
    }

    void theNormalPaletteKeepsTheDesignsNavy() {
        QVERIFY(OpenWindows());
        about_->showAbout();
        const QImage shown = about_->grab().toImage();
        for (const char* name : {"Label1", "Label2", "Label6"}) {
            const TextContrast line = Measured(shown, InWindow(*about_->findChild<QLabel*>(name)));
            QVERIFY2(line.ink == Navy, qPrintable(name + QString::fromStdString(line.Describe())));
        }
        const TextContrast caption =
            Measured(shown, CaptionRight(*about_->findChild<QPushButton*>("BitBtn1")));
        QVERIFY2(caption.ink == Navy, caption.Describe().c_str());
    }

private:
    // The main window's fields full of numbers, the focus on a button (no
    // caret, no selection), then the About window.
    std::vector<ShownText> EveryText() {
        std::vector<ShownText> texts;
        const QStringList drawn = {"3", "14", "25", "36", "47", "54"};
        for (int c = 1; c <= 6; ++c) {
            Field(QStringLiteral("value%1").arg(c))->setText(drawn.at(c - 1));
        }
        form_->BitBtn1Click();
        form_->findChild<QPushButton*>("BitBtn2")->setFocus();

        const QImage main = form_->grab().toImage();
        for (const QLineEdit* field : form_->centralWidget()->findChildren<QLineEdit*>()) {
            // Inside its one-pixel frame.
            texts.push_back(
                {field->objectName(), Measured(main, InWindow(*field).adjusted(2, 2, -2, -2))});
        }
        for (const char* name : {"Label1", "Label2", "Label3"}) {
            texts.push_back({name, Measured(main, InWindow(*form_->findChild<QLabel*>(name)))});
        }
        const QMenuBar& menu = *form_->menuBar();
        texts.push_back(
            {"About1", Measured(main, InWindow(menu, menu.actionGeometry(menu.actions().at(0))))});
        texts.push_back({"StatusBar1", Measured(main, InWindow(*NoticeOf(*form_)))});

        const QImage about = about_->grab().toImage();
        for (int i = 1; i <= 6; ++i) {
            const QString name = QStringLiteral("Label%1").arg(i);
            texts.push_back({QStringLiteral("About ") + name,
                             Measured(about, InWindow(*about_->findChild<QLabel*>(name)))});
        }
        texts.push_back(
            {"About BitBtn1",
             Measured(about, CaptionRight(*about_->findChild<QPushButton*>("BitBtn1")))});
        texts.push_back({"About StatusBar1", Measured(about, InWindow(*NoticeOf(*about_)))});
        return texts;
    }

    static const QLabel* NoticeOf(const QWidget& window) {
        return window.findChild<QStatusBar*>("StatusBar1")->findChild<QLabel*>();
    }

    QPalette normal_;
};

QTEST_MAIN(ColourSchemeTest)
#include "colour_scheme_test.moc"
