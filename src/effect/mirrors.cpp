/*
 * Works the player's mirrors: raises a damaging triangle between the player and two of them,
 * banishes monsters standing on them, or breaks them all. The barrier picks its corners from
 * mirrors in reach, collects the enclosed grids once, and then draws and strikes that same list.
 * The other two go through all mirror grids, wherever they are.
 */
#include "effect/mirrors.h"

#include <algorithm>
#include <vector>

#include "core/message.h"
#include "core/random.h"
#include "effect/projection/drawing.h"
#include "effect/projection/mirror_rays.h"
#include "effect/projection/on_grid.h"
#include "effect/projection/on_monster.h"
#include "effect/projection/on_objects.h"
#include "effect/projection/path.h"
#include "effect/projection/projection.h"
#include "game/panel.h"
#include "monster/monster_list.h"
#include "term/screen.h"
#include "world/feature_change.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"
#include "world/sight/view.h"

namespace {

bool is_in_reach(Pos pos) {
    return grid_in_view(pos) && projection_reaches(player_creature.pos(), pos);
}

// A mirror under the player is left out, as it would coincide with the triangle's first corner.
std::vector<Pos> usable_mirrors() {
    std::vector<Pos> mirrors = mirror_grids();
    std::erase_if(mirrors, [](Pos pos) {
        const int distance = grid_distance(player_creature.pos(), pos);
        return distance == 0 || distance > normal_projection_range() || !is_in_reach(pos);
    });
    return mirrors;
}

/// Twice the area of a triangle, with a sign for the way that its corners turn.
int signed_area(Pos a, Pos b, Pos c) {
    // With a at the origin, b at x 4 and c at y 3 this gives 4 * 3 - 0 = 12 for an area of 6.
    // Swapping b and c gives -12, and corners in a line give 0.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The grids of a triangle, edges included, that the player's magic reaches.
std::vector<Pos> enclosed_grids(Pos a, Pos b, Pos c) {
    // Puts the corners in the order that makes the area positive, so that a grid is inside when
    // none of the three edge tests below is negative. Zero means on an edge, which counts as
    // inside.
    if (signed_area(a, b, c) < 0) std::swap(b, c);
    const Area box = {{std::min({a.y, b.y, c.y}), std::min({a.x, b.x, c.x})},
                      {std::max({a.y, b.y, c.y}), std::max({a.x, b.x, c.x})}};
    std::vector<Pos> grids;
    for (const Pos pos : box) {
        const bool inside = signed_area(a, b, pos) >= 0 && signed_area(b, c, pos) >= 0 && signed_area(c, a, pos) >= 0;
        if (inside && is_in_reach(pos)) grids.push_back(pos);
    }
    return grids;
}

// Refreshes after each piece, so the barrier grows grid by grid and stays up until the last loop
// restores the map. A blind player sees none of it and waits for nothing.
void draw_barrier(const std::vector<Pos>& grids) {
    if (player_creature.timed_blind != 0) return;
    for (const Pos pos : grids) {
        if (!is_on_panel(pos)) continue;
        draw_bolt_piece(pos, pos, GF_MANA);
        term_refresh();
        wait_animation_step();
    }
    for (const Pos pos : grids) redraw_grid(player_creature, pos);
}

bool strike_monster_on(Pos pos, int damage, effect_type effect) {
    return project_on_creature(&player_creature, 0, pos, damage, effect, PROJ_AFFECT_ALL | PROJ_NO_TRACK, true);
}

} // namespace

// False when fewer than two mirrors are usable or the chosen pair is in line with the player; no
// damage is done then.
bool mirror_triangle_barrier(int damage) {
    creature_record& player = player_creature;
    projection_origin = player.pos();
    std::vector<Pos> mirrors = usable_mirrors();
    if (mirrors.size() < 2) return false;

    const Pos first = random_choice(mirrors);
    // Removed from the choice so that the second corner is a different mirror.
    std::erase(mirrors, first);
    const Pos second = random_choice(mirrors);
    if (signed_area(player.pos(), first, second) == 0) return false;

    const std::vector<Pos> grids = enclosed_grids(player.pos(), first, second);
    draw_barrier(grids);
    // Terrain, objects and monsters are struck in three full passes, so all of the terrain is
    // dealt with before the first monster is hit.
    for (const Pos pos : grids) project_on_grid(&player, 0, pos, damage, GF_MANA);
    for (const Pos pos : grids) project_on_objects(&player, pos, GF_MANA);
    for (const Pos pos : grids) strike_monster_on(pos, damage, GF_MANA);

    // Only the first mirror is at risk, and only after the barrier has done its work.
    if (one_in(7)) {
        show_message("鏡が結界に耐えきれず、壊れてしまった。");
        remove_placed_feature(player, first);
    }
    return true;
}

// A mirror is used up only when the strike had an effect and its grid is now without a monster;
// one that resists leaves the mirror standing.
void banish_creatures_on_mirrors(int power) {
    for (const Pos pos : mirror_grids()) {
        if (strike_monster_on(pos, power, GF_GENOCIDE) && monster_at(pos) == nullptr)
            remove_placed_feature(player_creature, pos);
    }
}

void break_all_mirrors(bool explode) {
    for (const Pos pos : mirror_grids()) {
        // The shards of an earlier mirror may have broken this one already.
        if (!grid_is_mirror(cell_at(pos))) continue;
        // The mirror goes before its shards fly, so the burst finds the grid without it.
        remove_placed_feature(player_creature, pos);
        if (explode) burst_mirror_shards(&player_creature, pos);
    }
}
