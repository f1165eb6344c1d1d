/*
 * Lights or darkens the whole floor at the change of day, then asks for monsters, their light and
 * the map to be refreshed. The direction comes from the clock, so the game turn must have advanced
 * before the call. On the overview map the grids stay as they are, but the message and the refresh
 * still come.
 */
#include "game/world_step/daylight.h"

#include "core/message.h"
#include "model/creature.h"
#include "model/game_time.h"
#include "model/location.h"
#include "model/options.h"
#include "world/generate/generate_floor.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"
#include "world/sight/seeing.h"

namespace {

void light_surface(const creature_record& player) {
    for (const Pos pos : floor_area()) {
        cell_at(pos).info |= CellInfo::glowing;
        if (view_perma_grids) cell_at(pos).info |= CellInfo::remembered;
        memorize_grid(player, pos);
    }
}

void darken_surface(const creature_record& player) {
    for (const Pos pos : floor_area()) {
        grid_cell& cell = cell_at(pos);
        const Feature& shown = apparent_feature_at(pos);
        // Mirrors and the entrances keep both their glow and their place on the map overnight.
        if (grid_is_mirror(cell) || shown.has(Terrain::quest_enter) || shown.has(Terrain::entrance)) continue;
        cell.info.clear(CellInfo::glowing);
        if (!shown.has(Terrain::remember)) cell.info.clear(CellInfo::remembered);
        memorize_grid(player, pos);
    }
    // This must follow the loop, which would otherwise clear the glow spread to grids it had not
    // yet reached.
    spread_feature_glow();
}

} // namespace

void change_daylight(creature_record& player) {
    show_message(is_daytime() ? "夜が明けた。" : "日が沈んだ。");
    if (!overview_map_mode) is_daytime() ? light_surface(player) : darken_surface(player);

    player.update_word |= Update::monsters | Update::monster_light;
    request_map_redraw();
    end_hiding_on_glowing_grid(player);
}
