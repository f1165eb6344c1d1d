/*
 * Lights or darkens the room around a grid; the two functions for surroundings first launch a ball
 * of weak light or darkness. flood_from() gathers the joined grids, and only then are they changed
 * one by one, so its temporary marks are gone before monsters wake or the map is redrawn. Light
 * spreads through grids that can be seen through and may leave the room, while darkness spreads
 * through grids that let projections pass and takes only room grids.
 */
#include "effect/area/lighting.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/message.h"
#include "core/random.h"
#include "creature/traits.h"
#include "effect/area/waking.h"
#include "effect/projection/on_grid.h"
#include "effect/projection/path.h"
#include "effect/projection/projection.h"
#include "model/game_time.h"
#include "model/location.h"
#include "model/options.h"
#include "monster/monster_list.h"
#include "monster/visibility.h"
#include "world/current_dungeon.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"
#include "world/sight/seeing.h"

namespace {

// The flood takes no more grids once it holds this many, and the rest stay unchanged.
constexpr std::size_t max_flooded_grids = 5000;
constexpr std::array<Pos, 8> flood_steps = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}}};
// Listed in order around the centre, as is_inside_corridor() needs; flood_steps has no such order.
constexpr std::array<Pos, 8> steps_around = {{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

/// The grids that `belongs` accepts, as far as they are joined to `start` by terrain with the property `spreads`.
std::vector<Pos> flood_from(Pos start, Terrain spreads, bool (*belongs)(Pos)) {
    std::vector<Pos> grids;
    // The mark keeps a grid from entering the list twice. A grid that fails the test is not marked
    // and may be tested again from another neighbour.
    const auto add = [&](Pos pos) {
        if (!is_on_floor(pos) || cell_at(pos).info.has(CellInfo::temp_mark) || grids.size() >= max_flooded_grids ||
            !belongs(pos))
            return;
        cell_at(pos).info |= CellInfo::temp_mark;
        grids.push_back(pos);
    };

    add(start);
    // The list is also the queue: it grows while the index walks it, so the position is copied
    // before add() can move the storage.
    for (std::size_t next = 0; next < grids.size(); ++next) {
        const Pos pos = grids[next];
        // A grid that does not spread is kept but not passed, which is how the walls of a room are
        // lit along with its floor.
        if (!grid_has(pos, spreads)) continue;
        for (const Pos step : flood_steps) add(pos + step);
    }
    for (const Pos pos : grids) cell_at(pos).info.clear(CellInfo::temp_mark);
    return grids;
}

bool feature_passes_light(Pos pos) {
    return grid_has(pos, Terrain::los);
}

/// An open grid with just two open neighbours, which do not follow each other around it.
bool is_inside_corridor(Pos pos) {
    if (!is_inner_grid(pos) || !feature_passes_light(pos)) return false;
    int open = 0;
    // Starting from the last neighbour closes the ring. Open grids on two opposite sides give 2
    // and count as a corridor, as does a bend; two adjoining ones are refused at once, and a dead
    // end gives only 1.
    bool previous_open = feature_passes_light(pos + steps_around.back());
    for (const Pos step : steps_around) {
        const bool is_open = feature_passes_light(pos + step);
        if (is_open && previous_open) return false;
        open += is_open;
        previous_open = is_open;
    }
    return open == 2;
}

bool is_room_grid(Pos pos) {
    return cell_at(pos).info.has(CellInfo::room_grid);
}

bool takes_room_light(Pos pos) {
    // The range is measured from the player, even when another creature casts the light.
    return is_room_grid(pos) ||
           (grid_distance(player_creature.pos(), pos) <= normal_projection_range() && !is_inside_corridor(pos));
}

int chance_to_wake_in_light(const creature_record& monster) {
    if (creature_has_trait(Trait::keen_witted, monster)) return 100;
    return creature_has_trait(Trait::dull_witted, monster) ? 10 : 25;
}

void light_grid(Pos pos) {
    creature_record& player = player_creature;
    cell_at(pos).info |= CellInfo::glowing;
    if (creature_record* monster = monster_at(pos)) {
        update_monster_view(player, *monster, false);
        if (monster->timed_paralyzed != 0 && percent_chance(chance_to_wake_in_light(*monster)))
            wake_monster_visibly(*monster);
    }
    memorize_grid(player, pos);
    redraw_grid(player, pos);
    refresh_grids_beyond(player, pos);
}

void darken_grid(Pos pos) {
    creature_record& player = player_creature;
    grid_cell& cell = cell_at(pos);
    if (grid_is_mirror(cell)) return;
    // By day on the surface, glowing terrain nearby does not keep a grid lit.
    if ((current_level != 0 || !is_daytime()) && grid_is_near_glowing_feature(pos)) return;

    cell.info.clear(CellInfo::glowing);
    if (!apparent_feature_at(pos).has(Terrain::remember)) {
        // Terrain that is not remembered for its own sake is forgotten with its light, unless the
        // option keeps it.
        if (!view_torch_grids) cell.info.clear(CellInfo::remembered);
        memorize_grid(player, pos);
    }
    if (creature_record* monster = monster_at(pos)) update_monster_view(player, *monster, false);
    redraw_grid(player, pos);
    refresh_grids_beyond(player, pos);
}

} // namespace

bool light_surroundings(creature_record& creature, int damage, int radius) {
    if (dungeon_has(DungeonFlag::darkness)) {
        show_message("ダンジョンが光を吸収した。");
        return false;
    }
    if (player_creature.timed_blind == 0) show_message("白い光が辺りを覆った。");
    const Pos pos = creature.pos();
    launch_projection(&creature, radius, pos, damage, GF_LITE_WEAK, PROJ_AFFECT_GRIDS | PROJ_AFFECT_CREATURES);
    light_room_around(creature, pos);
    return true;
}

bool darken_surroundings(creature_record& creature, int damage, int radius) {
    if (player_creature.timed_blind == 0) show_message("暗闇が辺りを覆った。");
    const Pos pos = creature.pos();
    // The darkness has no creature as its source, unlike the light above.
    launch_projection(nullptr, radius, pos, damage, GF_DARK_WEAK, PROJ_AFFECT_GRIDS | PROJ_AFFECT_CREATURES);
    darken_room_around(pos);
    return true;
}

void light_room_around(creature_record& creature, Pos pos) {
    for (const Pos grid : flood_from(pos, Terrain::los, takes_room_light)) light_grid(grid);
    end_hiding_on_glowing_grid(creature);
}

void darken_room_around(Pos pos) {
    for (const Pos grid : flood_from(pos, Terrain::project, is_room_grid)) darken_grid(grid);
}
