/*
 * Decodes the maker's notice from UTF-8 into a fresh QString.
 */
#include "ui/ProgramTexts.h"

#include "resources/maker.h"

QString MakerNotice() {
    return QString::fromUtf8(maker::Notice);
}
