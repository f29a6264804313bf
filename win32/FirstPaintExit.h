// Lets a benchmark time start-up as a whole process: when the environment
// variable TYVOLAN_EXIT_AFTER_FIRST_PAINT is set (not empty), the program
// quits as soon as its main window has been painted once.
#pragma once

bool ExitAfterFirstPaintAsked();
