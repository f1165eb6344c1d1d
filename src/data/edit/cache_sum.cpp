#include "data/edit/cache_sum.h"

#include <cstring>

std::uint32_t cache_body_sum(std::string_view body) {
    constexpr std::uint64_t start = 14695981039346656037ULL;
    constexpr std::uint64_t prime = 1099511628211ULL;
    std::uint64_t sum = start;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= body.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, body.data() + at, sizeof word);
        sum = (sum ^ word) * prime;
    }
    for (; at < body.size(); ++at) sum = (sum ^ static_cast<unsigned char>(body[at])) * prime;
    return static_cast<std::uint32_t>(sum ^ (sum >> 32));
}
