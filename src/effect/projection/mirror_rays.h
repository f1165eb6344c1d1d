#pragma once

#include <vector>

#include "effect/projection/flight.h"
#include "model/pos.h"

// The two rays that use up the mirrors on their way. Each is true when the player noticed anything.

/// Bounces from every mirror that it meets toward another.
bool fly_seeker(const Flight& flight, std::vector<Pos> path);

/// Splits eight ways at the first mirror that it meets.
bool fly_super_ray(const Flight& flight, std::vector<Pos> path);

/// The mirrors of the floor, column by column.
std::vector<Pos> mirror_grids();

/// Any mirror of the floor; without one, a grid within two steps of `from`.
Pos pick_random_mirror_grid(Pos from);
