/*
 * Loads race_info from a CSV file or through its cached rows. race_columns ties each column header
 * to a member or a small parser, and the resulting object then serves as the row parser.
 * transfer_race moves the same rows as fixed-size records, with bytes to skip where a record holds
 * something that no member takes.
 */
#include "data/edit/csv_table.h"
#include "data/edit/table_loader.h"
#include "data/edit/trait_list.h"
#include "data/tables/tables.h"
#include "model/race_info.h"

namespace {

constexpr int record_size = 8484;

// The "0x" prefix is required and consumed first, so "0x3" gives the mask 3.
void parse_sex_mask(RaceInfo& race, std::string_view field) {
    Scanner scanner(field);
    scanner.expect("0x");
    race.sex_mask = scanner.number(Scanner::hexadecimal);
}

CsvTable<RaceInfo> race_columns() {
    CsvTable csv(race_info, "[Initialize RC:%d]", ParseError::unknown_column);
    csv.names();
    csv.descriptions();
    csv.number("CM", &RaceInfo::cm);
    csv.column("SEX", parse_sex_mask);
    csv.number("LEV", &RaceInfo::base_level);
    csv.number("DR", &RaceInfo::base_divine_rank);
    // The headers are listed in the order of the array's elements, so changing the order of either
    // one puts values in the wrong stat.
    csv.numbers({"P_STR", "P_INT", "P_WIS", "P_DEX", "P_CON", "P_CHA"}, &RaceInfo::pure_stats);
    csv.numbers({"H_STR", "H_INT", "H_WIS", "H_DEX", "H_CON", "H_CHA"}, &RaceInfo::mixed_stats);
    csv.numbers({"P_DIS", "P_DEV", "P_ROB", "P_EVA", "P_VOL", "P_STL", "P_SRH", "P_FOS", "P_THN", "P_THB"},
                &RaceInfo::pure_skills);
    csv.numbers({"H_DIS", "H_DEV", "H_ROB", "H_EVA", "H_VOL", "H_STL", "H_SRH", "H_FOS", "H_THN", "H_THB"},
                &RaceInfo::mixed_skills);
    csv.number("P_INFRA", &RaceInfo::infra);
    csv.number("H_INFRA", &RaceInfo::infra);
    csv.body_sizes();
    csv.number("P_EXP", &RaceInfo::pure_exp);
    csv.number("H_EXP", &RaceInfo::mixed_exp);
    csv.number("AGE", &RaceInfo::age);
    csv.number("AGE_ADD", &RaceInfo::age_add);
    // Both flag columns use the same list syntax; the lambdas only choose which set of traits
    // receives the list.
    csv.column("P_FLAGS", [](RaceInfo& race, std::string_view list) { parse_trait_list(race.pure_traits, list); });
    csv.column("H_FLAGS", [](RaceInfo& race, std::string_view list) { parse_trait_list(race.mixed_traits, list); });
    // Known headers whose values are not stored. Naming them keeps them apart from unknown
    // columns.
    csv.ignored({"P_HITD_M", "H_HITD_M", "SYM", "SUIT_CLASS"});
    return csv;
}

// Members and skipped bytes must stay in record order: one misplaced skip shifts everything after
// it.
void transfer_race(RecordCodec& codec, RaceInfo& race) {
    constexpr int name_reference_bytes = 8;
    constexpr int unfilled_value_bytes = 341;
    codec.skip(name_reference_bytes);
    codec.name(race.name);
    codec.name(race.e_name);
    codec.text(race.text);
    codec.text(race.e_text);
    codec.fields(race.cm, race.sex_mask, race.pure_stats, race.pure_skills, race.mixed_stats, race.mixed_skills,
                 race.hit_die_bonus, race.pure_exp);
    codec.skip(sizeof(std::int16_t));
    codec.fields(race.mixed_exp, race.age, race.age_add, race.sizes, race.base_level, race.base_divine_rank,
                 race.infra);
    // Moves past the block between infra and the trait sets, which corresponds to no member
    // transferred here.
    codec.skip(unfilled_value_bytes);
    codec.traits(race.pure_traits);
    codec.traits(race.mixed_traits);
}

} // namespace

void load_race_table() {
    CsvTable<RaceInfo> parse_race_row = race_columns();
    // The row count is the constant race_count, not a member of table_sizes.
    load_info_table_from_csv("race_info", cached_rows(race_info, race_count, record_size, transfer_race),
                             parse_race_row);
}
