#pragma once

#include <cstdint>

#include "core/flags.h"
#include "model/move_mode.h"
#include "model/pos.h"

struct creature_record;

enum class Teleport : std::uint8_t {
    forced = 0x1,      ///< For the player: passes anti-teleport, and may land in a vault.
    any_terrain = 0x2, ///< May land where the creature could not walk.
};
FLAG_ENUM(Teleport);

using TeleportMode = Flags<Teleport>;

inline constexpr int max_teleport_distance = 200;

/// How the player is put on a grid that was reached by magic.
inline constexpr Flags<move_mode> teleport_arrival = MOVE_FORGET_FLOW | MOVE_HANDLE_PENDING | MOVE_NO_PICKUP;

/// Moves a monster to a free grid and shows it there; nothing else happens on arrival.
void relocate_monster(creature_record& monster, Pos to);

bool creature_can_teleport_onto(const creature_record& monster, Pos pos, TeleportMode mode = {});

/// Sends a monster about `distance` grids away. True when it moved.
bool teleport_creature(creature_record& monster, int distance, TeleportMode mode = {});

/// Moves a monster next to a grid, with `chance` in 100.
void teleport_creature_to(creature_record& monster, Pos destination, int chance, TeleportMode mode = {});

/// A monster's own long teleport, which the player may be able to follow.
void monster_blinks_away_with_follow(creature_record& monster);

/// Whether anti-teleportation holds the player, who is then told so.
bool teleport_is_prevented(const creature_record& player, TeleportMode mode = {});

bool player_can_teleport_onto(creature_record& player, Pos pos, TeleportMode mode = {});

/// Moves the player alone. True when the player moved.
bool teleport_player_core(creature_record& player, int distance, TeleportMode mode = {});

/// Moves the player; adjacent monsters that can teleport may follow.
void teleport_player_by_distance(creature_record& player, int distance, TeleportMode mode = {});
void monster_teleports_player_away(creature_record& player);
void teleport_player_near_grid(Pos destination, TeleportMode mode = {});
