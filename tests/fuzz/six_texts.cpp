/*
 * Cuts the input by shrinking a view over it, copying each piece into its own string, so the texts
 * outlive the input's buffer.
 */
#include "six_texts.h"

namespace fuzz {

engine::TDrawnTexts SixTexts(std::string_view input) {
    engine::TDrawnTexts texts;
    std::string_view rest = input;
    // Stops one short, leaving the last text for the remainder.
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        const std::size_t cut = rest.find('\n');
        if (cut == std::string_view::npos) {
            texts[i] = rest;
            return texts;
        }
        texts[i] = rest.substr(0, cut);
        rest.remove_prefix(cut + 1);
    }
    texts.back() = rest;
    return texts;
}

}  // namespace fuzz
