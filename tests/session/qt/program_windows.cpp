/*
 * Builds the two windows in the order the program does, finds the controls a session needs by
 * object name, and returns from the constructor only once the main window is active. The pointers
 * found there serve every accessor afterwards, while the two text snapshots are read afresh at
 * each call.
 */
#include "program_windows.h"

#include "board_texts.h"

#include "ui/AboutWindow.h"
#include "ui/Appearance.h"
#include "ui/MainWindow.h"
#include "ui/QtTranslations.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <stdexcept>

namespace {

template <class T> T* Find(const QObject& parent, const QString& name) {
    auto* found = parent.findChild<T*>(name);
    if (found == nullptr) {
        // A missing control stops the construction here, so the accessors can dereference their
        // pointers without a check.
        throw std::runtime_error("no control named " + name.toStdString());
    }
    return found;
}

}  // namespace

ProgramWindows::ProgramWindows() {
    // As the program starts: Qt's texts in Ukrainian, the appearance, then the
    // hidden About window and the main window that holds it.
    InstallQtTranslations();
    SetUpAppearance();
    form3_ = std::make_unique<TAboutWindow>();
    // The main window gets a bare pointer to the About window. form3_ is declared before form1_
    // and is therefore destroyed after it.
    form1_ = std::make_unique<TMainWindow>(form3_.get());

    for (int i = 0; i < FieldCount; ++i) {
        fields_[i] = Find<QLineEdit>(*form1_, QString::fromStdString(FieldName(i)));
    }
    generate_ = Find<QPushButton>(*form1_, QStringLiteral("BitBtn1"));
    order_ = Find<QPushButton>(*form1_, QStringLiteral("BitBtn2"));
    menuBar_ = Find<QMenuBar>(*form1_, QStringLiteral("MainMenu1"));
    about_ = Find<QAction>(*form1_, QStringLiteral("About1"));
    // Both windows have a BitBtn1; the parent searched decides which one is found.
    ok_ = Find<QPushButton>(*form3_, QStringLiteral("BitBtn1"));

    form1_->show();
    if (!QTest::qWaitForWindowActive(form1_.get())) {
        throw std::runtime_error("the main window did not become active");
    }
}

ProgramWindows::~ProgramWindows() = default;

int ProgramWindows::IndexOf(const QWidget* widget) const {
    for (int i = 0; i < FieldCount; ++i) {
        if (fields_[i] == widget) {
            return i;
        }
    }
    return -1;
}

WindowTexts ProgramWindows::Shown() const {
    WindowTexts shown;
    for (int i = 0; i < FieldCount; ++i) {
        shown.texts[i] = fields_[i]->text().toStdU16String();
    }
    return shown;
}

WindowTexts ProgramWindows::Board() const {
    return BoardTexts(form1_->Board());
}
