/*
 * Computes a SHA-256 digest in plain C++ and turns a 32-byte digest into base64 text. Sha256 pads
 * a copy of the message to whole 64-byte blocks and hands them in order to Compress, which folds
 * each into the same eight-word hash. Base64 is a separate step that the caller applies to the
 * result. The tables are constants and nothing is kept between calls.
 */
#include "web/sha256.h"

#include <bit>

namespace web {

namespace {

// FIPS 180-4: the first 32 bits of the fractional parts of the cube roots of
// the first 64 primes, and of the square roots of the first 8.
constexpr std::array<std::uint32_t, 64> RoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
constexpr std::array<std::uint32_t, 8> InitialHash = {
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

// Reads exactly 64 bytes from `block` and updates `hash` in place, so each block's result depends
// on all the blocks before it.
void Compress(std::array<std::uint32_t, 8>& hash, const std::uint8_t* block) {
    std::array<std::uint32_t, 64> w{};
    for (int i = 0; i < 16; ++i) {
        // Big-endian whatever the machine: bytes 61 62 63 80 give 0x61626380. Widening first keeps
        // the shift by 24 out of a signed int.
        w[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
               std::uint32_t{block[4 * i + 2]} << 8 | std::uint32_t{block[4 * i + 3]};
    }
    for (int i = 16; i < 64; ++i) {
        const std::uint32_t s0 =
            std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 =
            std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    // Copies, not references: `hash` must keep its old words for the addition after the rounds.
    auto [a, b, c, d, e, f, g, h] = hash;
    for (int i = 0; i < 64; ++i) {
        const std::uint32_t t1 = h + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) +
                                 ((e & f) ^ (~e & g)) + RoundConstants[i] + w[i];
        const std::uint32_t t2 =
            (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // From h down to a, so that each takes its neighbour's value before that is overwritten.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    const std::array<std::uint32_t, 8> added = {a, b, c, d, e, f, g, h};
    for (int i = 0; i < 8; ++i) {
        hash[i] += added[i];
    }
}

}  // namespace

std::array<std::uint8_t, 32> Sha256(std::string_view bytes) {
    // The message, a 1 bit, zeros up to 8 bytes short of a whole block, and
    // its length in bits, big-endian.
    std::string message(bytes);
    // Widened before multiplying, so that a 32-bit size_t cannot wrap.
    const std::uint64_t bits = std::uint64_t{bytes.size()} * 8;
    message += static_cast<char>(0x80);
    // 3 bytes grow to 4 with the marker, then to 56: one block. 56 bytes grow to 57, past the
    // mark, and run on to 120: two blocks.
    while (message.size() % 64 != 56) {
        message += '\0';
    }
    for (int shift = 56; shift >= 0; shift -= 8) {
        message += static_cast<char>((bits >> shift) & 0xff);
    }
    std::array<std::uint32_t, 8> hash = InitialHash;
    for (std::size_t at = 0; at < message.size(); at += 64) {
        Compress(hash, reinterpret_cast<const std::uint8_t*>(message.data() + at));
    }
    std::array<std::uint8_t, 32> digest{};
    for (int i = 0; i < 32; ++i) {
        // High byte first: i = 5 takes word 1 shifted right by 16, its second byte.
        digest[i] = static_cast<std::uint8_t>(hash[i / 4] >> (24 - 8 * (i % 4)));
    }
    return digest;
}

std::string Base64(const std::array<std::uint8_t, 32>& bytes) {
    static constexpr std::string_view Digits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // The last turn, at 30, has two bytes left: three digits and one '=', 44 characters in all.
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t left = bytes.size() - at;
        const std::uint32_t group = std::uint32_t{bytes[at]} << 16 |
                                    (left > 1 ? std::uint32_t{bytes[at + 1]} << 8 : 0) |
                                    (left > 2 ? std::uint32_t{bytes[at + 2]} : 0);
        text += Digits[group >> 18 & 63];
        text += Digits[group >> 12 & 63];
        text += left > 1 ? Digits[group >> 6 & 63] : '=';
        text += left > 2 ? Digits[group & 63] : '=';
    }
    return text;
}

}  // namespace web
