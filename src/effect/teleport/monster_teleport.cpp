/*
 * Teleports monsters by drawing random grids from a ring around a centre and widening the ring
 * when nothing suitable turns up. Fleeing monsters search around themselves, while summoned ones
 * search close to a destination. Both use the same landing test and the same final step, which
 * keeps the floor's monster indices, the monster's position and the display in agreement. A
 * monster that blinks away in plain view may also give the player a chance to follow it.
 */
#include <algorithm>
#include <optional>

#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "creature/kinds.h"
#include "effect/teleport/teleport.h"
#include "magic/power/mutation.h"
#include "model/creature.h"
#include "model/location.h"
#include "model/quest_id.h"
#include "model/sound.h"
#include "monster/monster_list.h"
#include "monster/species_rules.h"
#include "monster/turn/turns.h"
#include "monster/visibility.h"
#include "object/object_flags.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"
#include "world/map/drawing.h"
#include "world/sight/view.h"

namespace {

constexpr int misses_per_round = 500;

/// The grids from `min` to `max` away from a centre.
struct Ring {
    Pos centre;
    int min = 0;
    int max = 0;

    // Draws from the enclosing square until the distance fits, so nearby corners are thrown away.
    // It returns only if the ring holds at least one grid: `min` must not exceed `max`.
    Pos draw() const {
        while (true) {
            const Pos pos = {random_spread(centre.y, max), random_spread(centre.x, max)};
            const int distance = grid_distance(centre, pos);
            if (distance >= min && distance <= max) return pos;
        }
    }
};

/// A grid found by a search, and the round (counted from 1) that found it.
struct RingFind {
    Pos pos;
    int round = 0;
};

/// Draws grids from a ring that widens both ways after every round of misses.
template <typename Test>
std::optional<RingFind> search_widening_ring(Ring ring, int rounds, Test accepts) {
    for (int round = 1; round <= rounds; ++round) {
        // The cap is applied at the start of a round, so it also catches the doubling done at the
        // end of the one before.
        ring.max = std::min(ring.max, max_teleport_distance);
        for (int miss = 0; miss < misses_per_round; ++miss) {
            const Pos pos = ring.draw();
            // The border test comes first because `accepts` looks up the cell, and a draw can fall
            // outside the floor.
            if (is_inner_grid(pos) && accepts(pos)) return RingFind{pos, round};
        }
        // A ring of 22 to 45 becomes 11 to 90 and then 5 to 180, as far as the cap allows.
        ring.min /= 2;
        ring.max *= 2;
    }
    return std::nullopt;
}

void land_monster(creature_record& monster, Pos pos) {
    request_sound_effect(Sound::tpother);
    relocate_monster(monster, pos);
    // The light or darkness that the monster gives off moves with it, so the lighting has to be
    // worked out again.
    if (has_light_trait(monster) || has_darkness_trait(monster)) player_creature.update_word |= Update::monster_light;
}

// Besides the mutation and the class, one worn item with the teleport flag is enough. It must not
// be cursed, and items merely carried in the pack do not count.
bool can_follow_teleports(const creature_record& player) {
    if (creature_has_mutation(player, Trait::mut_teleport_at_will) || player.class_index == Class::imitator)
        return true;
    return std::any_of(player.inventory.begin() + slot::first_equipment, player.inventory.end(),
                       [](const object_record& worn) {
                           return worn.exists() && !worn.is_cursed() && object_has_flag(worn, ObjectFlag::teleport);
                       });
}

void offer_to_follow(creature_record& player, Pos destination) {
    // Declining costs nothing. Accepting costs about 100 energy, also in the one case out of three
    // where the player is thrown somewhere at random.
    if (!ask_yes_no(YN_OK_CANCEL, "ついていきますか？")) return;
    if (one_in(3)) {
        teleport_player_by_distance(player, max_teleport_distance, Teleport::any_terrain);
        show_message("失敗！");
    } else {
        teleport_player_near_grid(destination);
    }
    player.energy_to_act += random_normal(100, 25);
}

} // namespace

void relocate_monster(creature_record& monster, Pos to) {
    const Pos from = monster.pos();
    // The old cell is cleared before the new one is set, so a move onto the same grid still leaves
    // the index in place. The target must hold no other monster, as its index would be
    // overwritten.
    cell_at(from).monster_index = 0;
    cell_at(to).monster_index = monster.list_index;
    monster.set_pos(to);
    update_monster_view(player_creature, monster, true);
    redraw_grid(player_creature, from);
    redraw_grid(player_creature, to);
}

// `any_terrain` lifts only the last test, on whether the species can cross the feature. Occupied
// grids, glyphs and grids closed to teleports are refused in every mode.
bool creature_can_teleport_onto(const creature_record& monster, Pos pos, TeleportMode mode) {
    const grid_cell& cell = cell_at(pos);
    if (!grid_has(pos, Terrain::teleportable)) return false;
    if (cell.monster_index != 0 || pos == player_creature.pos() || pos == monster.pos()) return false;
    if (grid_is_glyph(cell) || grid_is_minor_glyph(cell)) return false;
    return mode.has(Teleport::any_terrain) || can_species_cross_feature(cell.f_idx, monster.species);
}

bool teleport_creature(creature_record& monster, int distance, TeleportMode mode) {
    if (!monster_exists(monster)) return false;
    // The first ring must not be empty.
    if (distance / 2 > max_teleport_distance) distance = max_teleport_distance;
    // A distance of 0 gives a ring that holds only the monster's own grid, which is refused, so
    // the call ends in false.
    distance = std::max(distance, 0);

    // The search gives up once its round passes 100, so a last round is drawn whose find is thrown away.
    constexpr int rounds_that_count = 100;
    // Vault grids are ruled out only while no quest or arena fight is on.
    const bool avoids_vaults = current_quest == quest_id::none && !in_arena;
    const auto found =
        search_widening_ring({monster.pos(), distance / 2, distance}, rounds_that_count + 1, [&](Pos pos) {
            return creature_can_teleport_onto(monster, pos, mode) &&
                   !(avoids_vaults && cell_at(pos).info.has(CellInfo::vault_grid));
        });
    if (!found || found->round > rounds_that_count) return false;

    // The old target is dropped only once a landing is certain, so a failed teleport leaves it
    // alone.
    monster.set_target({});
    land_monster(monster, found->pos);
    return true;
}

// `chance` is a percentage rolled before the search. The first ring leaves out the destination
// itself; from the second round `min` is 0 and it may be drawn too. Nothing tells the caller
// whether the monster moved.
void teleport_creature_to(creature_record& monster, Pos destination, int chance, TeleportMode mode) {
    if (!monster_exists(monster) || !percent_chance(chance)) return;
    const auto found = search_widening_ring({destination, 1, 2}, 499,
                                            [&](Pos pos) { return creature_can_teleport_onto(monster, pos, mode); });
    if (found) land_monster(monster, found->pos);
}

void monster_blinks_away_with_follow(creature_record& monster) {
    creature_record& player = player_creature;
    const Pos origin = monster.pos();
    // Sight and origin are recorded before the teleport, which changes both the position and the
    // visibility. The line of sight below is therefore measured to the grid that the monster left.
    const bool was_watched = monster.is_visible && monster.player_distance <= max_sight;
    teleport_creature(monster, 45);

    if (!was_watched || time_stopper_index != 0 || in_monster_battle) return;
    if (grid_line_of_sight(player.pos(), origin) && can_follow_teleports(player))
        offer_to_follow(player, monster.pos());
}
