/*
 * Gives a shape-changer a new species, either named by the caller or drawn by level through a
 * filter for lords or for common shape-changers. `transform_monster_species` notes what the old
 * form did, overwrites the species and then brings counters, lighting, stats and view into line.
 * For a newborn it stops halfway, since the placement code does the rest. A transformed mount may
 * throw its rider.
 */
#include "monster/placement/shape_changer.h"

#include <algorithm>
#include <cstdlib>

#include "core/message.h"
#include "core/random.h"
#include "core/scoped_value.h"
#include "creature/kinds.h"
#include "creature/traits.h"
#include "model/location.h"
#include "model/monster_ego.h"
#include "model/species_id.h"
#include "model/wilderness.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/pet/riding.h"
#include "monster/placement/species_choice.h"
#include "monster/placement/species_filters.h"
#include "monster/species_rules.h"
#include "monster/visibility.h"
#include "world/current_dungeon.h"
#include "world/map/drawing.h"

namespace {

bool can_be_imitated(int species, Pos pos) {
    const Species& form = species_info[species];
    return !form.has(Trait::friendly_mountain_dweller) && !form.has(Trait::shape_changer) &&
           !species_has_exploding_blow(species) && can_species_cross_feature(cell_at(pos).f_idx, species);
}

SpeciesFilter lord_form_filter(Pos pos) {
    return [pos](int species) {
        const Species& form = species_info[species];
        // A lord takes only unique forms within five levels of the lord species' own level,
        // whatever the depth.
        return form.is_unique() && std::abs(form.level - species_info[species_id::shape_changer_lord].level) <= 5 &&
               can_be_imitated(species, pos);
    };
}

SpeciesFilter common_form_filter(Pos pos) {
    // The wilderness filter is built once and stored in the closure, not rebuilt for each species
    // tested.
    return [pos, lives_here = choose_wilderness_species_filter()](int species) {
        const Species& form = species_info[species];
        return !form.is_unique() && !form.has(Trait::breeds) && can_be_imitated(species, pos) && lives_here(species);
    };
}

int form_level(bool lord) {
    if (lord) return species_info[species_id::shape_changer_lord].level;
    return current_level != 0 ? current_level : wilderness_at(wilderness_position).level;
}

int choose_form(const creature_record& monster, bool lord) {
    // Names the monster whose form is being drawn, for the length of this call only; the guard
    // then restores the old index.
    const ScopedValue choosing(chameleon_form_index, monster.list_index);
    prepare_species_allocation({}, lord ? lord_form_filter(monster.pos()) : common_form_filter(monster.pos()));
    return choose_species_by_level(form_level(lord) + (dungeon_has(DungeonFlag::chameleon) ? random_between(3, 5) : 0));
}

bool changes_lighting(const creature_record& monster) {
    return has_light_trait(monster) || has_darkness_trait(monster);
}

void take_base_stats(creature_record& monster, const Species& form) {
    for (const Stat stat : all_stats) {
        const int points = std::max(form.stats[stat] / 10, 3);
        // Above 18 each point counts ten: 180 gives 18 and stays 18, while 190 gives 19 and
        // becomes 190 - 162 = 28. Nothing goes below 3.
        monster.stat_current[stat] = monster.stat_undrained[stat] = points > 18 ? points * 10 - 162 : points;
    }
}

void surprise_rider(const creature_record& mount, const std::string& old_name) {
    show_message_formatted("突然%sが変身した。", old_name);
    if (creature_has_trait(Trait::rideable, mount)) return;
    // Forced, so skill does not help. With no free grid around, the rider stays mounted and the
    // second message is left out.
    if (fall_off_mount(player_creature, 1, true)) show_message("地面に落とされた。");
}

} // namespace

void transform_monster_species(creature_record& monster, bool just_born, int species) {
    // Taken before the change, because the rider is told which mount changed by its old name.
    const std::string old_name = describe_creature(monster);
    const bool lord = species_info[monster.species].is_unique();
    // A lord asked to return to the common base form gets the lord's own instead.
    if (lord && species == species_id::shape_changer) species = species_id::shape_changer_lord;
    if (species == species_id::none) species = choose_form(monster, lord);
    // No form fits, so the monster keeps the one it has.
    if (species == species_id::none) return;

    // Both traits of the old form must be read before the species is overwritten. A light that
    // goes out matters as much as one that appears.
    const bool changed_lighting = changes_lighting(monster);
    const bool bred = creature_has_trait(Trait::breeds, monster);
    monster.species = monster.shown_species = species;
    monster.monster_ego = monster_ego_id::none;
    monster.update_word |= Update::bonuses;
    if (changed_lighting || changes_lighting(monster)) player_creature.update_word |= Update::monster_light;
    // A newborn is counted and looked at once its placement is complete.
    if (just_born) return;

    // The difference of the two truth values is -1, 0 or 1, so the count moves only when breeding
    // is gained or lost.
    breeder_count += creature_has_trait(Trait::breeds, monster) - bred;
    monster.hp = std::max(monster.hp, 1);
    take_base_stats(monster, species_info[species]);
    update_monster_view(player_creature, monster, false);
    redraw_grid(player_creature, monster.pos());
    if (is_player_mount(monster)) surprise_rider(monster, old_name);
}
