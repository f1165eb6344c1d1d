/*
 * Picks what kinds of monsters appear, at what level and on whose side, and leaves the placing to
 * `summon_by_type`. A horde draws several types from a weighted table, the special group repeats a
 * single type, and kin are chosen by a monster symbol derived from the caster. That symbol travels
 * through the shared `kin_symbol`, which has to be set before the summoning call. A master is
 * passed on only when the monsters come as pets, except in the special group, which passes its
 * summoner either way.
 */
#include "effect/summons.h"

#include <algorithm>
#include <array>

#include "core/random.h"
#include "core/table_lookup.h"
#include "model/creature.h"
#include "model/location.h"
#include "monster/placement/summoning.h"

namespace {

constexpr int rocket_demon_level = 100;

/// Deeper floors shift the draw toward the end.
constexpr auto horde_types = [] {
    using enum summon_type;
    // Repeated entries weigh the draw. At a `current_level` of 80 the index starts at 4, so ants
    // and spiders no longer come up; it can also run past the last entry, hence `entry_or_last`.
    return std::array{
        ant,      ant,    spider, spider,         hound,          hound,          hydra,          hydra,
        angel,    angel,  undead, undead,         dragon,         dragon,         demon,          demon,
        amberite, unique, unique, greater_undead, greater_undead, ancient_dragon, ancient_dragon, rocket_demon,
        any};
}();

struct Horde {
    creature_record* master; ///< Set when the monsters come as pets.
    Pos pos;
    int level;
    placement_mode mode;

    bool summon(summon_type type) {
        const bool wild = master == nullptr;
        switch (type) {
        case summon_type::amberite:
        case summon_type::unique:
            // A pet horde wastes this draw: nothing is placed and the result is false. The
            // permission for uniques covers this call alone, since `mode` itself is not changed.
            return wild && summon_by_type(master, pos, level, type, mode | Placement::allow_unique);
        case summon_type::rocket_demon: return summon_by_type(master, pos, rocket_demon_level, type, mode);
        case summon_type::greater_undead:
        case summon_type::ancient_dragon:
        case summon_type::any:
            // From here on the rest of the horde may hold uniques too.
            if (wild) mode |= Placement::allow_unique;
            // Without a master, `any` also raises the level: 20 becomes 20 * 3 / 2 + 5 = 35.
            return summon_by_type(master, pos, wild && type == summon_type::any ? level * 3 / 2 + 5 : level, type,
                                  mode);
        default: return summon_by_type(master, pos, level, type, mode);
        }
    }
};

char lesser_demon_symbol() {
    return one_in(13) ? 'U' : 'u';
}

char symbol_of_race(Race race) {
    using enum Race;
    switch (race) {
    case elf:
    case dwarf:
    case hobbit:
    case gnome:
    case dark_elf:
    case eldar:
    case nibelung:
    case s_fairy:
    case mind_flayer:
    case kutar: return 'h';
    case kobold: return 'k';
    case sprite: return 'I';
    case ent: return '#';
    case orc: return 'o';
    case troll: return 'T';
    case ogre: return 'O';
    case giant:
    case cyclops:
    case titan: return 'P';
    case yeek: return 'y';
    case klackon: return 'K';
    case draconian: return 'd';
    case angel: return 'A';
    case imp: return lesser_demon_symbol();
    case demon:
    case balrog: return 'U';
    default: return 'p';
    }
}

char symbol_of_kin(const creature_record& creature) {
    switch (creature.shape_kind) {
    case Shape::none: return symbol_of_race(creature.race1);
    case Shape::demon: return lesser_demon_symbol();
    case Shape::demon_lord: return 'U';
    case Shape::vampire: return 'V';
    }
    // A shape not handled above leaves the symbol as it was before.
    return kin_symbol;
}

} // namespace

int summon_hostile_horde(creature_record& creature, Pos pos, bool may_be_pets) {
    Horde horde{nullptr, pos, current_level, Placement::group | Placement::never_pet};
    // Three times in four the horde comes as pets. For a level 30 creature its level is then 20
    // plus a roll of 1 to 15. The remaining quarter has no master but is friendly.
    if (may_be_pets && !one_in(4)) {
        horde = {&creature, pos, creature.level * 2 / 3 + roll_die(creature.level / 2),
                 Placement::group | Placement::pet};
    } else if (may_be_pets) {
        horde.mode |= Placement::friendly;
    }

    int placed = 0;
    int draws = 0;
    // The limit is rolled anew after each draw, so long hordes are rarer than one roll would make
    // them. There is at least one draw and at most 7 + `current_level` / 40. `placed` counts
    // successful draws, not monsters.
    do placed += horde.summon(entry_or_last(horde_types, random_below(25) + current_level / 20));
    while (++draws < roll_die(7) + current_level / 40);
    return placed;
}

int summon_special_group(creature_record* summoner, Pos pos) {
    placement_mode mode = Placement::group;
    mode.set(Placement::pet, summoner != nullptr && summoner->is_pet());

    int placed = 0;
    // One or two at shallow levels, 3 or 4 at a `current_level` of 100, and never more than 4.
    for (int left = std::min(roll_die(2) + current_level / 50, 4); left > 0; --left) {
        placed += summon_by_type(summoner, pos, rocket_demon_level, summon_type::rocket_demon, mode);
    }
    return placed;
}

bool summon_kin(creature_record& caster, int level, Pos pos, placement_mode mode) {
    const bool as_pets = mode.has(Placement::pet);
    // Kin that are not asked for as pets are barred from becoming pets, and the caster is then not
    // named as their master.
    if (!as_pets) mode |= Placement::never_pet;
    kin_symbol = symbol_of_kin(caster);
    return summon_by_type(as_pets ? &caster : nullptr, pos, level, summon_type::kin, mode);
}
