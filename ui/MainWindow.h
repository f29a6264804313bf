// The main window: the grid of generated combinations, their hit counts, the
// drawn combination and the two commands.
#pragma once

#include "board/board.h"
#include "forms/command.h"
#include "forms/main_window.h"

#include <QFont>
#include <QMainWindow>

#include <array>
#include <cstddef>
#include <string>

class QKeyEvent;
class QLineEdit;
class QPushButton;
class TAnnouncement;
class TAboutWindow;

class TMainWindow : public QMainWindow, private forms::CommandDisplay {
    Q_OBJECT

public:
    // about is the About window that the menu shows; it may be null.
    explicit TMainWindow(TAboutWindow* about, QWidget* parent = nullptr);

    // The texts of the fields, as the commands see them.
    const board::TBoard& Board() const { return board_; }

public slots:
    void BitBtn1Click();  // Generate
    void BitBtn2Click();  // Order
    void About1Click();

    // A key in the drawn field of this column (value1 ... value6): Enter moves
    // the focus on; the key still reaches the field.
    void valueKeyPress(std::size_t column, const QKeyEvent* event);

protected:
    // The keys in the fields that move the focus: Enter, above, and the arrow
    // keys, which walk the board (forms::main_window::ArrowMovesTo).
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Binding {
        QLineEdit* field = nullptr;
        std::string* text = nullptr;
        forms::main_window::Field place;
    };

    void AddField(forms::main_window::Field field);
    void BuildLabels();
    QPushButton* AddPictureButton(const forms::main_window::PictureButton& design);
    void BuildMenuAndStatusBar();
    void SetTabOrder();
    // The face and the texts' colours from the application's palette.
    void FollowPalette();

    // How a command's outcome is shown.
    void ShowBoard() override;
    void ShowError(std::string_view message) override;
    void Announce(std::string_view text) override;
    bool ArrowMovesFocus(const Binding& from, const QKeyEvent* event);
    static void MoveFocusTo(QWidget* next);

    board::TBoard board_;
    TAboutWindow* about_;
    QWidget* client_ = nullptr;
    QFont fieldFont_;
    int fieldHeight_ = 0;
    std::array<Binding, forms::main_window::FieldCount> bindings_{};
    std::array<QLineEdit*, board::ColumnCount> value_{};
    std::array<QWidget*, board::ColumnCount> enterMovesTo_{};
    QPushButton* bitBtn1_ = nullptr;
    QPushButton* bitBtn2_ = nullptr;
    TAnnouncement* announcement_ = nullptr;
    bool placed_ = false;
};
