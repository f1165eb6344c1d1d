#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "model/monster_power.h"

struct creature_record;

/// A power was just learned or imitated, and the status line shows it in another colour.
inline bool new_power_highlight = false;

/// Lets a learning Blue-Mage learn the power that was just used against it.
void try_learn_monster_spell(MonsterPower power, creature_record& learner);

bool command_cast_learned_spell();

/// The groups of the learned-power menu, in the order of its choice.
enum class PowerCategory { bolts, balls, breaths, summons, others };
inline constexpr int power_category_count = 5;

/// The powers of a category, in ascending order.
std::span<const MonsterPower> powers_in_category(PowerCategory category);

/// Whether the power is listed in one of the categories of the learned-power menu.
bool is_learnable_power(MonsterPower power);

/// The learner's cost in mana, lowered by the gear that eases casting.
int learned_spell_cost(const creature_record& caster, MonsterPower power);
/// The learner's chance in percent of failing now.
int learned_spell_fail_chance(const creature_record& caster, MonsterPower power);

/// The menu of learned powers: a category, then one of its learned powers.
std::optional<MonsterPower> select_learned_spell();

/// The effect of a learned power. `success` is false after a failed roll, when only summons still come, hostile.
/// False when the player cancelled a prompt.
bool use_learned_spell(creature_record& caster, MonsterPower power, bool success);

/// The info column of the learned-power menu.
std::string learned_spell_info_text(const creature_record& caster, MonsterPower power);
