#pragma once

/// The energy that a creature of this speed gains in a game turn: 10 at the normal speed of 110.
int speed_energy(int speed);
