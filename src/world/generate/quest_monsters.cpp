/*
 * Puts onto a level the monsters that its taken kill quests still lack. Each quest in the list is
 * tested against the current level and dungeon, and each missing kill gets one monster on a
 * randomly drawn grid. Grids are found by trial, so the search for one and the attempts to place
 * on it both stop after `max_tries`. The first monster that finds no place ends the run with
 * false, and those placed before it stay.
 */
#include "world/generate/quest_monsters.h"

#include <optional>

#include "model/creature.h"
#include "model/location.h"
#include "model/quest.h"
#include "model/species.h"
#include "monster/placement/placement.h"
#include "monster/species_rules.h"
#include "world/generate/grid_building.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

constexpr int max_tries = 5000;
constexpr int least_distance_from_player = 10;

bool wants_monsters_here(const quest_record& quest) {
    if (quest.status != QuestStatus::taken || quest.flags.has(QuestFlag::own_map)) return false;
    if (!is_one_of(quest.type, QuestType::kill_on_level, QuestType::random)) return false;
    if (quest.level != current_level || quest.dungeon != dungeon_type) return false;
    const Species& species = species_info[quest.species];
    // A unique that already has `max_alive` living members is left out; for other species the
    // count does not matter here.
    return !species.is_unique() || species.alive_count < species.max_alive;
}

bool suits_target(Pos pos, int species) {
    const grid_cell& cell = cell_at(pos);
    // Terrain that can only be flown over passes this first test, so the species itself is checked
    // against the feature as well.
    return feature_at(pos).flags.has_any({Terrain::move, Terrain::can_fly}) && cell.monster_index == 0 &&
           !cell.info.has(CellInfo::vault_grid) && can_species_cross_feature(cell.f_idx, species) &&
           grid_distance(pos, player_creature.pos()) >= least_distance_from_player;
}

std::optional<Pos> find_grid_for_target(int species) {
    for (int tries = 0; tries < max_tries; ++tries) {
        const Pos pos = random_grid_in(floor_area());
        if (suits_target(pos, species)) return pos;
    }
    return std::nullopt;
}

bool place_target(int species) {
    placement_mode mode = Placement::no_disguise_roll | Placement::never_pet;
    // A species that comes in groups would bring more members than the quest asks for.
    mode.set(Placement::group, !species_info[species].has(Trait::comes_in_groups));

    for (int tries = 0; tries < max_tries; ++tries) {
        const std::optional<Pos> pos = find_grid_for_target(species);
        // A fruitless search is not repeated, while a refused placement draws a new grid.
        if (!pos) return false;
        if (place_monster_with_escorts(&player_creature, *pos, species, mode)) return true;
    }
    return false;
}

} // namespace

bool place_kill_quest_monsters() {
    for (const quest_record& quest : quest_list) {
        if (!wants_monsters_here(quest)) continue;
        // With a target of 5 and 2 killed, three monsters are placed; a quest whose count is met
        // adds none.
        for (int left = quest.kill_target - quest.killed; left > 0; --left) {
            if (!place_target(quest.species)) return false;
        }
    }
    return true;
}
