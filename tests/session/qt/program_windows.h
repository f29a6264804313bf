// The program's two windows, built as the program builds them at start-up, and
// the controls a session works with, found by their object names.
#pragma once

#include "window_texts.h"

#include <array>
#include <memory>

class QAction;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QWidget;
class TMainWindow;
class TAboutWindow;

class ProgramWindows {
public:
    // Needs the application object; leaves the main window shown and active.
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    TMainWindow& form1() const { return *form1_; }
    TAboutWindow& form3() const { return *form3_; }

    QLineEdit& field(int index) const { return *fields_[index]; }
    // The index of a field of the main window, or -1 for any other widget.
    int IndexOf(const QWidget* widget) const;

    QPushButton& generate() const { return *generate_; }
    QPushButton& order() const { return *order_; }
    QMenuBar& menuBar() const { return *menuBar_; }
    QAction& about() const { return *about_; }
    QPushButton& ok() const { return *ok_; }  // of the About window

    // What the fields show, and what the main window's board holds.
    WindowTexts Shown() const;
    WindowTexts Board() const;

private:
    std::unique_ptr<TAboutWindow> form3_;
    std::unique_ptr<TMainWindow> form1_;
    std::array<QLineEdit*, FieldCount> fields_{};
    QPushButton* generate_ = nullptr;
    QPushButton* order_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QAction* about_ = nullptr;
    QPushButton* ok_ = nullptr;
};
