// A session's keys pressed on this keyboard through SendInput.
#pragma once

#include "session_keys.h"

// A character is typed with its own key where the keyboard has one, Shift
// held where it needs it, and as a character of its own (VK_PACKET) where not.
void PressOnKeyboard(const KeyPress& key);
