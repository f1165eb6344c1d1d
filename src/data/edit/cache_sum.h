#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// A sum that changes with any byte of a cache file's body. The body is taken eight bytes at a time, as the largest
// caches are megabytes, and each word gives a term of its own, mixed with its place: the sum of the terms, folded
// with the body's size, is the body's sum. A change to a few words changes the sum by their terms alone, so that
// the sum of a body changed in one place can be made from the words that it touched.

/// The sum of the terms of `words`, the first of which is the word at `first_word` of its body. A last word shorter
/// than eight bytes counts as if it ended in zeros.
std::uint64_t cache_word_terms(std::string_view words, std::size_t first_word);

/// The sum of a body of `body_size` bytes whose words' terms add up to `terms`.
std::uint32_t cache_sum_of_terms(std::uint64_t terms, std::size_t body_size);

std::uint32_t cache_body_sum(std::string_view body);
