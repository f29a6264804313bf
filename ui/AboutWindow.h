// The About window: names the program and its maker. A plain top-level window,
// not a dialog, so Escape does nothing; its "ОК" button is the way out. Screen
// readers are told it is a dialog all the same.
#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QStatusBar;

class TAboutWindow : public QWidget {
    Q_OBJECT

public:
    explicit TAboutWindow(QWidget* parent = nullptr);

    // Shows, raises and activates the window with the focus on "ОК"; centred on
    // the screen the first time, afterwards wherever it was left. While it is
    // shown already, only brings it to the front.
    void showAbout();

public slots:
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildPicture();
    void BuildLabels();
    void BuildButton();
    void BuildStatusBar();
    void CompleteForShowing();
    // The face and the texts' colours from the application's palette: navy
    // where it stands out, the palette's text colour where not.
    void FollowPalette();

    QLabel* image1_ = nullptr;
    std::array<QLabel*, 6> labels_{};
    QPushButton* bitBtn1_ = nullptr;
    QStatusBar* statusBar1_ = nullptr;
    bool placed_ = false;
};
