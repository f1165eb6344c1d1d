/*
 * Works effects on the grids next to or near a point, mostly by launching a projection with the
 * right effect and flags. Only crumble_nearby_walls() chooses by chance, between one wall, a small
 * earthquake and a scatter of blasts.
 */
#include "effect/area/surroundings.h"

#include "core/random.h"
#include "effect/aim.h"
#include "effect/area/earthquake.h"
#include "effect/projection/projection.h"
#include "model/creature.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

constexpr int max_draws = 1000;

// No creature is the source and the damage is 0, so only the change to grids and objects counts.
bool reshape_around(Pos centre, effect_type effect) {
    return launch_projection(nullptr, 1, centre, 0, effect, PROJ_AFFECT_GRIDS | PROJ_AFFECT_OBJECTS | PROJ_NO_DRAW);
}

bool turn_to_mud(Pos pos) {
    return launch_projection(nullptr, 0, pos, random_between(21, 50), GF_KILL_WALL, beam_flags | PROJ_PASS_TARGET);
}

/// Another grid near `centre` that passes the test; after too many draws, the last one.
Pos draw_other_grid(Pos centre, int distance, bool (*accepts)(Pos)) {
    // When no draw fits, the result fails the test or may even be the centre.
    Pos pos = centre;
    for (int draw = 0; draw < max_draws; ++draw) {
        pos = random_grid_near(centre, distance);
        if (pos != centre && accepts(pos)) break;
    }
    return pos;
}

} // namespace

bool make_traps_around(Pos centre) {
    return reshape_around(centre, GF_MAKE_TRAP);
}

bool raise_stone_walls_around_player() {
    const bool noticed = reshape_around(player_creature.pos(), GF_STONE_WALL);
    // New walls alter the paths, and the projection itself drew nothing.
    player_creature.update_word |= Update::flow;
    redraw_word |= Redraw::map;
    return noticed;
}

bool destroy_doors_around_player() {
    return reshape_around(player_creature.pos(), GF_KILL_DOOR);
}

bool sleep_monsters_adjacent() {
    creature_record& player = player_creature;
    return launch_projection(&player, 1, player.pos(), player.level, GF_OLD_SLEEP,
                             PROJ_AFFECT_CREATURES | PROJ_NO_DRAW);
}

bool animate_dead_around(creature_record* caster, Pos centre) {
    return launch_projection(caster, 5, centre, 0, GF_ANIM_DEAD, PROJ_AFFECT_OBJECTS | PROJ_NO_DRAW);
}

bool crumble_nearby_walls(creature_record& creature) {
    const Pos centre = creature.pos();
    // A wall within 4 grids is the likeliest target: 69 in 81 at level 1, 69 in 130 at level 50.
    // Of the other cases, 70 in 100 become a quake of radius 1, and the rest 5 to 15 blasts at any
    // terrain within 10.
    if (random_below(creature.level + 80) < 69) {
        return turn_to_mud(draw_other_grid(centre, 4, [](Pos pos) { return !grid_has(pos, Terrain::project); }));
    }
    if (random_below(100) + 1 > 30) return quake_area(&creature, centre, 1);

    bool noticed = false;
    for (int blasts = roll_dice(5, 3); blasts > 0; --blasts)
        noticed |= turn_to_mud(draw_other_grid(centre, 10, [](Pos) { return true; }));
    return noticed;
}
