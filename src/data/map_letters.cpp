#include "data/map_letters.h"

#include "core/random.h"
#include "core/scoped_value.h"
#include "data/fields.h"
#include "data/map_file.h"
#include "data/terrain_tags.h"
#include "model/artifact.h"
#include "model/creature.h"
#include "model/fixed_features.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/species.h"
#include "model/sval.h"
#include "monster/monster_list.h"
#include "monster/placement/placement.h"
#include "object/artifact/fixed_artifact.h"
#include "object/drop.h"
#include "object/make/make_object.h"
#include "object/object_list.h"
#include "object/trap_placement.h"
#include "world/feature_change.h"

namespace {

/// A monster, object or artifact of a letter: a row of its table, or "*" for a random one.
struct Placed {
    bool random = false;
    int number = 0; ///< The row, 0 for none; for a random one, how many levels out of depth it is.
};

struct map_letter_record {
    FeatureId terrain = 0;
    Flags<CellInfo> cell_info;
    Placed monster;
    bool clone = false;
    Placed object;
    Placed artifact;
    bool random_trap = false;
    FeatureId trap = 0;
    int special = 0;
};

/// The fields of an "F:" line. An ego may be given, but nothing is made of it.
enum class LetterField { letter, terrain, cell_info, monster, object, ego, artifact, trap, special };
constexpr int letter_field_count = 9;

std::array<map_letter_record, 256> map_letters;

/// Letters above 127 are letters too, not negative numbers.
map_letter_record& letter_record(char letter) {
    return map_letters[static_cast<unsigned char>(letter)];
}

Placed parse_placed(std::string_view field, int row_count) {
    if (field.starts_with('*')) return {.random = true, .number = leading_number(field.substr(1))};
    const int row = leading_number(field);
    return {.number = row == 0 ? 0 : checked_index(row, row_count)};
}

/// A clone is written with "c" or "-" before its species.
void parse_monster(map_letter_record& letter, std::string_view field) {
    require(field != "c");
    letter.clone = field.starts_with('c') || field.starts_with('-');
    letter.monster = parse_placed(field.substr(letter.clone ? 1 : 0), species_info.count());
}

FeatureId parse_terrain(std::string_view field) {
    return field == "*" ? terrain_none : feature_of_tag(field);
}

void parse_field(map_letter_record& letter, LetterField which, std::string_view field) {
    switch (which) {
    case LetterField::letter:
    case LetterField::ego: break;
    case LetterField::terrain: letter.terrain = parse_terrain(field); break;
    case LetterField::cell_info: letter.cell_info = Flags<CellInfo>::from_word(leading_number(field)); break;
    case LetterField::monster: parse_monster(letter, field); break;
    case LetterField::object: letter.object = parse_placed(field, k_info.count()); break;
    case LetterField::artifact: letter.artifact = parse_placed(field, a_info.count()); break;
    case LetterField::trap:
        letter.random_trap = field == "*";
        letter.trap = parse_terrain(field);
        break;
    case LetterField::special: letter.special = leading_number(field); break;
    }
}

std::int16_t level_out_of_depth(int levels) {
    return static_cast<std::int16_t>(base_generation_level + static_cast<std::int16_t>(levels));
}

void place_random_monster(Pos pos, int levels_out_of_depth) {
    monster_generation_level = level_out_of_depth(levels_out_of_depth);
    place_random_monster_at(pos, Placement::may_sleep | Placement::group);
    monster_generation_level = base_generation_level;
}

/// A map gets its monster even when the species has died out or reached its limit.
void make_room_for_member(Species& species) {
    if (species.is_unique()) {
        species.alive_count = 0;
        species.max_alive = 1;
    } else if (species.race1 == Race::horse && species.alive_count == species.max_alive) {
        ++species.max_alive;
    }
}

void place_given_monster(Pos pos, int number, bool clone) {
    Species& species = species_info[number];
    const std::pair counts(species.alive_count, species.max_alive);
    make_room_for_member(species);
    const bool placed =
        place_monster_with_escorts(&player_creature, pos, number, Placement::may_sleep | Placement::no_disguise_roll);
    if (!clone) return;
    if (placed) monster_list[last_placed_monster].relation_flags.set(Relation::clone);
    std::tie(species.alive_count, species.max_alive) = counts;
}

MakeModes draw_quality() {
    if (percent_chance(75)) return {};
    return percent_chance(80) ? MakeMode::good : make_great;
}

void place_random_object_or_trap(const map_letter_record& letter, Pos pos) {
    object_generation_level = level_out_of_depth(letter.object.number);
    if (!letter.random_trap) {
        place_random_object(pos, draw_quality());
    } else if (percent_chance(75)) {
        place_random_object(pos);
    } else {
        place_trap_at(pos);
    }
    object_generation_level = base_generation_level;
}

/// A row read after the P: line has set the floor may reach beyond it, where no monster is placed; an object there
/// would lie where nothing reaches it.
void put_object_on_floor(const object_record& object, Pos pos) {
    if (is_on_floor(pos)) add_object_to_grid(object, pos);
}

/// For gold, `value` is the amount.
void place_given_object(Pos pos, int kind, int value) {
    object_record object = make_plain_object(kind);
    if (k_info[kind].tval == Tval::gold) {
        const ScopedValue coin(coin_type, kind - first_coin_kind);
        make_gold_object(object, value);
    }
    enchant_new_object(object, player_creature, base_generation_level, MakeMode::no_fixed_artifact | MakeMode::good);
    put_object_on_floor(object, pos);
}

void place_object_or_trap(const map_letter_record& letter, Pos pos) {
    if (letter.object.random) {
        place_random_object_or_trap(letter, pos);
    } else if (letter.random_trap) {
        place_trap_at(pos);
    } else if (letter.trap != terrain_none) {
        grid_cell& cell = cell_at(pos);
        cell.mimic = cell.f_idx;
        cell.f_idx = resolve_convert_feature(letter.trap);
    } else if (letter.object.number != 0) {
        place_given_object(pos, letter.object.number, letter.special);
    }
}

/// A scroll stands in for an artifact that exists already.
void place_artifact(Pos pos, int artifact) {
    if (a_info[artifact].made) {
        put_object_on_floor(make_plain_object(Tval::scroll, sval::scroll::acquirement), pos);
    } else if (drop_fixed_artifact_near(artifact, pos)) {
        a_info[artifact].made = true;
    }
}

} // namespace

void define_map_letter(std::string_view text) {
    const std::vector<std::string> fields = split_fields(text, letter_field_count);
    require(fields.size() >= 2);
    map_letter_record letter{.terrain = terrain_none, .trap = terrain_none};
    for (int i = std::ssize(fields) - 1; i >= 0; --i) parse_field(letter, static_cast<LetterField>(i), fields[i]);
    letter_record(fields[0][0]) = letter;
}

void place_map_letter(char character, Pos pos) {
    const map_letter_record& letter = letter_record(character);
    grid_cell& cell = cell_at(pos);
    cell.f_idx = resolve_convert_feature(letter.terrain);
    if (map_file_mode.has(MapFileMode::terrain_only)) return;

    cell.info = letter.cell_info;
    if (letter.monster.random) {
        place_random_monster(pos, letter.monster.number);
    } else if (letter.monster.number != 0) {
        place_given_monster(pos, letter.monster.number, letter.clone);
    }
    place_object_or_trap(letter, pos);
    // An artifact is never drawn at random: a number after "*" still names one.
    const int artifact = letter.artifact.number;
    if (artifact != 0 && a_info.contains(artifact)) place_artifact(pos, artifact);
    cell.special = static_cast<std::int16_t>(letter.special);
}
