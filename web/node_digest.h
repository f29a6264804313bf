// The digests the page names its inline style sheet by, in its
// Content-Security-Policy: taken by Node.js, which runs the page's writer,
// with its own cryptography (OpenSSL's).
#pragma once

#include <string>
#include <string_view>

namespace web {

// The base64 of the SHA-256 digest of `bytes`.
std::string Sha256Base64(std::string_view bytes);

}  // namespace web
