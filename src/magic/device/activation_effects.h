#pragma once

#include <string_view>

#include "core/random.h"
#include "effect/aim.h"
#include "effect/teleport/teleport.h"
#include "magic/device/activation_rows.h"

// The effects that the tables of fixed artifacts, egos, worn kinds and random artifacts have in common.

template <effect_type Effect, int Dice, int Sides>
void bolt(ActivationUse& use) {
    aim_bolt_from_player(use.direction, bolt_flags, Effect, roll_dice(Dice, Sides));
}

template <effect_type Effect, int Damage, int Radius>
void ball(ActivationUse& use) {
    launch_ball(use.player, use.direction, Effect, Damage, Radius);
}

template <int Distance>
void teleport(ActivationUse& use) {
    teleport_player_by_distance(use.player, Distance);
}

/// Lights the room or the grids around the player.
void light(ActivationUse& use);
/// Maps the surroundings, then lights them.
void light_and_map(ActivationUse& use);
/// Detects everything nearby, with the image that comes to mind.
void detect_all(ActivationUse& use);
/// Detects everything nearby, probes the monsters in view and fully identifies an item.
void insight(ActivationUse& use);
/// Ends fear and makes the player a hero for a while, with a little healing.
void heroism(ActivationUse& use);
void heal_and_close_cuts(ActivationUse& use, std::string_view feeling, int amount);
/// Restores every stat and the experience level.
void restoration(ActivationUse& use);
