#pragma once

#include <span>
#include <vector>

#include "model/effect_type.h"
#include "model/pos.h"

struct BlastGrid {
    Pos pos;
    int ring = 0; ///< The distance from the centre of a ball, or the ripple of a cone.
};

/// The grids that a projection affects, in the order of their rings.
struct Blast {
    Pos centre;
    int ring_count = 0;
    std::vector<BlastGrid> grids;
};

/// Adds the grids within `radius` of the blast's centre that the effect reaches from there.
void add_ball_shape(Blast& blast, int radius, effect_type effect);

/// Adds a cone that widens along `walk`, from `start` to `radius` at the blast's centre. The walk must not be empty.
void breath_cone_shape(Blast& blast, Pos start, std::span<const Pos> walk, int radius, effect_type effect);

/// How far a grid lies off the axis of a cone; beyond the end of the axis, how far from that end.
int distance_to_line(Pos pos, Pos line_start, Pos line_end);
