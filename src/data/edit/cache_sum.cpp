#include "data/edit/cache_sum.h"

#include <cstring>

namespace {

constexpr std::size_t word_size = sizeof(std::uint64_t);

constexpr std::uint64_t place_step = 0x9E3779B97F4A7C15ULL;

/// Mixes a word with the key of its place. Each step can be undone, so two values of one word never give one term.
std::uint64_t term(std::uint64_t word, std::uint64_t place_key) {
    constexpr std::uint64_t multiplier = 0xBF58476D1CE4E5B9ULL;
    word = (word ^ place_key) * multiplier;
    return word ^ word >> 32;
}

} // namespace

std::uint64_t cache_word_terms(std::string_view words, std::size_t first_word) {
    std::uint64_t terms = 0;
    std::uint64_t place_key = first_word * place_step;
    std::size_t at = 0;
    for (; at + word_size <= words.size(); at += word_size, place_key += place_step) {
        std::uint64_t word = 0;
        std::memcpy(&word, words.data() + at, word_size);
        terms += term(word, place_key);
    }
    if (at < words.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, words.data() + at, words.size() - at);
        terms += term(word, place_key);
    }
    return terms;
}

std::uint32_t cache_sum_of_terms(std::uint64_t terms, std::size_t body_size) {
    // Mixed once more, so that a change of the terms reaches every bit before the sum is folded to 32.
    std::uint64_t sum = term(terms, body_size * place_step);
    sum = term(sum, place_step);
    return static_cast<std::uint32_t>(sum ^ sum >> 32);
}

std::uint32_t cache_body_sum(std::string_view body) {
    return cache_sum_of_terms(cache_word_terms(body, 0), body.size());
}
