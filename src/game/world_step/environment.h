#pragma once

/// Hurts the player by wounds and surroundings, then regenerates.
void apply_environment_damage();
