// SHA-256, for the page's Content-Security-Policy, which names its inline
// style sheet by the base64 of its digest.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace web {

std::array<std::uint8_t, 32> Sha256(std::string_view bytes);

std::string Base64(const std::array<std::uint8_t, 32>& bytes);

}  // namespace web
