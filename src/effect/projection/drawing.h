#pragma once

#include <array>

#include "core/colour.h"
#include "model/effect_type.h"
#include "model/pos.h"
#include "world/map/appearance.h"

/// For each effect type, the shared string of the colour letters that it is drawn in; 0 for none.
inline std::array<int, effect_type_limit> effect_colour_strings{};

Colour projection_colour(effect_type effect);

/// One of the first `hues` colours of a fixed order that begins with red, green, blue and yellow.
Colour random_hue_colour(int hues);

/// The piece that flies from one grid to the next; a resting piece when both are the same.
Look bolt_glyph(Pos from, Pos to, effect_type effect);

/// Prints that piece on `to`.
void draw_bolt_piece(Pos from, Pos to, effect_type effect);

/// Waits for one step of an animation, as long as the player has set.
void wait_animation_step();
