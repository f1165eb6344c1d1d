#pragma once

#include "model/pos.h"

// Two ways to find the course of a tunnel. Both list its grids in `level_build`; the caller carves them.

// The temper of this floor's tunnels, in percent.
inline int tunnel_turn_chance = 0;     ///< A step first turns towards the goal.
inline int tunnel_random_chance = 0;   ///< Such a turn goes anywhere instead.
inline int tunnel_continue_chance = 0; ///< A tunnel goes on after it has met another.
inline int tunnel_door_chance = 0;     ///< The opening into a room gets a door.
inline int junction_door_chance = 0;

void roll_tunnel_chances();

/// Walks from grid to grid until it reaches `to` or joins open floor. False when it strays too long or fills a list.
bool dig_tunnel(Pos from, Pos to);

enum class SegmentShape { straight, bent, bent_and_widened };

/// Halves the way, never quite in the middle, until the pieces are at most `cutoff` long. True when all were laid.
bool build_tunnel_recursive(Pos from, Pos to, SegmentShape shape, int cutoff);
