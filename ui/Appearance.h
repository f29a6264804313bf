// Makes the windows look alike on every machine: the program's icon, the same
// widget style and, where the designed fonts are missing, look-alikes of them.
#pragma once

// Call once, after the application object exists and before any window is built.
void SetUpAppearance();
