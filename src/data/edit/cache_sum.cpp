#include "data/edit/cache_sum.h"

#include <array>
#include <cstring>

std::uint32_t cache_body_sum(std::string_view body) {
    constexpr std::uint64_t start = 14695981039346656037ULL;
    constexpr std::uint64_t prime = 1099511628211ULL;
    // Four words at a time, each into a sum of its own, so that the multiplications need not wait on each other.
    constexpr std::size_t lanes = 4;
    constexpr std::size_t word = sizeof(std::uint64_t);
    std::array<std::uint64_t, lanes> sums{start, start + 1, start + 2, start + 3};
    std::size_t at = 0;
    for (; at + lanes * word <= body.size(); at += lanes * word) {
        for (std::size_t lane = 0; lane < lanes; ++lane) {
            std::uint64_t value = 0;
            std::memcpy(&value, body.data() + at + lane * word, word);
            sums[lane] = (sums[lane] ^ value) * prime;
        }
    }
    std::uint64_t sum = start;
    for (const std::uint64_t lane : sums) sum = (sum ^ lane) * prime;
    for (; at < body.size(); ++at) sum = (sum ^ static_cast<unsigned char>(body[at])) * prime;
    return static_cast<std::uint32_t>(sum ^ (sum >> 32));
}
