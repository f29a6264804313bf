// The About window: names the program and its maker.
#pragma once

#include <QWidget>

class TForm3 : public QWidget {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);

    // Shows, raises and activates the window; centred on the screen the first
    // time, afterwards wherever it was left.
    void showAbout();

public slots:
    void BitBtn1Click();

private:
    bool placed_ = false;
};
