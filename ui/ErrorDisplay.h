// The one place where the program shows an error to the user.
#pragma once

#include <exception>

class QWidget;

// A modal box with the application title, the critical icon, one OK button and
// the error's message. Returns when the user has closed it.
void ShowError(QWidget* parent, const std::exception& error);
