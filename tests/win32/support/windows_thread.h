// What the program's start-up sets up on its thread before it builds a window.
#pragma once

// COM for the pictures and screen readers, and the common controls the
// windows use; as win32/Program.cpp does.
void PrepareThreadForWindows();
