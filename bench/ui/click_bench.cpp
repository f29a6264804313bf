// Time from the mouse release on a button to the window's fields repainted with
// the command's result, for Generate and for Order, in a shown main window.
// Prints the median, 99th percentile, min and max in microseconds.
//
//   click_bench [CLICKS]    (the platform comes from QT_QPA_PLATFORM as usual)
#include "bench/support/Statistics.h"
#include "ui/AboutWindow.h"
#include "ui/Appearance.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <set>
#include <vector>

namespace {

// Records which of the fields have painted since the last reset.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(const QList<QLineEdit*>& fields) {
        for (QLineEdit* field : fields) {
            field->installEventFilter(this);
        }
    }
    void Reset() { painted_.clear(); }
    bool Covers(const std::set<QObject*>& fields) const {
        return std::includes(painted_.begin(), painted_.end(), fields.begin(), fields.end());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted_.insert(watched);
        }
        return false;
    }

private:
    std::set<QObject*> painted_;
};

QHash<QLineEdit*, QString> Texts(const QList<QLineEdit*>& fields) {
    QHash<QLineEdit*, QString> texts;
    for (QLineEdit* field : fields) {
        texts.insert(field, field->text());
    }
    return texts;
}

// One click: press, then from the release until every field whose text the
// command changed has painted and the event queue is drained (the paint flushed).
double TimeClick(QPushButton* button, const QList<QLineEdit*>& fields, PaintRecorder& recorder) {
    const QHash<QLineEdit*, QString> before = Texts(fields);
    QTest::mousePress(button, Qt::LeftButton);
    QCoreApplication::processEvents();
    recorder.Reset();

    QElapsedTimer timer;
    timer.start();
    QTest::mouseRelease(button, Qt::LeftButton);
    std::set<QObject*> changed;
    for (QLineEdit* field : fields) {
        if (field->text() != before.value(field)) {
            changed.insert(field);
        }
    }
    do {
        QCoreApplication::processEvents();
    } while (!recorder.Covers(changed));
    return static_cast<double>(timer.nsecsElapsed()) / 1000.0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const int clicks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    SetUpAppearance();
    TAboutWindow about;
    TMainWindow form(&about);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    const QList<QLineEdit*> fields = form.findChildren<QLineEdit*>();
    PaintRecorder recorder(fields);
    auto* generate = form.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    auto* order = form.findChild<QPushButton*>(QStringLiteral("BitBtn2"));
    QList<QLineEdit*> drawn;
    for (int c = 1; c <= 6; ++c) {
        drawn << form.findChild<QLineEdit*>(QStringLiteral("value%1").arg(c));
    }

    // A complete drawn combination, so that Generate writes the hit column too.
    const QStringList unordered = {"42", "7", "19", "3", "54", "11"};
    for (int c = 0; c < 6; ++c) {
        drawn[c]->setText(unordered[c]);
    }
    QCoreApplication::processEvents();

    std::vector<double> generateTimes, orderTimes;
    for (int i = 0; i < clicks; ++i) {
        generateTimes.push_back(TimeClick(generate, fields, recorder));
    }
    for (int i = 0; i < clicks; ++i) {
        // Unordered again, so that every Order click changes the six fields.
        for (int c = 0; c < 6; ++c) {
            drawn[c]->setText(unordered[c]);
        }
        QCoreApplication::processEvents();
        orderTimes.push_back(TimeClick(order, fields, recorder));
    }
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    bench::PrintClicks("Generate", generateTimes);
    bench::PrintClicks("Order", orderTimes);
    return 0;
}
