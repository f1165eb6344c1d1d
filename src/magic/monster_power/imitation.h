#pragma once

#include <optional>
#include <string>

#include "model/monster_power.h"

struct creature_record;

/// The damage of the imitation being performed, doubled for a double one.
inline int current_imitation_damage = 0;

/// True when time was used, or when confusion refused the command.
bool command_imitate(bool doubled);

/// The menu of remembered powers: the number of the chosen entry. Sets `current_imitation_damage`.
std::optional<int> choose_imitated_spell(bool doubled);

/// The imitator's chance in percent of failing at a power that did this much damage.
int imitated_spell_fail_chance(const creature_record& imitator, MonsterPower power, int damage);

/// The info column of the imitation menu.
std::string imitated_spell_info(const creature_record& imitator, MonsterPower power, int damage);

/// Repeats a power with `current_imitation_damage`. False when a prompt was cancelled.
bool cast_imitated_spell(creature_record& imitator, MonsterPower power);
