// Every control of the program's windows where the design places it at a
// density, by forms' own places scaled: a control left where it stood at
// another density fails, not only a window of the wrong size.
#pragma once

#include <windows.h>

#include <string>

class TMainWindow;
class TAboutWindow;

// The first control of the window that is not where the design puts it at
// `dpi`, described with where it is and where it should be; empty when every
// field, heading and button is in place (the fields and headings by their
// corner, the buttons and the picture by their whole rectangle).
std::string MisplacedInMainWindow(const TMainWindow& form, UINT dpi);
std::string MisplacedInAboutWindow(const TAboutWindow& about, UINT dpi);
