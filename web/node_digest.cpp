#include "web/node_digest.h"

#include <emscripten.h>

#include <array>

namespace {

// 32 bytes in base64 are 44 characters; the 45th ends the string.
constexpr int Base64DigestSize = 45;

EM_JS(void, NodeSha256Base64, (const char* bytes, int length, char* digest, int size), {
    const hash = require('crypto').createHash('sha256');
    hash.update(HEAPU8.subarray(bytes, bytes + length));
    stringToUTF8(hash.digest('base64'), digest, size);
});

}  // namespace

namespace web {

std::string Sha256Base64(std::string_view bytes) {
    std::array<char, Base64DigestSize> digest{};
    NodeSha256Base64(bytes.data(), static_cast<int>(bytes.size()), digest.data(), Base64DigestSize);
    return digest.data();
}

}  // namespace web
