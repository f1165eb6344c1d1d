/*
 * Finds landings for the player and carries out the move, in two ways. Teleporting by distance
 * lists all the grids in reach and picks among the farther half; teleporting near a grid tries
 * random spots in growing squares around it. Both use the same landing test and the same check for
 * a bar on teleporting. After a teleport by distance, monsters next to the old position may come
 * along, so that position is saved before the player moves.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "core/message.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "creature/exclamation.h"
#include "creature/traits.h"
#include "effect/teleport/teleport.h"
#include "game/move/movement.h"
#include "model/game_run.h"
#include "model/location.h"
#include "model/sound.h"
#include "monster/monster_list.h"
#include "monster/pet/riding.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

// The mount does not block its own rider, so the player's present grid counts as free too.
bool is_free_for(const creature_record& player, Pos pos) {
    const int occupant = cell_at(pos).monster_index;
    return occupant == 0 || occupant == player.mount_index;
}

bool is_safe_landing(const creature_record& player, const Feature& feature) {
    const bool deep = feature.has(Terrain::deep);
    if (feature.has(Terrain::water) && deep && !player.can_fly && !player.can_swim) return false;
    // Without fire immunity or invulnerability, flying helps only over shallow lava. Deep lava is
    // refused even to a flyer.
    if (feature.has(Terrain::lava) && !player.immune_fire && !player.is_invulnerable()) return !deep && player.can_fly;
    return true;
}

/// Any of the farther half of the grids within `distance` on which the player may land.
std::optional<Pos> pick_far_landing(creature_record& player, int distance, TeleportMode mode) {
    const Pos origin = player.pos();
    distance = std::min(distance, max_teleport_distance);

    std::vector<Pos> landings;
    // One counter for each distance from 0 to the cap. The clamp above keeps the index inside the
    // array.
    std::array<int, max_teleport_distance + 1> count_at{};
    for (const Pos pos : Area::around(origin, distance)) {
        if (!is_inner_grid(pos) || !player_can_teleport_onto(player, pos, mode)) continue;
        const int away = grid_distance(origin, pos);
        // The area is a square, so its corners can lie beyond the distance asked for.
        if (away > distance) continue;
        landings.push_back(pos);
        ++count_at[away];
    }
    if (landings.empty()) return std::nullopt;

    // At least one, so that a single landing is still accepted.
    const int wanted = std::max(1, static_cast<int>(landings.size()) / 2);
    int nearest = distance;
    // Walks inwards from the rim until half of the landings are covered. With 10 landings, of
    // which 2 are at distance 10, 1 at 9 and 3 at 8, `wanted` is 5 and the walk stops at 8 with 6
    // candidates. The counts add up to at least `wanted`, so `nearest` cannot drop below zero.
    for (int farther = count_at[nearest]; farther < wanted;) farther += count_at[--nearest];
    std::erase_if(landings, [&](Pos pos) { return grid_distance(origin, pos) < nearest; });
    return random_choice(landings);
}

// Tests whether two rectangles overlap. The draw below loops until it hits an inner grid, so it
// may be called only when this is true.
bool square_reaches_inside(Pos centre, int spread) {
    const Area square = Area::around(centre, spread);
    const Area inner = inner_floor_area();
    return square.first.y <= inner.last.y && square.last.y >= inner.first.y && square.first.x <= inner.last.x &&
           square.last.x >= inner.first.x;
}

/// A grid of the whole square around `centre`, drawn again while it lies on or past the border.
Pos draw_inner_grid_around(Pos centre, int spread) {
    while (true) {
        const int y = random_spread(centre.y, spread);
        const int x = random_spread(centre.x, spread);
        if (is_inner_grid({y, x})) return {y, x};
    }
}

/// Tries the centre first, then ever larger squares around it.
std::optional<Pos> pick_landing_near(creature_record& player, Pos centre, TeleportMode mode) {
    // A wizard may land on any grid that is free, whatever its terrain, unless the mode already
    // asks for any terrain.
    const bool lands_anywhere = wizard_mode && !mode.has(Teleport::any_terrain);
    for (int spread = 0; spread <= std::max(floor_height, floor_width); ++spread) {
        // A square with no inner grid (the centre alone, on the border) misses every try without a draw.
        if (!square_reaches_inside(centre, spread)) continue;
        // This is one more than the number of grids in the square: 2 tries for 1 grid, 10 for 9,
        // 26 for 25. Draws can repeat, so a good grid may be missed and a wider square tried.
        const int tries = (4 + 4 * spread) * spread + 2;
        for (int attempt = 0; attempt < tries; ++attempt) {
            const Pos pos = draw_inner_grid_around(centre, spread);
            if ((lands_anywhere && is_free_for(player, pos)) || player_can_teleport_onto(player, pos, mode)) return pos;
        }
    }
    return std::nullopt;
}

// The mount is left out because it travels with its rider. A follower must be able to teleport far
// itself and must not resist being moved.
bool follows_teleports(const creature_record& monster) {
    return !is_player_mount(monster) && monster.timed_paralyzed == 0 &&
           creature_has_trait(Trait::cast_long_teleport, monster) &&
           !creature_has_trait(Trait::resists_teleport, monster);
}

void teleport_with_followers(creature_record& player, int distance, TeleportMode mode,
                             int (*follow_chance)(const creature_record&)) {
    const Pos origin = player.pos();
    // If the player did not move, no monster follows.
    if (!teleport_player_core(player, distance, mode)) return;

    for (int x = origin.x - 1; x <= origin.x + 1; ++x) {
        for (int y = origin.y - 1; y <= origin.y + 1; ++y) {
            creature_record* monster = is_on_floor({y, x}) ? monster_at({y, x}) : nullptr;
            if (monster != nullptr && follows_teleports(*monster))
                teleport_creature_to(*monster, player.pos(), follow_chance(*monster));
        }
    }
}

} // namespace

// Shows the message itself when it returns true, so callers simply stop. Calling it just to ask
// would print the message as well.
bool teleport_is_prevented(const creature_record& player, TeleportMode mode) {
    if (!player.no_teleport || mode.has(Teleport::forced)) return false;
    show_message("不思議な力がテレポートを防いだ！");
    return true;
}

// `any_terrain` lifts the tests for passable and harmful ground, but not those for traps,
// occupants or vaults. Vault grids open only to a forced teleport, which in turn keeps the terrain
// tests.
bool player_can_teleport_onto(creature_record& player, Pos pos, TeleportMode mode) {
    const grid_cell& cell = cell_at(pos);
    const Feature& feature = feature_at(pos);
    if (!feature.has(Terrain::teleportable) || feature.has(Terrain::hit_trap) || !is_free_for(player, pos))
        return false;
    if (cell.info.has(CellInfo::vault_grid) && !mode.has(Teleport::forced)) return false;
    return mode.has(Teleport::any_terrain) ||
           (creature_can_enter_feature(cell.f_idx, {}, player) && is_safe_landing(player, feature));
}

bool teleport_player_core(creature_record& player, int distance, TeleportMode mode) {
    if (overview_map_mode || teleport_is_prevented(player, mode)) return false;
    const std::optional<Pos> landing = pick_far_landing(player, distance, mode);
    // The present grid can come up as a landing, for instance with a distance of 0, and counts as
    // no teleport.
    if (!landing || *landing == player.pos()) return false;

    request_sound_effect(Sound::teleport);
    if (exclaims_at_events(player)) show_message_formatted("「%s、これより離脱する！」", player.name);
    move_creature_to_grid(player, *landing, teleport_arrival);
    return true;
}

void teleport_player_by_distance(creature_record& player, int distance, TeleportMode mode) {
    teleport_with_followers(player, distance, mode,
                            [](const creature_record& monster) -> int { return monster.level; });
}

void monster_teleports_player_away(creature_record& player) {
    // The chance to follow comes from the level of the species here, not from the monster's own.
    // The mode is not forced, so a player who cannot teleport stays put.
    teleport_with_followers(player, 100, Teleport::any_terrain,
                            [](const creature_record& monster) -> int { return species_info[monster.species].level; });
}

void teleport_player_near_grid(Pos destination, TeleportMode mode) {
    // Moves the player whoever the caller was acting for. When no landing is found it returns
    // without a message.
    creature_record& player = player_creature;
    if (teleport_is_prevented(player, mode)) return;
    const std::optional<Pos> landing = pick_landing_near(player, destination, mode);
    if (!landing) return;

    request_sound_effect(Sound::teleport);
    move_creature_to_grid(player, *landing, teleport_arrival);
}
