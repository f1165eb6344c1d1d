#pragma once

#include <vector>

#include "effect/projection/blast.h"
#include "model/effect_type.h"
#include "model/pos.h"

/// Shows one projection to the player, who must not be blind to see it.
class ProjectionAnimation {
public:
    explicit ProjectionAnimation(effect_type effect) : effect_(effect) {}

    /// One step of the flight. A beam leaves a trail.
    void show_step(Pos from, Pos to, bool leaves_trail);

    /// Spreads the blast ring by ring, then takes it off the screen with any trail.
    void show_blast(const Blast& blast);

    /// Takes the trail off the screen, for a flight that ends without a blast.
    void erase_trail();

private:
    effect_type effect_;
    bool flight_visible_ = false;
    std::vector<Pos> trail_;
};
