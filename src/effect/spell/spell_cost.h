#pragma once

#include <array>
#include <cstdint>

#include "model/realm.h"
#include "model/stat.h"

struct creature_record;

/// By stat index: what the spell stat takes off a failure chance, and the least chance that it allows.
extern const std::array<std::uint8_t, 38> spell_stat_bonus;
extern const std::array<std::uint8_t, 38> spell_minimum_fail;

/// The experience in a spell at which each rank begins.
namespace spell_exp {
inline constexpr int novice = 900;
inline constexpr int skilled = 1200;
inline constexpr int expert = 1400;
inline constexpr int master = 1600;
} // namespace spell_exp

/// The rank for an experience in a spell, such as "[達人]".
const char* spell_rank_name(int experience);

/// The Sorcerer and the Red-Mage cast from any book without having studied.
bool casts_without_study(const creature_record& creature);

/// Whether a spell's bit is set in one of the creature's pairs of spell words.
bool has_spell_bit(const creature_record& creature, const std::array<std::uint32_t, 2>& words, Realm realm, int spell);

/// What a turn of singing or chanting teaches of a spell. The better it is known, the deeper it must be used to
/// improve.
int upkeep_practice_gain(const creature_record& caster, int proficiency, int spell_level);
int spell_skill_exp(const creature_record& creature, Realm realm, int spell);

/// The cost lowered by proficiency; for a power outside the realms pass `Realm::none`.
int adjusted_spell_mana_cost(const creature_record& creature, Realm realm, int spell, int base_cost);
/// The chance of failing at a power, from its own chance and level, the creature's level and its spell stat.
int base_fail_chance(const creature_record& creature, int power_fail, int power_level);

/// Raises a chance to the least that the spell stat allows, adds for a stun, and caps it at 95.
int bounded_fail_chance(const creature_record& creature, int chance);
/// The same, with the least chance that another stat allows.
int bounded_fail_chance(const creature_record& creature, int chance, Stat stat);

/// What a stat of the creature takes off a failure chance.
int stat_fail_bonus(const creature_record& creature, Stat stat);
/// The least failure chance that a stat of the creature allows.
int stat_minimum_fail(const creature_record& creature, Stat stat);

int apply_fail_rate_modifiers(const creature_record& creature, int chance);
int realm_spell_fail_chance(const creature_record& creature, Realm realm, int spell);

/// Whether the player may choose a spell.
bool realm_spell_available(Realm realm, int spell, bool learned_only, bool studying);
