/*
 * Decides what the player sees and remembers on a single grid, by combining light from creatures,
 * the grid's own glow and the viewer's sight in the dark with the view bit and the terrain. The
 * glow of a wall counts only when an open grid on the viewer's side glows too. For that reason a
 * change on one grid can alter how its neighbours look, and `refresh_grids_beyond` follows it up.
 */
#include "world/sight/seeing.h"

#include <array>

#include "creature/timed_effects.h"
#include "model/creature.h"
#include "model/options.h"
#include "monster/monster_list.h"
#include "monster/visibility.h"
#include "object/object_list.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"
#include "world/sight/monster_light.h"
#include "world/sight/player_light.h"
#include "world/sight/rays.h"
#include "world/sight/view.h"

namespace {

/// The eight neighbours, clockwise from the east.
constexpr std::array<Pos, 8> ring_steps = {{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

/// The single step that leads from one grid toward another.
Pos step_toward(Pos from, Pos to) {
    // Each difference of comparisons is -1, 0 or 1: from y 5, x 5 to y 9, x 2 the step is 1, -1.
    // Equal grids give a zero step.
    return {(to.y > from.y) - (to.y < from.y), (to.x > from.x) - (to.x < from.x)};
}

bool is_glowing_open_grid(Pos pos) {
    return cell_at(pos).info.has(CellInfo::glowing) && apparent_feature_at(pos).has(Terrain::los);
}

/// Whether the terrain of a grid that the viewer sees stays on the map.
bool is_worth_remembering(const creature_record& viewer, Pos pos) {
    const grid_cell& cell = cell_at(pos);
    const Feature& feature = apparent_feature_at(pos);
    const bool lit = cell.is_lit_by_creature() || viewer.sees_in_dark;
    if (feature.has(Terrain::remember)) {
        // A landmark wall that merely glows is kept only if the glow is on the viewer's side; one
        // lit by a creature is kept regardless.
        return lit || feature.has(Terrain::los) || wall_lit_from_viewer_side(viewer, pos);
    }
    return (view_torch_grids && lit) || (view_perma_grids && cell.is_glowing_undimmed());
}

} // namespace

bool player_sees_grid(const creature_record& viewer, Pos pos) {
    if (viewer.timed_blind != 0) return false;

    const grid_cell& cell = cell_at(pos);
    // Comes before the view test, so light from a creature is enough even where `in_view` is not
    // set.
    if (cell.is_lit_by_creature()) return true;
    if (!grid_in_view(pos)) return false;
    if (viewer.sees_in_dark) return true;
    if (!cell.is_glowing_undimmed()) return false;
    return apparent_feature_at(pos).has(Terrain::los) || wall_lit_from_viewer_side(viewer, pos);
}

bool creature_grid_unseen(const creature_record& creature) {
    return !player_sees_grid(player_creature, creature.pos());
}

bool wall_lit_from_viewer_side(const creature_record& viewer, Pos pos) {
    // For a wall at y 5, x 5 and a viewer at y 8, x 9, the grids tried are (6, 6), (5, 6) and (6,
    // 5). With the viewer in the same row or column, one of the three is the wall itself, which
    // cannot count because it blocks sight.
    const Pos front = pos + step_toward(pos, viewer.pos());
    return is_glowing_open_grid(front) || is_glowing_open_grid({pos.y, front.x}) ||
           is_glowing_open_grid({front.y, pos.x});
}

void memorize_grid(const creature_record& viewer, Pos pos) {
    if (viewer.timed_blind != 0) return;

    grid_cell& cell = cell_at(pos);
    if (!is_lit_for(viewer, cell)) return;

    // Objects are marked before the terrain is judged, so they are noted even where the options
    // keep the floor itself off the map.
    for (object_record& object : objects_at(pos)) object.marks |= ObjectMark::seen;
    if (!cell.info.has(CellInfo::remembered) && is_worth_remembering(viewer, pos)) cell.info |= CellInfo::remembered;
}

bool is_lit_for(const creature_record& viewer, const grid_cell& cell) {
    return cell.is_lit_by_creature() ||
           (cell.info.has(CellInfo::in_view) && (cell.is_glowing_undimmed() || viewer.sees_in_dark));
}

void refresh_grid(const creature_record& viewer, Pos pos) {
    if (creature_record* monster = monster_at(pos)) update_monster_view(player_creature, *monster, false);
    memorize_grid(viewer, pos);
    redraw_grid(viewer, pos);
}

void refresh_grids_beyond(const creature_record& viewer, Pos pos) {
    if (!is_inner_grid(pos)) return;

    const auto refresh = [&](Pos step) {
        if (grid_in_view(pos + step)) refresh_grid(viewer, pos + step);
    };
    const Pos away = step_toward(viewer.pos(), pos);
    if (pos == viewer.pos()) {
        for (const Pos step : ring_steps) refresh(step);
    } else if (away.y == 0 || away.x == 0) {
        const Pos side = sideways_of(away);
        // With the viewer at y 5, x 5 and `pos` at y 5, x 8, this covers the three grids at x 9 in
        // rows 4 to 6 and the two beside `pos`, at x 8 in rows 4 and 6.
        for (const Pos step : {away - side, away, away + side, side * -1, side}) refresh(step);
    } else {
        // Off the axes three neighbours are enough, the ones on the far side: for an `away` of (1,
        // 1) they are (1, 1), (0, 1) and (1, 0).
        for (const Pos step : {away, Pos{0, away.x}, Pos{away.y, 0}}) refresh(step);
    }
}

void forget_view_and_light() {
    forget_player_lit_grids();
    forget_view_grids();
    forget_monster_lit_grids();
}

void end_hiding_on_glowing_grid(creature_record& creature) {
    if (creature.defence_bits.has(DefenceBit::shadow) && cell_at(creature.pos()).info.has(CellInfo::glowing)) {
        set_timed_shadow(creature, false);
    }
}
