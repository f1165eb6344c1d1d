/*
 * Converts between stored and plain bytes, and finds or renews the two sums inside the stream. A
 * caller can pass the place from find_sums to chain_with_sums_made_right after changing plain
 * bytes.
 */
#include "support/chained_bytes.h"

Bytes plain_of(const Bytes& stored, std::uint8_t seed) {
    Bytes plain;
    std::uint8_t chain = seed;
    for (const std::uint8_t byte : stored) {
        plain.push_back(chain ^ byte);
        // The link is the stored byte, so a changed stored byte alters just its own plain byte and
        // the next.
        chain = byte;
    }
    return plain;
}

Bytes chain_of(const Bytes& plain, std::uint8_t seed) {
    Bytes stored;
    std::uint8_t chain = seed;
    // With seed 5, the plain bytes 1 and 2 are stored as 4 and 6.
    for (const std::uint8_t byte : plain) stored.push_back(chain ^= byte);
    return stored;
}

namespace {

std::uint32_t word_at(const Bytes& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

} // namespace

std::size_t find_sums(const Bytes& stored, std::uint8_t seed) {
    const Bytes plain = plain_of(stored, seed);
    std::uint32_t plain_sum = 0;
    std::uint32_t encoded_sum = 0;
    for (std::size_t at = 0; at + 8 <= plain.size(); ++at) {
        // The second sum also covers the four stored bytes of the first.
        std::uint32_t encoded_after = encoded_sum;
        for (int i = 0; i < 4; ++i) encoded_after += stored[at + i];
        if (word_at(plain, at) == plain_sum && word_at(plain, at + 4) == encoded_after) return at;
        plain_sum += plain[at];
        encoded_sum += stored[at];
    }
    return plain.size();
}

// Needs eight bytes of room from `sums_at` on, which are overwritten.
Bytes chain_with_sums_made_right(Bytes plain, std::uint8_t seed, std::size_t sums_at) {
    std::uint32_t plain_sum = 0;
    std::uint32_t encoded_sum = 0;
    std::uint8_t chain = seed;
    const auto count = [&](std::size_t at) {
        plain_sum += plain[at];
        chain ^= plain[at];
        encoded_sum += chain;
    };
    for (std::size_t at = 0; at < sums_at; ++at) count(at);
    for (int i = 0; i < 4; ++i) plain[sums_at + i] = static_cast<std::uint8_t>(plain_sum >> (8 * i));
    // The first sum must be in place before it is counted, because its stored bytes belong to the
    // second.
    for (int i = 0; i < 4; ++i) count(sums_at + i);
    for (int i = 0; i < 4; ++i) plain[sums_at + 4 + i] = static_cast<std::uint8_t>(encoded_sum >> (8 * i));
    return chain_of(plain, seed);
}
