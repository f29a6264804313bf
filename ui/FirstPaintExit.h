// Lets a benchmark time start-up as a whole process: when the environment
// variable TYVOLAN_EXIT_AFTER_FIRST_PAINT is set, the program quits as soon as
// the given window has been painted once. Without it, this does nothing.
#pragma once

class QWidget;

void ExitAfterFirstPaintIfAsked(QWidget& window);
