// The one place where the program shows an error to the user.
#pragma once

#include <string_view>

class QWidget;

// A modal box with the application title, the critical icon, one OK button and
// the error's message (UTF-8). Returns when the user has closed it.
void ShowError(QWidget* parent, std::string_view message);
