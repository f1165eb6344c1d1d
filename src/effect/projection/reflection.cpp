/*
 * Picks a random grid for a turned-back bolt, drawing up to nine times before it settles for the
 * source itself.
 */
#include "effect/projection/reflection.h"

#include "core/random.h"
#include "model/grid.h"
#include "world/geometry.h"

Pos scattered_aim(Pos corner) {
    return corner + Pos{random_below(3), random_below(3)};
}

Pos reflected_aim(Pos reflector, Pos source) {
    for (int attempt = 0; attempt < 9; ++attempt) {
        const Pos aim = scattered_aim(source);
        if (!is_on_floor(aim) || projection_reaches(reflector, aim)) return aim;
    }
    return source;
}
