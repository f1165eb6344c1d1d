/*
 * Loads store_pre_info from a CSV file or through its cached rows. store_preset_columns ties the
 * headers to members and the result parses each row, while transfer_store_preset moves the same
 * members in record order.
 */
#include "data/edit/csv_table.h"
#include "data/edit/keywords.h"
#include "data/edit/table_loader.h"
#include "data/fields.h"
#include "data/tables/tables.h"
#include "model/store_preset.h"
#include "model/table_sizes.h"

namespace {

constexpr int record_size = 24;

// Flags are added to those already set, so the order of the words and repeated words make no
// difference.
void parse_flags(StorePreset& preset, std::string_view field) {
    for (const std::string_view word : split_flag_words(field)) {
        const int bit = flag_number(store_flag_keywords, word, "未知の店フラグ '%s'。");
        // Turns the bit position into a one-bit word: position 2 gives 4. The position must be
        // below 32.
        preset.store_flags |= Flags<StoreFlag>::from_word(1U << bit);
    }
}

CsvTable<StorePreset> store_preset_columns() {
    CsvTable csv(store_pre_info, "[Initialize Store:%d]", ParseError::syntax);
    csv.names();
    csv.number("OWNER", &StorePreset::owner);
    csv.number("SIZE", &StorePreset::size);
    csv.number("WEALTH", &StorePreset::wealth);
    csv.column("FLAGS", parse_flags);
    csv.number("LEVEL", &StorePreset::level);
    return csv;
}

// Reordering these calls or arguments changes the layout of the cached record.
void transfer_store_preset(RecordCodec& codec, StorePreset& preset) {
    codec.name(preset.name);
    codec.name(preset.e_name);
    codec.fields(preset.owner, preset.size, preset.wealth, preset.store_flags, preset.level);
}

} // namespace

void load_store_preset_table() {
    CsvTable<StorePreset> parse_store_preset_row = store_preset_columns();
    load_info_table_from_csv("store_pre_info",
                             cached_rows(store_pre_info, table_sizes.store_presets, record_size, transfer_store_preset),
                             parse_store_preset_row);
}
