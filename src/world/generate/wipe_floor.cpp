#include <algorithm>
#include <cstring>

#include "model/grid.h"
#include "model/location.h"
#include "model/object_list.h"
#include "model/species.h"
#include "monster/monster_list.h"
#include "monster/turn/timed_lists.h"
#include "world/floor/followers.h"
#include "world/generate/generate_floor.h"

namespace {

/// Whether the row holds nothing: it has the bytes of an empty one. Padding that differs only makes it wiped.
bool is_empty_row(const std::array<grid_cell, max_floor_width>& row) {
    static const std::array<grid_cell, max_floor_width> empty_row{};
    return std::memcmp(row.data(), empty_row.data(), sizeof row) == 0;
}

void forget_objects() {
    std::fill_n(object_list.begin(), object_list_top, object_record{});
    object_list_top = 1;
    object_live_count = 0;
}

void forget_monsters() {
    // Each species' row lies on pages of its own: clearing only the counts that are set leaves the others untouched.
    for (auto& species : species_info) {
        if (species.alive_count != 0) species.alive_count = 0;
    }
    std::fill_n(monster_list.begin(), monster_list_end, creature_record{});
    monster_list_end = 1;
    live_monster_count = 0;
    for (auto& list : monster_timed_lists) list.clear();
}

} // namespace

void wipe_floor(creature_record& creature) {
    forget_objects();
    forget_monsters();
    count_follower_species();

    // A row of the grid is about a page: a row that is empty already is left untouched, and so is its page.
    for (auto& row : floor_grid) {
        if (!is_empty_row(row)) row.fill({});
    }
    engravings.clear();
    creature.pos_y = creature.pos_x = 0;

    base_generation_level = monster_generation_level = object_generation_level = current_level;
}
