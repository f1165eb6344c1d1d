/*
 * Builds a lit or dark room, turns its floor and wall to glass, and sets one of three displays in
 * the middle. Each display first prepares a species filter, which `place_exhibit` then draws from,
 * and builds its glass walls by fixed offsets from the centre. These reach at most three grids
 * out, which is why the smallest room measures 7 by 7 inside.
 */
#include "world/generate/room/glass_room.h"

#include <cstdlib>
#include <span>

#include "core/random.h"
#include "model/location.h"
#include "model/object_kind.h"
#include "model/species.h"
#include "monster/placement/placement.h"
#include "monster/placement/species_choice.h"
#include "object/drop.h"
#include "object/make/kind_choice.h"
#include "world/generate/doors.h"
#include "world/generate/grid_building.h"
#include "world/generate/level_build.h"
#include "world/generate/room/nests_and_pits.h"
#include "world/generate/room/room_drawing.h"
#include "world/generate/room/room_space.h"

namespace {

// These two rely on the order of `neighbour_steps`: the four straight steps first, the four
// diagonal ones last.
constexpr auto straight_steps = std::span(neighbour_steps).first<4>();
constexpr auto diagonal_steps = std::span(neighbour_steps).last<4>();

/// It attacks with light, which passes through glass, and has no way out of its cage.
bool glass_room_filter_a(int number) {
    const Species& species = species_info[number];
    const bool escapes = species.has(Trait::walks_through_walls) || species.has(Trait::bores_through_walls) ||
                         species.has(Trait::breathes_disintegration);
    return is_vault_suitable_species(number) && !escapes &&
           (species.has(Trait::breathes_light) || species.has(Trait::cast_star_burst));
}

bool glass_room_filter_b(int number) {
    return is_vault_suitable_species(number) && species_info[number].has(Trait::breathes_shards);
}

bool potion_kind_filter(int kind) {
    return k_info[kind].tval == Tval::potion;
}

void place_glass_wall(Pos pos) {
    build_grid(pos, terrain_glass_wall, CellInfo::mark_inner);
}

/// Draws under the filter that was last prepared.
void place_exhibit(Pos pos, placement_mode mode) {
    // A draw of 0 means that no species passes the filter; the grid then stays empty and the room
    // is built all the same.
    if (const int species = choose_species_by_level(current_level)) {
        place_monster_with_escorts(nullptr, pos, species, mode);
    }
}

// The ring takes all eight neighbours, so the monster is left with a single grid.
void place_caged_exhibit(Pos pos, placement_mode mode) {
    place_exhibit(pos, mode);
    draw_ring(Area::around(pos, 1), place_glass_wall);
}

void place_potion(Pos pos) {
    // The filter is bound to this scope, so it applies to the one draw below.
    const ScopedValue potions_only(kind_hook, potion_kind_filter);
    place_random_object(pos, MakeMode::no_fixed_artifact);
}

// The cages stand two grids out on the diagonals, and their rings leave a plus of five grids
// between them. Permanent glass closes the four ends of the plus, and the potion lies at its
// centre.
void furnish_four_cages(Pos centre, Area) {
    prepare_species_allocation({}, glass_room_filter_a);
    for (const Pos step : diagonal_steps) place_caged_exhibit(centre + step * 2, Placement::may_sleep);
    for (const Pos step : straight_steps) {
        build_grid(centre + step * 2, terrain_permanent_glass_wall, CellInfo::mark_inner);
        mark_as_vault(centre + step);
    }
    // Replaces one of the four permanent panes, so it has to come after them. It is the one door
    // to the potion.
    place_secret_glass_door(centre + random_choice(straight_steps) * 2);
    place_potion(centre);
    mark_as_vault(centre);
}

/// The grids `distance` from the centre that make four walls without corners.
template <typename Stroke>
void draw_sides(Pos centre, int distance, Stroke stroke) {
    draw_ring(Area::around(centre, distance), [&](Pos pos) {
        // On a square ring, the row and column distances are equal only at the four corners.
        if (std::abs(pos.y - centre.y) != std::abs(pos.x - centre.x)) stroke(pos);
    });
}

void furnish_curtained_cage(Pos centre, Area inside) {
    // In a room of 7 by 7 these posts fill the corners that the square of curtains leaves out; in
    // a larger one they stand further off.
    for (const Pos corner : corners_of(widened(inside, -1))) place_glass_wall(corner);
    prepare_species_allocation({}, glass_room_filter_a);
    place_caged_exhibit(centre, {});
    draw_sides(centre, 2, [](Pos pos) { put_closed_door(DoorKind::curtain, pos); });
    // Lies in the cage under the monster. No kind filter is set, so it need not be a potion.
    place_random_object(centre, MakeMode::no_fixed_artifact);
    mark_as_vault(centre);
}

void furnish_sealed_hall(Pos centre, Area) {
    // The sides at distance 3 lack their corners, and the glass at two diagonal steps closes those
    // gaps. That leaves 21 grids inside, and no door is set.
    draw_sides(centre, 3, place_glass_wall);
    for (const Pos step : diagonal_steps) place_glass_wall(centre + step * 2);

    prepare_species_allocation({}, glass_room_filter_b);
    for (const Pos step : diagonal_steps) place_exhibit(centre + step, {});

    // The potions lie on straight neighbours of the centre and the monsters on the diagonal ones,
    // so they never share a grid.
    const Pos step = one_in(2) ? Pos{0, 1} : Pos{1, 0};
    place_potion(centre - step);
    place_potion(centre + step);
    draw_area(Area::around(centre, 2), mark_as_vault);
}

constexpr std::array furnishings = {furnish_four_cages, furnish_curtained_cage, furnish_sealed_hall};

} // namespace

bool build_glass_room() {
    const int width = random_between(7, 18);
    const int height = random_between(7, 18);
    const std::optional<Pos> centre = find_room_space(height + 2, width + 2);
    if (!centre) return false;

    const Area inside = centred_area(*centre, height, width);
    lay_room(inside, roll_room_light());
    for (const Pos pos : widened(inside, 1)) {
        // Only the feature is replaced, so the marks and light from `lay_room` remain. This must
        // precede the furnishing, whose walls and doors it would wipe out.
        cell_at(pos).f_idx = inside.contains(pos) ? terrain_glass_floor : terrain_glass_wall;
    }
    random_choice(furnishings)(*centre, inside);
    show_building_note("ガラスの部屋");
    return true;
}
