/*
 * Fills the table of trap features from terrain tags, draws random traps from it, and hides or
 * reveals them on the map. `init_trap_feature_table` has to run before a trap is drawn, since the
 * table starts as zeros. A hidden trap is a grid whose `mimic` holds the old floor while `f_idx`
 * holds the trap.
 */
#include "object/trap_placement.h"

#include <string_view>

#include "core/random.h"
#include "data/terrain_tags.h"
#include "model/creature.h"
#include "model/location.h"
#include "town/quest.h"
#include "world/current_dungeon.h"
#include "world/feature_change.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"
#include "world/sight/seeing.h"

namespace {

constexpr std::array<std::string_view, std::size(trap_feature_table)> trap_tags = {
    "TRAP_TRAPDOOR", "TRAP_PIT",     "TRAP_SPIKED_PIT", "TRAP_POISON_PIT", "TRAP_FOUL_CURSE", "TRAP_TELEPORT",
    "TRAP_FIRE",     "TRAP_ACID",    "TRAP_SLOW",       "TRAP_LOSE_STR",   "TRAP_LOSE_DEX",   "TRAP_LOSE_CON",
    "TRAP_BLIND",    "TRAP_CONFUSE", "TRAP_POISON",     "TRAP_SLEEP",      "TRAP_TRAPS",      "TRAP_ALARM",
};

bool floor_allows_trap_doors() {
    return !in_arena && quest_index_for_level(current_level) == 0 && current_level < current_dungeon().max_depth;
}

} // namespace

bool init_trap_feature_table() {
    bool complete = true;
    // A missing tag leaves 0 in its slot and the loop goes on, so the other traps are still filled
    // in.
    for (std::size_t i = 0; i < trap_tags.size(); ++i) {
        const std::optional<FeatureId> feature = find_terrain_by_tag(trap_tags[i]);
        trap_feature_table[i] = feature.value_or(0);
        complete = complete && feature.has_value();
    }
    return complete;
}

int choose_random_trap_feature() {
    // Draws again rather than falling back on a fixed trap, so the permitted entries stay equally
    // likely.
    for (;;) {
        const int trap = random_choice(trap_feature_table);
        if (!f_info[trap].has(Terrain::more) || floor_allows_trap_doors()) return trap;
    }
}

void place_trap_at(Pos pos) {
    if (!is_inner_grid(pos) || !grid_has(pos, Terrain::floor)) return;
    grid_cell& cell = cell_at(pos);
    if (cell.info.has(CellInfo::placed_feature) || cell.first_object != 0) return;

    // The floor must be saved before `f_idx` is overwritten.
    cell.mimic = cell.f_idx;
    cell.f_idx = choose_random_trap_feature();
}

void reveal_hidden_grid(Pos pos) {
    grid_cell& cell = cell_at(pos);
    if (grid_has(pos, Terrain::secret)) {
        alter_grid_by_action(pos, Terrain::secret);
    } else if (cell.mimic != 0) {
        cell.mimic = 0;
        memorize_grid(player_creature, pos);
        redraw_grid(player_creature, pos);
    }
}
