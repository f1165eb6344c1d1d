#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/edit/record_codec.h"

/// The rows of one table as a cache file sees them.
struct CachedRows {
    int count = 0;
    int record_size = 0;
    /// Empties the table and gives it `count` rows.
    std::function<void()> reset;
    std::function<void(RecordCodec&, int row)> transfer;
};

/// Whether the edit file is newer than the cache. A cache without its edit file counts as current.
bool raw_cache_is_stale(const std::string& cache_path, const std::string& edit_path);

/// Fills the rows and gives the stored hash; nothing when the file is missing, foreign or damaged.
std::optional<std::uint8_t> read_raw_cache(const std::string& path, const CachedRows& rows);

/// Replaces the cache. A failure shows when it is read back.
void write_raw_cache(const std::string& path, const CachedRows& rows, const TableTexts& texts, std::uint8_t hash);

/// The size of a cache file's header, which comes before its records.
inline constexpr std::size_t cache_header_size = 52;

/// The size of the body that a cache's header gives; nothing where the bytes are too short to hold it.
std::optional<std::size_t> cache_body_size(std::string_view cache);

/// Writes `sum` in a cache's header as the sum of its body.
void put_cache_sum(std::string& cache, std::uint32_t sum);

/// Gives a cache's bytes the sum of their body that the game writes in the header, so that damage the sum would
/// refuse reaches the reading of the records; false where the bytes are too short for the body their header gives.
bool put_cache_sum_right(std::string& cache);

/// The rows as a cache would store them, each text with an entry of its own in the order met: two sets of rows
/// give the same bytes exactly when they would be read back alike.
std::string rows_as_stored(const CachedRows& rows);
