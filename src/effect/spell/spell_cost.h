#pragma once

#include <array>
#include <cstdint>

#include "model/realm.h"

struct creature_record;

/// By stat index: what the spell stat takes off a failure chance, and the least chance that it allows.
extern const std::array<std::uint8_t, 38> spell_stat_bonus;
extern const std::array<std::uint8_t, 38> spell_minimum_fail;

int spell_skill_exp(const creature_record& creature, Realm realm, int spell);

/// The cost lowered by proficiency; for a power outside the realms pass `Realm::none`.
int adjusted_spell_mana_cost(const creature_record& creature, Realm realm, int spell, int base_cost);
int apply_fail_rate_modifiers(const creature_record& creature, int chance);
int realm_spell_fail_chance(const creature_record& creature, Realm realm, int spell);

/// Whether the player may choose a spell.
bool realm_spell_available(Realm realm, int spell, bool learned_only, bool studying);
