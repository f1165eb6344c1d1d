/*
 * Chooses the species that bounties are paid for: a list of wanted uniques and one common target
 * for the day. Both draws prepare the species allocation first, then pull random species at a
 * level until one passes a test, and store the result in global state. A draw that runs out of
 * tries leaves species_id::none.
 */
#include "game/bounty_draw.h"

#include <algorithm>

#include "core/scoped_value.h"
#include "model/creature.h"
#include "model/dungeon.h"
#include "model/location.h"
#include "model/species.h"
#include "model/species_id.h"
#include "monster/placement/species_choice.h"
#include "town/bounty.h"

namespace {

constexpr int wanted_draw_level = 127;
/// Only a bestiary without a fitting species uses them all up.
constexpr int max_draws = 100000;

template <typename Test>
std::int16_t draw_species(int level, Test fits) {
    for (int draw = 0; draw < max_draws; ++draw) {
        const int number = choose_species_by_level(level);
        if (number != species_id::none && fits(number)) return static_cast<std::int16_t>(number);
    }
    return species_id::none;
}

bool leaves_remains(const Species& species) {
    return species.has(Trait::leaves_corpse) || species.has(Trait::leaves_skeleton);
}

// The count over wanted_species keeps the list free of duplicates, since picks already stored are
// refused.
bool can_be_wanted(int number) {
    const Species& species = species_info[number];
    return species.is_unique() && leaves_remains(species) && species.rarity <= 100 &&
           !is_one_of(number, species_id::joined_twins, species_id::first_twin, species_id::second_twin) &&
           std::ranges::count(wanted_species, number) == 0;
}

// The level floor follows half the given level up to 40: at level 30 a species needs level 15, and
// from level 80 on it needs 40.
bool can_be_today_target(const Species& species, int level) {
    const bool one_of_the_few =
        is_one_of(Race::horse, species.race1, species.race2) && species.has(Trait::one_alive_at_a_time);
    return !species.is_unique() && !one_of_the_few && !species.has(Trait::breeds) && leaves_remains(species) &&
           species.level >= std::min(level / 2, 40) && species.rarity <= 10;
}

// Dungeons not yet reached down to their first level are skipped, and the result is at least 3.
int today_target_level() {
    int level = 3;
    for (int dungeon = 0; dungeon < d_info.count(); ++dungeon) {
        if (deepest_level[dungeon] >= d_info[dungeon].min_depth) level = std::max<int>(level, deepest_level[dungeon]);
    }
    return level;
}

void sort_wanted_by_level() {
    for (auto place = wanted_species.begin(); place != wanted_species.end(); ++place) {
        for (auto other = place; other != wanted_species.end(); ++other) {
            if (species_info[*other].level < species_info[*place].level) std::iter_swap(place, other);
        }
    }
}

} // namespace

void pick_bounty_species() {
    prepare_species_allocation({});
    // Cleared before drawing, or the species of the old list would be refused as duplicates.
    wanted_species = {};
    for (std::int16_t& wanted : wanted_species) wanted = draw_species(wanted_draw_level, can_be_wanted);
    sort_wanted_by_level();
}

void pick_today_target_species() {
    const int level = today_target_level();
    // Draws for a monster battle ignore the rules of the current dungeon.
    const ScopedValue anywhere(in_monster_battle, true);
    prepare_species_allocation({});
    today_target_species =
        draw_species(level, [level](int number) { return can_be_today_target(species_info[number], level); });
    // What the player knew was the previous target.
    player_creature.known_today_target = species_id::none;
}
