// The platform-free texts are UTF-8; Qt shows QStrings.
#pragma once

#include <QString>

#include <string_view>

inline QString QtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
