/*
 * Takes the most frequent colour of a text's pixels as the background, and the colour with the
 * highest contrast ratio against it as the ink.
 */
#include "support/text_contrast.h"

#include "forms/contrast.h"

#include <cstdio>
#include <unordered_map>

std::string TextContrast::Describe() const {
    char text[80];
    std::snprintf(text, sizeof text, "ink 0x%06X on 0x%06X, %.2f:1", static_cast<unsigned>(ink),
                  static_cast<unsigned>(background), ratio);
    return text;
}

TextContrast MeasureText(const std::vector<forms::Colour>& pixels) {
    TextContrast measured;
    std::unordered_map<forms::Colour, int> counts;
    int most = 0;
    for (const forms::Colour pixel : pixels) {
        // The mask drops the top byte, so it cannot split one colour into two. On a tie the colour
        // that reached the count first stays.
        const int count = ++counts[pixel & 0xFFFFFF];
        if (count > most) {
            most = count;
            measured.background = pixel & 0xFFFFFF;
        }
    }
    // With one colour, or no pixels, the ink stays equal to the background and the ratio 1.
    measured.ink = measured.background;
    for (const auto& [colour, count] : counts) {
        const double ratio = forms::ContrastRatio(colour, measured.background);
        if (ratio > measured.ratio) {
            measured.ratio = ratio;
            measured.ink = colour;
        }
    }
    return measured;
}
