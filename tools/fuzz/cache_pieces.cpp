#include "fuzz/cache_pieces.h"

#include <algorithm>

namespace {

/// Where the header of a cache keeps the sizes of its parts, and its own size.
constexpr std::size_t header_size = 52;
constexpr std::size_t record_size_at = 6;
constexpr std::size_t info_size_at = 12;
constexpr std::size_t name_size_at = 16;
constexpr std::size_t text_size_at = 20;

/// The bytes that a piece over a buffer of texts takes at most, and the end of the cache that the cut piece keeps.
constexpr std::size_t buffer_piece_size = 4096;
constexpr std::size_t end_piece_size = 16;
/// The row of the later piece: the first rows of a table are often placeholders.
constexpr std::size_t later_row = 2;

std::uint32_t number_at(const std::string& cache, std::size_t at, std::size_t size) {
    std::uint32_t number = 0;
    for (std::size_t byte = size; byte-- > 0;) {
        number = number << 8 | static_cast<std::uint8_t>(cache[at + byte]);
    }
    return number;
}

CachePiece piece(std::string name, const std::string& cache, std::size_t place, std::size_t size,
                 std::uint32_t flags = 0) {
    place = std::min(place, cache.size());
    size = std::min(size, cache.size() - place);
    std::string bytes(piece_place_size, '\0');
    const auto placed = static_cast<std::uint32_t>(place) | flags;
    for (std::size_t byte = 0; byte < piece_place_size; ++byte) bytes[byte] = static_cast<char>(placed >> 8 * byte);
    return {std::move(name), bytes + cache.substr(place, size)};
}

} // namespace

std::size_t LaidPiece::size_over(std::size_t cache_size) const {
    const std::size_t end = place + bytes.size();
    return cuts ? end : std::max(end, cache_size);
}

std::optional<LaidPiece> piece_of_input(std::string_view input, std::size_t cache_size) {
    if (input.size() < piece_place_size || cache_size == 0) return std::nullopt;
    std::uint32_t placed = 0;
    for (std::size_t byte = piece_place_size; byte-- > 0;) {
        placed = placed << 8 | static_cast<std::uint8_t>(input[byte]);
    }
    return LaidPiece{(placed & ~top_byte_of_place) % cache_size, input.substr(piece_place_size),
                     (placed & top_byte_of_place) == cut_after_piece};
}

std::vector<CachePiece> pieces_of_cache(const std::string& cache) {
    if (cache.size() < header_size) return {{"whole", cache}};
    const std::size_t record_size = number_at(cache, record_size_at, 2);
    const std::size_t names = header_size + number_at(cache, info_size_at, 4);
    const std::size_t texts = names + number_at(cache, name_size_at, 4);
    const std::size_t tags = texts + number_at(cache, text_size_at, 4);
    return {
        piece("header", cache, 0, header_size + record_size),
        piece("row", cache, header_size + later_row * record_size, record_size),
        piece("names", cache, names, buffer_piece_size),
        piece("texts", cache, texts, buffer_piece_size),
        piece("tags", cache, tags, buffer_piece_size),
        piece("cut-end", cache, cache.size() - std::min(cache.size(), end_piece_size), end_piece_size, cut_after_piece),
    };
}
