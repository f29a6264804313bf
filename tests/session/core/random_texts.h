// What the session types: characters of the kinds a player might type into a
// number field, long texts to paste, and the ways of writing a drawn number.
#pragma once

#include "session_random.h"

#include <string>

// Digits and signs mostly, then blanks, "$", "x", "X", Latin and Cyrillic letters.
char16_t RandomCharacter(SessionRandom& random);

// From 20 to 2019 such characters.
std::u16string RandomLongText(SessionRandom& random);

// number as a drawn field may hold it: plain, with a leading "0", "+", blank or
// "-", hexadecimal, or now and then the placeholder or a text that is no number.
std::u16string RandomDrawnText(SessionRandom& random, int number);
