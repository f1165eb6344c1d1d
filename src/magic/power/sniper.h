#pragma once

#include <cstdint>

struct creature_record;

enum class SniperShot : std::uint8_t {
    none = 0,
    flash = 1,
    shoot_and_away = 2,
    fire = 3,
    rock_breaker = 4,
    cold = 5,
    disarm = 6,
    plasma = 7,
    piercing = 8,
    gale = 9,
    double_shot = 10,
    explosive = 11,
    evil = 12,
    holy = 13,
    saint_star = 14,
    needle = 15,
};

/// The technique of the shot being fired.
inline SniperShot sniper_shot_type = SniperShot::none;

void command_sniper_technique();
void show_sniper_techniques();

/// Draws the available techniques into the current terminal.
void list_sniper_techniques(const creature_record& creature);

int concentration_shot_damage(const creature_record& creature, int value);

/// Raises a slay multiplier, in tenths, by the technique of the shot being fired.
int sniper_technique_multiplier(int multiplier, const creature_record& target);
