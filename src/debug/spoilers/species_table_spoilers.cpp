/*
 * Writes mon-desc.spo, a table with one line for each species, and holds the ordering, colour
 * names and variable race test that the longer species lists use as well. Species are sorted
 * first, and those flagged to be omitted are skipped as the lines are written. For each line the
 * stats, hit points, body measures and traits are worked out apart, turned into text cells, and
 * set into fixed columns that must match the two header lines.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "creature/body.h"
#include "creature/class_table.h"
#include "creature/personality_table.h"
#include "debug/monster_spoilers.h"
#include "debug/spoilers/species_spoiler_list.h"
#include "debug/spoilers/spoiler_file.h"
#include "model/race_info.h"
#include "model/species.h"

namespace {

// Indexed by colour number, from 0 to 15, so the order of the words matters.
constexpr const char* colour_words[] = {"xxx",   "White",   "Slate",  "Orange",  "Red",    "Green",
                                        "Blue",  "Umber",   "L.Dark", "L.Slate", "Violet", "Yellow",
                                        "L.Red", "L.Green", "L.Blue", "L.Umber"};

// Lower totals are raised to this once the bonuses are in.
constexpr int lowest_shown_stat = 3;
// Added to charisma alone.
constexpr int horrifying_charisma = 5;
// Added to each of the stats.
constexpr int mighty_caster_stats = 2;
/// Blow methods from this one on are no use of the hands.
constexpr BlowMethod first_handless_method = BlowMethod::engulf;

// A species with the male bit uses the male measures even when it has the female bit as well. One
// with neither bit falls back to the male ones.
BodyMeasures spoiler_measures(const Species& species) {
    if (has_male_bit(species.sex)) return species.sizes.male;
    if (has_female_bit(species.sex)) return species.sizes.female;
    return species.sizes.male;
}

// For these the height and weight columns show dashes; the size column still gives a figure,
// marked by size_text as not fixed.
bool hides_size(const Species& species) {
    return has_variable_race(species) || species.has(Trait::spoiler_variable_size);
}

// Heights are in centimetres. 999 stays 999cm, 1000 becomes 10m and 1000000 becomes 10km. The
// space after the one-letter unit keeps the digits in line when the cell is aligned to the right.
std::string height_text(int height) {
    if (height < 1000) return format_text("%dcm", height);
    if (height < 1000000) return format_text("%dm ", height / 100);
    return format_text("%dkm", height / 100000);
}

// Weights are in kilograms: 9999 stays 9999kg, 10000 becomes 10t and 10000000 becomes 10Kt.
std::string weight_text(int weight) {
    if (weight < 10000) return format_text("%dkg", weight);
    if (weight < 10000000) return format_text("%dt ", weight / 1000);
    return format_text("%dKt", weight / 1000000);
}

std::string size_text(const Species& species, const BodyMeasures& measures) {
    const int size = integer_fourth_root(measures.height_base, measures.weight_base);
    // With a variable race the size is given as a difference from 10, so 12 shows as B+2 and 7 as
    // B-3. This test comes first and wins when the size is flagged as variable too.
    if (has_variable_race(species)) return format_text("B%+2d ", size - 10);
    // A size of 25 shows as 25+, with the plus in the place where the plain form has a space, so
    // the digits line up.
    if (species.has(Trait::spoiler_variable_size)) return format_text("%3d+", size);
    return format_text("%4d ", size);
}

// Adds the modifiers of race, class and personality to the species' own stats, which are stored
// times ten. A stored 165 gives 16; with +2 from the race and -1 from the class it becomes 17.
StatValues adjusted_stats(const Species& species) {
    StatValues stats{};
    for (const Stat stat : all_stats) {
        int value = species.stats[stat] / 10;
        // The test for a real value comes before each table lookup, since these fields can also
        // hold special values, such as one for a choice made at birth, that name no row.
        if (is_real(species.race1)) value += race_info[species.race1].pure_stats[stat];
        if (is_real(species.class_idx)) value += class_table[species.class_idx].stats[stat];
        if (is_real(species.personality)) value += personality_table[species.personality].stats[stat];
        stats[stat] = static_cast<std::int16_t>(value);
    }
    if (species.has(Trait::horrifying)) stats[Stat::charisma] += horrifying_charisma;
    for (const Stat stat : all_stats) {
        if (species.has(Trait::mighty_caster)) stats[stat] += mighty_caster_stats;
        // The floor is applied last, after the bonuses. A total of -1 raised by 2 to 1 is still
        // shown as 3; with the floor first it would have come out as 5.
        stats[stat] = std::max<std::int16_t>(stats[stat], lowest_shown_stat);
    }
    return stats;
}

/// Which stats mean nothing for a species, and are shown as "--".
bool stat_is_void(const Species& species, Stat stat) {
    const BlowMethod method = species.blows[0].method;
    // Both conditions are needed: the species cannot move, and its first blow is missing or uses
    // no hands. Only the first blow is looked at, and the comparison depends on the order in which
    // the blow methods are declared.
    const bool handless =
        species.has(Trait::stationary) && (method == BlowMethod::none || method >= first_handless_method);
    switch (stat) {
    case Stat::strength:
    case Stat::dexterity: return handless;
    case Stat::intelligence: return species.has(Trait::mindless);
    case Stat::wisdom:
    case Stat::charisma: return species.has(Trait::mindless) || species.has(Trait::strange_mind);
    case Stat::constitution: return false;
    }
    return false;
}

// Race, class and personality follow one pattern: a choice made at birth is named as variable, a
// real value by its name, and otherwise nothing is added. The patron is listed only when it is
// chosen at birth.
std::string trait_items(const Species& species) {
    std::vector<std::string> items;
    // Tested before race1 is named, so a species whose second race alone is variable is shown as
    // variable, without the name of the first.
    if (has_variable_race(species)) {
        items.emplace_back("種族可変");
    } else if (is_real(species.race1)) {
        items.push_back("種族:" + race_info[species.race1].name);
    }
    if (is_chosen_at_birth(species.class_idx)) {
        items.emplace_back("職業可変");
    } else if (is_real(species.class_idx)) {
        items.push_back(std::string("職業:") + class_table[species.class_idx].name);
    }
    if (is_chosen_at_birth(species.personality)) {
        items.emplace_back("性格可変");
    } else if (is_real(species.personality)) {
        items.push_back(std::string("性格:") + personality_table[species.personality].name);
    }
    if (is_chosen_at_birth(species.patron)) items.emplace_back("主神可変");
    if (species.has(Trait::spoiler_inferior_ego)) items.emplace_back("劣等エゴ");
    if (species.has(Trait::spoiler_variable_size)) items.emplace_back("サイズ可変");
    std::string joined;
    // The slash goes in front of each item but the first, so a single item has none and an empty
    // list gives an empty cell.
    for (const std::string& item : items) joined += (joined.empty() ? "" : "/") + item;
    return joined;
}

void write_species_line(File& file, int index) {
    const Species& species = species_info[index];
    const StatValues stats = adjusted_stats(species);
    std::array<std::string, stat_count> stat_cells;
    for (const Stat stat : all_stats) {
        // Cells are text rather than numbers so that dashes can stand in a stat column.
        stat_cells[static_cast<int>(stat)] = stat_is_void(species, stat) ? "--" : format_text("%2d", stats[stat]);
    }
    const SpeciesHitInfo hits = species_hit_info(species);
    // From divine rank 1 up the hit dice are written with an x, as in 10x20+5, and below that with
    // a d, as in 10d20+5.
    const char* dice_format = species.divine_rank >= 1 ? "(%dx%d%+d)" : "(%dd%d%+d)";
    const BodyMeasures measures = spoiler_measures(species);
    const bool hidden = hides_size(species);
    const std::string visual = has_variable_race(species)
                                   ? format_text("%s ---", species_colour_name(species))
                                   : format_text("%s [%c]", species_colour_name(species), species.symbol);
    // Each value is formatted first and padded second, which lets words such as Nr, for a divine
    // rank below 0, share a column with numbers. The stat cells go out by index, so the stats must
    // be numbered in the order of the header, ST to CH. Hit points and dice take 6 and 15 places,
    // together the 21 of the Hp heading.
    file.print("%6s%-42.42s%8s%4s%4s%4s%3s%3s%3s%3s%3s%3s%6s%-15s%6s%7s%7s%6s %11.11s %s\n", format_text("%5d ", index),
               format_text(species.is_unique() ? "[U] %s" : "    %s", species.name), format_text("%d", species.level),
               species.divine_rank < 0 ? std::string("Nr") : format_text("%d", species.divine_rank),
               format_text("%d", species.rarity),
               format_text(species.speed_mod >= 0 ? "+%d" : "-%d", std::abs(species.speed_mod)), stat_cells[0],
               stat_cells[1], stat_cells[2], stat_cells[3], stat_cells[4], stat_cells[5],
               format_text("%5d", hits.hit_points),
               format_text(dice_format, hits.dice, hits.sides, hits.constitution_bonus), format_text("%d", species.ac),
               hidden ? std::string("----") : height_text(measures.height_base),
               hidden ? std::string("----") : weight_text(measures.weight_base), size_text(species, measures), visual,
               trait_items(species));
}

} // namespace

// Either of the two race fields is enough.
bool has_variable_race(const Species& species) {
    return is_chosen_at_birth(species.race1) || is_chosen_at_birth(species.race2);
}

// The number settles what level and experience leave equal, so two different species never tie and
// the sorted order is the same each time.
bool species_spoiler_before(int a, int b) {
    const Species& first = species_info[a];
    const Species& second = species_info[b];
    if (first.level != second.level) return first.level < second.level;
    if (first.exp != second.exp) return first.exp < second.exp;
    return a < b;
}

std::vector<int> species_in_spoiler_order() {
    std::vector<int> list;
    for (int index = 1; index < species_info.count(); ++index) {
        if (!species_info[index].name.empty()) list.push_back(index);
    }
    std::sort(list.begin(), list.end(), species_spoiler_before);
    return list;
}

// The traits are tested before the colour and in this order, so a species with both the first and
// the second shows as Clear. A colour number past the end of the word table gives Icky.
const char* species_colour_name(const Species& species) {
    if (species.has(Trait::look_colour_beneath)) return "Clear";
    if (species.has(Trait::look_shimmering)) return "Multi";
    if (species.has(Trait::look_colour_by_slot)) return "S.Rand";
    const auto colour = static_cast<unsigned>(species.colour);
    return colour < std::size(colour_words) ? colour_words[colour] : "Icky";
}

void write_species_table_spoilers() {
    File file = open_spoiler_file("mon-desc.spo");
    if (!file) return;
    file.print("Monster Spoilers for Quellmire Version %d.%d.%d\n", spoiler_version[0], spoiler_version[1],
               spoiler_version[2]);
    file.write("---------------------------------------------\n\n");
    // Widths here must follow those in write_species_line. The name heading is 38 wide after five
    // spaces, because each name is preceded by four places for the unique mark.
    file.print("%5s     %-38.38s%8s%4s%4s%4s%3s%3s%3s%3s%3s%3s%21s%6s%7s%7s%6s %-11.11s %-64s\n", "ID", "Name", "Lev",
               "Div", "Rar", "Spd", "ST", "IN", "WI", "DE", "CO", "CH", "Hp", "Ac", "Ht", "Wt", "Siz", "Visual Info",
               "Trait");
    file.print("%5s %-42.42s%8s%4s%4s%4s%3s%3s%3s%3s%3s%3s%21s%6s%7s%7s%6s %11.11s %-64s\n", "-----", "--------",
               "-------", "---", "---", "---", "--", "--", "--", "--", "--", "--", "--------------------", "--", "--",
               "--", "-----", "-----------", "-----");
    for (const int index : species_in_spoiler_order()) {
        // The flag counts for this table alone; the species still gets its block in mon-info.spo.
        if (!species_info[index].has(Trait::omit_from_short_spoiler)) write_species_line(file, index);
    }
    file.write("\n");
    close_spoiler_file(file);
}
