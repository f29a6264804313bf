// The one place where the program shows an error to the user.
#pragma once

#include <QString>

#include <exception>

class QWidget;

// The message as the box shows it: a full stop is added unless the message is
// empty or already ends in a blank, a control character or one of "!" to ".".
QString ErrorText(const QString& message);

// A modal box with the application title, the critical icon, one OK button and
// the error's message. Returns when the user has closed it.
void ShowError(QWidget* parent, const std::exception& error);
