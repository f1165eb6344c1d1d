#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A table's cache larger than the fuzzer takes as one input, the species table's among them (8 MB: the cache holds
// every row up to the table's fixed size), is fuzzed a piece at a time. An input is a place in the cache, four bytes
// with the low byte first, and the bytes laid over the cache from there; the rest stays as the game wrote it. A place
// whose top byte is 0x80 cuts the cache short after the laid bytes. Bytes past the end lengthen the cache.

/// The largest input that the fuzzer takes whole.
inline constexpr std::size_t largest_fuzz_input = 1 << 20;

inline constexpr std::size_t piece_place_size = 4;
/// The top byte of a place that cuts. One value of the byte rather than a bit of it: a cache cut anywhere is refused
/// alike, and a bit that half the fuzzer's changes to a place would set made most inputs cuts, each of which has the
/// whole cache compiled, written and read again.
inline constexpr std::uint32_t cut_after_piece = 0x80000000U;
inline constexpr std::uint32_t top_byte_of_place = 0xFF000000U;

/// Where an input lays its bytes over a cache of `cache_size` bytes: a place past the end is taken round to the
/// start. Nothing for an input too short to name a place, which leaves the cache whole.
struct LaidPiece {
    std::size_t place = 0;
    std::string_view bytes;
    bool cuts = false;

    /// The size of the cache with the piece laid over it.
    std::size_t size_over(std::size_t cache_size) const;
};
std::optional<LaidPiece> piece_of_input(std::string_view input, std::size_t cache_size);

struct CachePiece {
    std::string name;
    std::string bytes;
};

/// Pieces of a cache that the game wrote, one over each of its parts: the header with the first row, a later row, the
/// names, the texts, the tags and the end, cut there.
std::vector<CachePiece> pieces_of_cache(const std::string& cache);
