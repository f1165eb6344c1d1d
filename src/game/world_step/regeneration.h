#pragma once

struct creature_record;

/// Below this food count the player starves, and nothing regenerates.
inline constexpr int starving_food = 100;

/// One world step's mana, absorbed charges and, unless the player was just `hurt`, hit points.
void regenerate_player(creature_record& player, bool hurt, bool on_pattern);

// A rate is the share of the maximum that one world step restores, in units of 2^-16.
void regenerate_hp(creature_record& player, int rate);
/// `amount` is a hundred times the rate. A negative one drains.
void regenerate_mana(creature_record& player, int amount);
void recharge_absorbed_devices(creature_record& player, int rate);

void regenerate_monsters();
void regenerate_captured_monsters();
