#pragma once

#include <string_view>

#include "model/monster_power.h"

struct creature_record;

// Each applies the player's defences, deals the damage, harms the pack and returns the damage taken.
int acid_damage_player(creature_record& player, int damage, std::string_view killer,
                       MonsterPower power = MonsterPower::none);
int lightning_damage_player(creature_record& player, int damage, std::string_view killer,
                            MonsterPower power = MonsterPower::none);
int fire_damage_player(creature_record& player, int damage, std::string_view killer,
                       MonsterPower power = MonsterPower::none);
int cold_damage_player(creature_record& player, int damage, std::string_view killer,
                       MonsterPower power = MonsterPower::none);

/// True when the acid met a piece of armour, whether or not it was harmed.
bool corrode_random_armour(creature_record& creature);
