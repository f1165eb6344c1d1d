/*
 * Moves the player between a normal floor and an overview map on which each grid stands for one
 * wilderness square. Toggling only switches the mode, positions and energy and raises
 * `leaving_floor`; `build_overview_map` lays the map out as a floor of its own. Both use the same
 * coordinates, so `wilderness_position` places the player on the map, and on leaving the player's
 * position is copied back into it.
 */
#include "world/wilderness/overview_map.h"

#include <algorithm>

#include "core/message.h"
#include "core/prompt.h"
#include "creature/action.h"
#include "magic/realm/chant.h"
#include "model/fixed_features.h"
#include "model/player_turn.h"
#include "monster/monster_list.h"
#include "world/sight/view.h"
#include "world/wilderness/terrain_area.h"
#include "world/wilderness/wilderness_map.h"

namespace {

/// A town of this number is left off the map.
constexpr int hidden_town = 255;

constexpr int energy_to_set_out = 1000;

void draw_square(grid_cell& cell, const wilderness_square& square) {
    // The order decides what is shown: a town wins over a road, and a road over an entrance. A
    // square with both road and entrance becomes plain floor, and its entrance number is not
    // stored in the cell.
    if (square.town != 0 && square.town != hidden_town) {
        cell.f_idx = terrain_town;
        cell.special = square.town;
    } else if (square.road != 0) {
        cell.f_idx = terrain_floor;
    } else if (shows_entrance(square)) {
        cell.f_idx = terrain_entrance;
        cell.special = square.entrance;
    } else {
        cell.f_idx = terrain_main_feature[square.terrain];
    }
    cell.info |= CellInfo::glowing | CellInfo::remembered;
}

bool may_set_out(const creature_record& creature) {
    bool pets_stay = false;
    for (const creature_record& monster : living_monsters()) {
        // The monster being ridden does not count as a pet left behind.
        if (monster.is_pet() && monster.list_index != creature.mount_index) pets_stay = true;
        if (monster.is_hostile() && monster.timed_paralyzed == 0 && monster.player_distance <= max_sight) {
            show_message("敵がすぐ近くにいるときは広域マップに入れない！");
            // Refuses at once; the question about pets is put only after the whole list has passed
            // without an awake enemy in range.
            return false;
        }
    }
    return !pets_stay || ask_yes_no("ペットを置いて広域マップに入りますか？");
}

void enter_overview_map(creature_record& creature) {
    if (creature.chant_word() != 0) stop_all_chants(creature);
    set_creature_action(creature, Action::none);

    overview_map_mode = true;
    show_message("あなたは混沌の地平を歩み始めた…");
    discover_wilderness_around(wilderness_position);
    // Done while the creature still stands on the normal floor, because `build_overview_map`
    // replaces the player's position with the wilderness square.
    creature.set_surface_pos(creature.pos());
    command_energy = energy_to_set_out;
}

void leave_overview_map(creature_record& creature) {
    wilderness_position = creature.pos();
    creature.energy_to_act = 0;
    overview_map_mode = false;
}

} // namespace

void discover_wilderness_around(Pos square) {
    for (const Pos near : Area::around(square, 1)) {
        if (is_in_wilderness(near)) wilderness_at(near).known = true;
    }
}

void build_overview_map() {
    // Covers the whole grid, not just the part drawn below, so no terrain of the previous floor
    // remains outside a smaller map.
    for (const Pos pos : whole_grid) cell_at(pos).f_idx = terrain_permanent;
    read_wilderness_file();

    // Clamped to what the grid can hold; the loop over `floor_area()` comes after the new size is
    // set.
    floor_height = std::min(wilderness_height, max_floor_height);
    floor_width = std::min(wilderness_width, max_floor_width);
    for (const Pos pos : floor_area()) draw_square(cell_at(pos), wilderness_at(pos));
    player_creature.set_pos(wilderness_position);
    current_town = 0;
}

bool toggle_overview_map(creature_record& creature) {
    // A change of floor is already pending, and another toggle would flip the mode again before it
    // takes place.
    if (creature.leaving_floor) return false;

    if (overview_map_mode) {
        leave_overview_map(creature);
    } else if (may_set_out(creature)) {
        enter_overview_map(creature);
    } else {
        // A refusal costs no energy and leaves the mode as it was.
        command_energy = 0;
        return false;
    }
    creature.leaving_floor = true;
    return true;
}
