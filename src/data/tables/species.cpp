/*
 * Loads species_info from a CSV file or through its cached rows. species_columns maps headers to
 * members, using small parsers for fields that hold keywords, flags or several lines.
 * parse_species_row applies those columns to a record and then fills the members that derive from
 * others. The cached record holds these derived members too, so nothing is left to do after the
 * load.
 */
#include "model/species.h"

#include "data/edit/csv_table.h"
#include "data/edit/keywords.h"
#include "data/edit/table_loader.h"
#include "data/edit/trait_list.h"
#include "data/fields.h"
#include "data/tables/tables.h"
#include "model/table_sizes.h"

namespace {

constexpr int record_size = 6532;
// parse_drop writes the drop arrays at the line's number without a check of its own, so this must
// not exceed their length.
constexpr std::size_t max_drop_lines = 12;

/// A column that takes a number, a keyword, "VARIABLE", or "NONE" when that is not among its keywords.
int identity_value(std::string_view field, Keywords keywords) {
    // A leading "0x" selects base sixteen; other fields are read as decimal.
    const int base = field.starts_with("0x") ? Scanner::hexadecimal : Scanner::decimal;
    if (const auto number = Scanner(field).try_number(base)) return *number;
    // The keywords come before the two special words, so a list with its own NONE yields its own
    // number instead of species_value_none.
    if (const auto number = find_keyword(keywords, field)) return *number;
    if (field == "VARIABLE") return species_value_variable;
    // Any other word is rejected here instead of being taken as none.
    require(field == "NONE");
    return species_value_none;
}

// Builds a column parser for one member. The member pointer's type gives Value, so the same code
// casts to an enum or to a plain number. Without keywords, as for PATRON or FATHER, the column
// takes a number, VARIABLE or NONE.
template <typename Value>
auto identity(Value Species::*member, Keywords keywords = {}) {
    return [member, keywords](Species& species, std::string_view field) {
        species.*member = static_cast<Value>(identity_value(field, keywords));
    };
}

// The test keeps an empty field from being indexed and gives '\0' in its place.
char first_character(std::string_view field) {
    return field.empty() ? '\0' : field[0];
}

void parse_symbol(Species& species, std::string_view field) {
    species.symbol = species.current_symbol = first_character(field);
}

// A letter that stands for no colour gives Colour::unknown and does not fail the row.
void parse_colour(Species& species, std::string_view field) {
    species.colour = species.current_colour = colour_letter_to_index(first_character(field)).value_or(Colour::unknown);
}

void parse_authority(Species& species, std::string_view field) {
    for (const std::string_view word : split_flag_words(field)) {
        // The looked-up number is a bit position, so 4 sets the value 16, and several words
        // combine in one mask.
        species.authority |= 1U << flag_number(authority_keywords, word, "未知のモンスター・フラグ '%s'。");
    }
}

// Serves both the FLAG and the ACTION column, which share trait_levels.
void parse_traits(Species& species, std::string_view field) {
    parse_trait_list(species.trait_levels, field);
}

/// A column with one entry on each line; `parse_entry` takes the species, the entry's number and its text.
auto each_line(std::size_t limit, void (*parse_entry)(Species&, std::size_t, std::string_view)) {
    // Captures by value, because the returned parser is used after each_line has ended.
    return [limit, parse_entry](Species& species, std::string_view field) {
        const std::vector<std::string_view> lines = split_at_any(field, "\n");
        // Rejects a field with too many lines before any entry is written. The entry parsers rely
        // on this for their array index.
        require(lines.size() <= limit);
        for (std::size_t i = 0; i < lines.size(); ++i) parse_entry(species, i, lines[i]);
    };
}

/// "METHOD:EFFECT:XdY"
void parse_blow(Species& species, std::size_t i, std::string_view line) {
    Scanner scanner(line);
    Blow& blow = species.blows[i];
    blow.method = static_cast<BlowMethod>(keyword_number(blow_method_keywords, scanner.take_until(':')));
    blow.effect = static_cast<BlowEffect>(keyword_number(blow_effect_keywords, scanner.take_until(':')));
    // The dice are what remains after the two keywords: "2d6" gives dice_num 2 and dice_sides 6.
    blow.dice_num = leading_number(scanner.take_until('d'));
    blow.dice_sides = leading_number(scanner.rest());
}

/// "species:XdY"
void parse_escort(Species& species, std::size_t i, std::string_view line) {
    // "45:2d3" puts 45, 2 and 3 at the same position of three parallel arrays.
    std::tie(species.escort_species[i], species.escort_dice_num[i], species.escort_dice_sides[i]) =
        scan_numbers(line, ":d");
}

// One parsed drop line, before parse_drop spreads it over the arrays of the species. Parts that a
// line's form does not mention stay zero.
struct Drop {
    DropKind kind = DropKind::given;
    int artifact = 0;
    int tval = 0;
    int sval = 0;
    int chance = 0;
    int ego = 0;
};

// A prefix decides which numbers follow. "GOOD:23:4:50" gives a good drop with tval 23, sval 4 and
// chance 50, while "ART:7:100" gives artifact 7 with chance 100 and keeps the kind as given. A
// line without a prefix has four numbers: artifact, tval, sval and chance.
Drop scan_drop(std::string_view line) {
    constexpr std::pair<std::string_view, DropKind> qualities[] = {
        {"NORMAL:", DropKind::normal}, {"GOOD:", DropKind::good}, {"GREAT:", DropKind::great}};
    Drop drop;
    Scanner scanner(line);
    for (const auto& [prefix, kind] : qualities) {
        if (!scanner.accept(prefix)) continue;
        drop.kind = kind;
        std::tie(drop.tval, drop.sval, drop.chance) = scan_numbers(scanner.rest(), "::");
        return drop;
    }
    if (scanner.accept("ART:")) {
        std::tie(drop.artifact, drop.chance) = scan_numbers(scanner.rest(), ":");
    } else if (scanner.accept("EGO:")) {
        // An ego drop counts as great, and its ego number comes before tval and sval.
        drop.kind = DropKind::great;
        std::tie(drop.ego, drop.tval, drop.sval, drop.chance) = scan_numbers(scanner.rest(), ":::");
    } else {
        std::tie(drop.artifact, drop.tval, drop.sval, drop.chance) = scan_numbers(line, ":::");
    }
    return drop;
}

// The six arrays are parallel: index i in each of them describes the same drop. The artifact goes
// to drop_a, tval to drop_b and sval to drop_c.
void parse_drop(Species& species, std::size_t i, std::string_view line) {
    const Drop drop = scan_drop(line);
    species.drop_kind[i] = drop.kind;
    species.drop_a[i] = drop.artifact;
    species.drop_b[i] = drop.tval;
    species.drop_c[i] = drop.sval;
    species.drop_chance[i] = drop.chance;
    species.drop_ego[i] = drop.ego;
}

CsvTable<Species> species_columns() {
    CsvTable csv(species_info, "[Initialize Monster:%d]", ParseError::syntax);
    csv.names();
    csv.descriptions();
    csv.column("SYM", parse_symbol);
    csv.column("COL", parse_colour);
    csv.column("RACE1", identity(&Species::race1, race_keywords));
    csv.column("RACE2", identity(&Species::race2, race_keywords));
    csv.column("CLASS", identity(&Species::class_idx, class_keywords));
    csv.column("CHARA", identity(&Species::personality, personality_keywords));
    csv.column("RELM1", identity(&Species::realm1, realm_keywords));
    csv.column("RELM2", identity(&Species::realm2, realm_keywords));
    csv.column("PATRON", identity(&Species::patron));
    csv.column("SEX", identity(&Species::sex));
    csv.column("FATHER", identity(&Species::father));
    csv.column("MOTHER", identity(&Species::mother));
    csv.column("AUTHORITY", parse_authority);
    csv.number("LEV", &Species::level);
    csv.number("RARE", &Species::rarity);
    csv.number("EXP", &Species::exp);
    csv.number("N_EXP", &Species::evolve_exp);
    // Some headers differ from their members, so go by the member: N_MIN fills evolves_into, and
    // VIS below fills sleep.
    csv.number("N_MIN", &Species::evolves_into);
    csv.number("AGE", &Species::age);
    csv.number("SC", &Species::social_class);
    csv.number("DV", &Species::divine_rank);
    csv.number("AC", &Species::ac);
    csv.number("VIS", &Species::sleep);
    csv.number("ALERT", &Species::detection_range);
    csv.number("SP", &Species::speed_mod);
    csv.numbers({"STR", "INT", "WIS", "DEX", "CON", "CHA"}, &Species::stats);
    csv.body_sizes();
    csv.number("SPELL", &Species::spell_freq);
    // The limit passed with each parser bounds the index into the arrays it writes.
    csv.column("BATTLE", each_line(max_blows, parse_blow));
    csv.column("UNDERLING", each_line(Species::max_escorts, parse_escort));
    csv.column("ARTIFACT", each_line(max_drop_lines, parse_drop));
    csv.column("FLAG", parse_traits);
    csv.column("ACTION", parse_traits);
    csv.ignored({"COMMENT"});
    return csv;
}

void parse_species_row(CsvColumns& columns, TableBuild& build, std::string_view record) {
    columns(build, record);
    // A negative number means that no record is current, so there is no row to complete.
    if (build.current_record_number < 0) return;
    Species& species = build.current(species_info);
    // No column supplies these numbers or the stat maxima, so they are set after the columns have
    // run; the maxima start equal to the stats just read.
    species.index = species.base_index = build.current_record_number;
    species.stat_maxima = species.stats;
}

// The argument order is the record layout. It includes the index and the current look, which the
// CSV path sets while parsing.
void transfer_species(RecordCodec& codec, Species& row) {
    codec.name(row.name);
    codec.name(row.e_name);
    codec.text(row.text);
    codec.text(row.e_text);
    codec.fields(row.index, row.base_index, row.race1, row.race2, row.sex, row.class_idx, row.patron, row.father,
                 row.mother, row.personality, row.realm1, row.realm2, row.authority, row.age, row.social_class,
                 row.stats, row.stat_maxima, row.sizes, row.divine_rank, row.ac, row.sleep, row.detection_range,
                 row.speed_mod, row.escort_species, row.escort_dice_num, row.escort_dice_sides, row.drop_a, row.drop_b,
                 row.drop_c, row.drop_chance, row.drop_kind, row.drop_ego, row.exp, row.spell_freq);
    codec.traits(row.trait_levels);
    codec.fields(row.blows, row.evolves_into, row.evolve_exp, row.level, row.rarity, row.colour, row.symbol,
                 row.current_colour, row.current_symbol);
    for (const Blow blow : row.blows) {
        // Both values must lie below their counts, so a record with a method or effect out of
        // range fails the check.
        codec.check(index_of(blow.method) < blow_method_count && index_of(blow.effect) < blow_effect_count);
    }
}

} // namespace

void load_species_table() {
    CsvTable<Species> columns = species_columns();
    // The columns are wrapped in a lambda because each row needs the extra step in
    // parse_species_row. The reference to them is valid throughout the load, which ends before
    // this function returns.
    load_info_table_from_csv(
        "species_info", cached_rows(species_info, table_sizes.species, record_size, transfer_species),
        [&](TableBuild& build, std::string_view record) { parse_species_row(columns, build, record); });
}
