#pragma once

#include <array>
#include <string>

#include "magic/realm/realm_spell.h"
#include "model/realm.h"

struct creature_record;

/// One spell of a realm. A realm is 32 of these, and its spell function answers every mode from them.
struct SpellEntry {
    /// The numbers shown in the spell lists, worked out for the caster as it is now.
    using Info = std::string (*)(const creature_record& caster);
    /// Performs the spell; false when the player cancelled it at one of its own prompts.
    using Cast = bool (*)(creature_record& caster);
    /// What a running song or chant does when it fails, stops or is kept up.
    using Step = void (*)(creature_record& caster);

    const char* name = "";
    const char* description = "";
    Info info = nullptr; ///< None: the spell shows no numbers.
    Cast cast = nullptr; ///< None: the spell has no effect, but is still paid for.
    Step failed = nullptr;
    Step stop = nullptr;
    Step upkeep = nullptr;
};

using RealmSpells = std::array<SpellEntry, spells_per_realm>;

/// The answer of a realm's table to one mode. A spell number outside the table gives the empty text in every mode.
SpellResult answer_spell_mode(const RealmSpells& spells, creature_record& caster, int spell, spell_mode mode);
