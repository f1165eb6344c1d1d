/*
 * Loads creature_flag_info from a CSV file or through its cached rows. trait_columns builds the
 * row parser, and transfer_trait moves the rows as records. The three names have a fixed width in
 * the record, so the CSV side cuts them to fit.
 */
#include "core/text.h"
#include "data/edit/csv_table.h"
#include "data/edit/table_loader.h"
#include "data/tables/tables.h"
#include "model/table_sizes.h"
#include "model/trait_info.h"

namespace {

constexpr int record_size = 204;
// The width that each name takes up inside a record.
constexpr std::size_t name_width = 50;

// Keeps at most 49 of the 50 places, so a cut name never fills the whole width. A shorter name
// passes unchanged.
auto cut_name(std::string TraitInfo::*member) {
    return [member](TraitInfo& trait, std::string_view field) { trait.*member = cut_text(field, name_width - 1); };
}

CsvTable<TraitInfo> trait_columns() {
    CsvTable csv(creature_flag_info, "[Initialize CF:%d]", ParseError::unknown_column);
    csv.column("ID2", cut_name(&TraitInfo::symbol_name));
    csv.column("NAME", cut_name(&TraitInfo::name));
    csv.column("E_NAME", cut_name(&TraitInfo::e_name));
    csv.numbers({"STR", "INT", "WIS", "DEX", "CON", "CHA"}, &TraitInfo::stat_mods);
    csv.numbers({"DIS", "DEV", "ROB", "EVA", "VOL", "STL", "SRH", "FOS", "THN", "THB"}, &TraitInfo::skill_mods);
    csv.number("INFRA", &TraitInfo::infra);
    csv.number("HITD_M", &TraitInfo::hit_die_mod);
    csv.number("EXP", &TraitInfo::exp_mod);
    csv.number("SPEED", &TraitInfo::speed_mod);
    csv.number("SPELL", &TraitInfo::spell);
    csv.descriptions();
    // FLAGS is a known header whose value is not stored.
    csv.ignored({"FLAGS"});
    return csv;
}

// The names lie in the record itself at name_width each, so changing that width moves all the
// values after them.
void transfer_trait(RecordCodec& codec, TraitInfo& trait) {
    codec.inline_text(trait.symbol_name, name_width);
    codec.inline_text(trait.name, name_width);
    codec.inline_text(trait.e_name, name_width);
    codec.fields(trait.spell, trait.stat_mods, trait.skill_mods, trait.infra, trait.hit_die_mod, trait.exp_mod,
                 trait.speed_mod);
    codec.text(trait.text);
    codec.text(trait.e_text);
}

} // namespace

void load_trait_table() {
    CsvTable<TraitInfo> parse_creature_flag_row = trait_columns();
    load_info_table_from_csv("creature_flag_info",
                             cached_rows(creature_flag_info, table_sizes.traits, record_size, transfer_trait),
                             parse_creature_flag_row);
}
