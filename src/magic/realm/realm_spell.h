#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/realm.h"

struct creature_record;

enum class spell_mode : std::uint8_t {
    name = 0,
    description = 1,
    info = 2,
    cast = 3,
    failed = 4,
    stop = 5,
    upkeep = 6
};

/// The text that a mode asks for. A cast gives none when it was cancelled, and otherwise the empty text.
using SpellResult = std::optional<std::string>;

/// None for a realm that has no spells.
SpellResult dispatch_realm_spell(creature_record& creature, Realm realm, int spell, spell_mode mode);

std::string realm_spell_name(creature_record& creature, Realm realm, int spell);

int caster_power_level(const creature_record& creature);
