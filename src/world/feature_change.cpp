/*
 * Changes the feature of a grid and carries the consequences through light, memory, view and
 * treasure. An action is turned into a new feature by feature_after_action, which reads the table
 * row of the old one; set_grid_feature then writes it, and alter_grid_by_action adds uncovered
 * treasure and flying glass. While floor_ready is false, the refreshes, the message and the glass
 * are left out.
 */
#include "world/feature_change.h"

#include <algorithm>

#include "core/message.h"
#include "core/random.h"
#include "effect/projection/projection.h"
#include "model/creature.h"
#include "model/options.h"
#include "object/drop.h"
#include "world/current_dungeon.h"
#include "world/grid_terrain.h"
#include "world/sight/seeing.h"

namespace {

// What an action does beyond the state changes that a feature lists for itself.
struct ActionEffects {
    bool destroys = false;
    bool destroys_treasure = false;
    bool shatters_glass = false;
};

constexpr ActionEffects action_effect_bits(Terrain action) {
    switch (action) {
    case Terrain::bash: return {.shatters_glass = true};
    case Terrain::disarm: return {.destroys = true};
    case Terrain::tunnel:
    case Terrain::hurt_rock: return {.destroys = true, .shatters_glass = true};
    case Terrain::hurt_disi: return {.destroys = true, .destroys_treasure = true, .shatters_glass = true};
    default: return {};
    }
}

/// In a dark dungeon, a placed feature is all that keeps its grid lit.
void lose_placed_glow(const creature_record& viewer, Pos pos) {
    if (!dungeon_has(DungeonFlag::darkness)) return;

    Flags<CellInfo>& info = cell_at(pos).info;
    info.clear(CellInfo::glowing);
    // With view_torch_grids on, the grid stays remembered although it no longer glows.
    if (!view_torch_grids) info.clear(CellInfo::remembered);
    refresh_grids_beyond(viewer, pos);
}

void glow_around(const creature_record& viewer, Pos centre) {
    if (!grid_has(centre, Terrain::glow) || dungeon_has(DungeonFlag::darkness)) return;

    for (const Pos pos : Area::around(centre, 1)) {
        if (!is_on_floor(pos)) continue;
        cell_at(pos).info |= CellInfo::glowing;
        // While the floor is still being built the glow is recorded, but there is no map or view
        // to refresh yet.
        if (!floor_ready) continue;
        if (cell_at(pos).info.has(CellInfo::in_view)) refresh_grid(viewer, pos);
        refresh_grids_beyond(viewer, pos);
    }
}

void uncover_treasure(Pos pos, const Feature& before, const Feature& after) {
    // Treasure counts as lost when the old feature had it and the new one does not, so a change
    // that keeps the flag drops nothing.
    const auto lost = [&](Terrain flag) { return before.has(flag) && !after.has(flag); };

    const bool gold = lost(Terrain::has_gold);
    if (gold) place_gold_at(pos);
    // The chance shrinks with depth: 15% at level 1, 10% at level 10, and nothing from level 30
    // on, where 15 - 30 / 2 reaches 0.
    const bool item = lost(Terrain::has_item) && percent_chance(15 - current_level / 2);
    if (item) place_random_object(pos);

    if ((gold || item) && floor_ready && player_sees_grid(player_creature, pos)) show_message("何かを発見した！");
}

void shatter_glass(Pos pos) {
    // A quarter of the level, with the level capped at 100: level 40 gives 10, and no depth gives
    // more than 25.
    launch_projection(&player_creature, 1, pos, std::min<int>(current_level, 100) / 4, GF_SHARDS,
                      PROJ_AFFECT_ALL | PROJ_NO_TRACK | PROJ_NO_DRAW | PROJ_HIDE_ORIGIN | PROJ_NO_FLIGHT);
}

} // namespace

FeatureId feature_after_action(int feature, Terrain action) {
    const Feature& row = f_info[feature];
    // A state listed for this action wins, even on a permanent feature. The general destroyed
    // result below is the fallback, and permanent features are exempt from it.
    for (const FeatureState& state : row.states) {
        if (state.action == action) return resolve_convert_feature(state.result);
    }
    if (action_effect_bits(action).destroys && !row.has(Terrain::permanent)) {
        return resolve_convert_feature(row.destroyed);
    }
    return feature;
}

FeatureId resolve_convert_feature(int feature) {
    // Resolved once: the feature chosen below is returned as it is, without a second look at its
    // own convert flag.
    if (!f_info[feature].has(Terrain::convert)) return feature;

    switch (f_info[feature].convert_kind()) {
    case ConvertKind::floor: return random_floor_feature();
    case ConvertKind::fill_wall: return random_fill_wall_feature();
    case ConvertKind::inner_wall: return inner_wall_feature;
    case ConvertKind::outer_wall: return outer_wall_feature;
    case ConvertKind::solid_wall: return solid_wall_feature;
    case ConvertKind::stream_1: return current_dungeon().stream_1;
    case ConvertKind::stream_2: return current_dungeon().stream_2;
    }
    return feature;
}

void set_grid_feature(creature_record& viewer, int feature, Pos pos) {
    grid_cell& cell = cell_at(pos);
    // A copy, not a reference: the mirror test and the line-of-sight comparison below need the
    // cell as it was before the writes that follow.
    const grid_cell before = cell;
    cell.mimic = 0;
    cell.f_idx = feature;
    if (!floor_ready) {
        glow_around(viewer, pos);
        return;
    }

    cell.info.clear(CellInfo::placed_feature);
    if (grid_is_mirror(before)) lose_placed_glow(viewer, pos);
    if (!grid_has(pos, Terrain::remember)) cell.info.clear(CellInfo::remembered);
    refresh_grid(viewer, pos);

    // View, light and monster visibility are recomputed just when the grid starts or stops
    // blocking sight, as when a wall becomes floor.
    if (f_info[before.f_idx].has(Terrain::los) != grid_has(pos, Terrain::los)) {
        refresh_grids_beyond(viewer, pos);
        viewer.update_word |= Update::view | Update::light | Update::monster_light | Update::monsters;
    }
    glow_around(viewer, pos);
    end_hiding_on_glowing_grid(viewer);
}

void alter_grid_by_action(Pos pos, Terrain action) {
    const FeatureId before = cell_at(pos).f_idx;
    const FeatureId after = feature_after_action(before, action);
    // An action without effect ends here, so glass that withstands it does not shatter and no
    // treasure is dropped.
    if (after == before) return;

    set_grid_feature(player_creature, after, pos);
    const ActionEffects effects = action_effect_bits(action);
    // The treasure is placed after the feature has changed, so it lands on the new ground.
    // Terrain::tunnel uncovers it, while Terrain::hurt_disi destroys it along with the rock.
    if (!effects.destroys_treasure) uncover_treasure(pos, f_info[before], f_info[after]);
    if (effects.shatters_glass && f_info[before].has(Terrain::glass) && floor_ready) shatter_glass(pos);
}

void remove_placed_feature(creature_record& viewer, Pos pos) {
    grid_cell& cell = cell_at(pos);
    // f_idx stays untouched: taking away the flag and the mimic brings the ground underneath back
    // into sight.
    cell.info.clear(CellInfo::placed_feature);
    cell.mimic = 0;
    lose_placed_glow(viewer, pos);
    refresh_grid(viewer, pos);
}
