/*
 * Turns a speed into energy by fixed values and formulas from 108 up, and by counting table steps
 * below that.
 */
#include "game/energy.h"

int speed_energy(int speed) {
    if (speed >= 200) return 49;
    if (speed > 170) return 100;
    if (speed > 160) return 70 + 3 * (speed - 160);
    if (speed > 150) return 50 + 2 * (speed - 150);
    if (speed >= 108) return speed - 100;

    constexpr int lowest_speed_for_energy[] = {70, 87, 95, 100, 104, 106};
    int energy = 1;
    // Speed 96 reaches 70, 87 and 95, giving 1 + 3 = 4.
    for (const int lowest : lowest_speed_for_energy) energy += speed >= lowest;
    return energy;
}
