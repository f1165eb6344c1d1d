#pragma once

#include "model/creature.h"

struct grid_cell;

inline bool is_player_mount(const creature_record& creature) {
    return player_creature.is_riding() && creature.list_index == player_creature.mount_index;
}

/// Mounts or dismounts in a direction; `force` also mounts what is no pet. True when the player mounted.
bool ride_command(bool force);

/// Tests whether damage throws the rider; a negative damage dismounts without a test. True when the rider fell.
bool fall_off_mount(creature_record& player, int damage, bool force);

/// Whether the player could stand on the cell riding the monster there, or on foot.
bool player_can_ride_onto(creature_record& player, const grid_cell& cell, bool as_rider);

/// Puts the rider on foot where it stands, without a word. The mount is left where it is.
void leave_saddle(creature_record& player);
