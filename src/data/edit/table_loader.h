#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "data/edit/raw_cache.h"
#include "data/edit/table_build.h"
#include "model/info_table.h"

/// Ties a table to the function that lists its stored fields.
template <typename Row>
CachedRows cached_rows(InfoTable<Row>& table, int count, int record_size, void (*transfer)(RecordCodec&, Row&)) {
    return {count, record_size, [&table, count] { table.reset(count); },
            [&table, transfer](RecordCodec& codec, int row) { transfer(codec, table[row]); }};
}

using LineParser = std::function<void(TableBuild&, EditLine)>;
using CsvRecordParser = std::function<void(TableBuild&, std::string_view record)>;

// These two fill a table from its cache, which they first compile from the edit file when it is not current.
// Any failure ends the program.
void load_info_table_from_text(std::string_view name, const CachedRows& rows, const LineParser& row_parser,
                               const std::function<void()>& post_pass = {});
void load_info_table_from_csv(std::string_view name, const CachedRows& rows, const CsvRecordParser& row_parser);

/// Shows how far the start-up has come, on the bottom row.
void show_parser_status(std::string_view text);

enum class CacheStage { compiled, read_back };
/// Called with a table's rows as compiled from its edit file, before they are cached, and again once they are read
/// back from the new cache; for the tools that check that a cache gives back what was written.
inline std::function<void(std::string_view name, const CachedRows& rows, CacheStage stage)> table_cache_hook;
