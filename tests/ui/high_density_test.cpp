// The windows on a screen of twice the density (run with QT_SCALE_FACTOR=2):
// every picture drawn from the one painted for that density, not from the
// single-density one scaled up, and the About window laid out as designed.
#include "program_windows_test.h"

#include "ui/Appearance.h"

#include "forms/about_window.h"
#include "resources/picture.h"
#include "support/same_picture.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QtTest>

#include <optional>

namespace {

namespace aw = forms::about_window;

// At alpha 255 premultiplying leaves a colour as it is, so opaque pixels can still be compared
// exactly once both pictures are in this one format.
QImage Premultiplied(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Where in `drawn` the opaque pixels of `picture` all stand unchanged, if
// anywhere. Opaque pixels cover the button beneath exactly, so they are
// compared exactly; the partly transparent edge mixes with the button.
std::optional<QPoint> FindOpaquePixels(const QImage& drawn, const QImage& picture) {
    const QImage canvas = Premultiplied(drawn);
    const QImage wanted = Premultiplied(picture);
    // Collected once, so that the search below visits just these points at each offset and can
    // give up at the first that differs.
    QList<QPoint> opaque;
    for (int y = 0; y < wanted.height(); ++y) {
        for (int x = 0; x < wanted.width(); ++x) {
            if (qAlpha(wanted.pixel(x, y)) == 255) {
                opaque.append(QPoint(x, y));
            }
        }
    }
    // Tries the offsets at which the picture lies wholly inside the canvas: a picture 74 wide on a
    // canvas 108 wide is tried at left 0 to 34. A picture larger than the canvas gets no offset,
    // and the answer is nullopt.
    for (int top = 0; top + wanted.height() <= canvas.height(); ++top) {
        for (int left = 0; left + wanted.width() <= canvas.width(); ++left) {
            bool all = true;
            for (const QPoint& at : opaque) {
                if (canvas.pixel(left + at.x(), top + at.y()) != wanted.pixel(at)) {
                    all = false;
                    break;
                }
            }
            // With no opaque pixel to compare, the first offset counts as a match.
            if (all) {
                return QPoint(left, top);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

class HighDensityTest : public ProgramWindowsTest {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpAppearance(); }

    void init() {
        QVERIFY(OpenWindows());
        // Ends a run without the scale factor here, before a test compares pictures at the wrong
        // density.
        QCOMPARE(form_->devicePixelRatio(), 2.0);
    }
    void cleanup() { CloseWindows(); }

    void buttonPaintsItsDoublePicture_data() {
        QTest::addColumn<bool>("about");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Generate") << false << "BitBtn1"
                                  << "generate";
        QTest::newRow("Order") << false << "BitBtn2"
                               << "order";
        QTest::newRow("ОК") << true << "BitBtn1"
                            << "ok";
    }
    void buttonPaintsItsDoublePicture() {
        QFETCH(bool, about);
        QFETCH(QString, button);
        QFETCH(QString, picture);
        // The windows are of different classes, and both arms of ?: need one pointer type.
        const QWidget* window = about ? static_cast<QWidget*>(about_.get()) : form_.get();
        auto* widget = window->findChild<QPushButton*>(button);
        QVERIFY(widget != nullptr);
        // grab() renders in device pixels, so at ratio 2 the image is twice the widget's logical
        // size.
        const QImage drawn = widget->grab().toImage();
        QCOMPARE(drawn.size(), widget->size() * 2);

        const std::string name = picture.toStdString();
        const QImage twice(resources::PicturePath(name, 2));
        QVERIFY(FindOpaquePixels(drawn, twice).has_value());
        // The same comparison tells the single-density picture scaled up apart.
        const QImage once(resources::PicturePath(name, 1));
        // Nearest-neighbour and smoothed enlargement give different pixels, so both have to be
        // ruled out.
        for (const auto mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
            const QImage scaledUp = once.scaled(once.size() * 2, Qt::IgnoreAspectRatio, mode);
            QVERIFY(!FindOpaquePixels(drawn, scaledUp).has_value());
        }
    }

    void aboutPictureIsTheDoublePicture() {
        form_->findChild<QAction*>("About1")->trigger();
        QVERIFY(about_->isVisible());
        auto* label = about_->findChild<QLabel*>("Image1");
        // Geometry is in logical pixels and stays as designed at any density; the grabbed image
        // below is in device pixels and compares directly with the double picture.
        QCOMPARE(label->geometry(),
                 QRect(aw::Picture.left, aw::Picture.top, aw::Picture.width, aw::Picture.height));
        const QString difference =
            PictureDifference(label->grab().toImage(), QImage(resources::PicturePath("about", 2)));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void aboutWindowKeepsItsDesignedSize() {
        form_->findChild<QAction*>("About1")->trigger();
        QCOMPARE(about_->size(), QSize(aw::Client.width, aw::Client.height));
        const auto* ok = about_->findChild<QPushButton*>("BitBtn1");
        const auto place = aw::OkButton.place;
        QCOMPARE(ok->geometry(), QRect(place.left, place.top, place.width, place.height));
        // Logical pixels again: 37 by 36 here covers 74 by 72 on the screen.
        QCOMPARE(ok->iconSize(), QSize(37, 36));
    }

    void windowIconAtTwiceTheSize_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("16") << 16;
        QTest::newRow("24") << 24;
        QTest::newRow("32") << 32;
        QTest::newRow("64") << 64;
        QTest::newRow("128") << 128;
    }
    void windowIconAtTwiceTheSize() {
        QFETCH(int, size);
        // The size is logical and the ratio multiplies it: 16 at ratio 2 has to yield the 32-pixel
        // picture, 128 the 256-pixel one.
        const QPixmap star = form_->windowIcon().pixmap(QSize(size, size), 2.0);
        const QString difference = PictureDifference(
            star.toImage(), QImage(QStringLiteral(":/icons/tyvolan-%1.png").arg(2 * size)));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(HighDensityTest)
#include "high_density_test.moc"
