// A second, independent reading of a typed number, to check the engine against.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reference {

// The value the text stands for, or nothing when it is not a number.
std::optional<std::int32_t> ReferenceNumber(std::string_view text);

// The message a text that is not a number is reported with.
std::string ReferenceMessage(std::string_view text);

}  // namespace reference
