#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The chained stretch of a savefile or a saved-floor file, as the tools that damage them see it: each stored
// byte is the exclusive or of its plain byte and the stored byte before it, the first with the seed byte.

using Bytes = std::vector<std::uint8_t>;

Bytes plain_of(const Bytes& stored, std::uint8_t seed);
Bytes chain_of(const Bytes& plain, std::uint8_t seed);

/// The place where the stream holds its own two sums, or the size of the stretch when it holds none.
std::size_t find_sums(const Bytes& stored, std::uint8_t seed);

/// Gives the plain bytes before `sums_at` their two sums at `sums_at`, and chains everything again.
Bytes chain_with_sums_made_right(Bytes plain, std::uint8_t seed, std::size_t sums_at);
