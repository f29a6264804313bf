/*
 * Passes on the notice from resources/maker.h to the front ends.
 */
#include "forms/texts.h"

#include "resources/maker.h"

namespace forms {

std::string_view MakerNotice() {
    return maker::Notice;
}

}  // namespace forms
