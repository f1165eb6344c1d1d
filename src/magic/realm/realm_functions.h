/*
 * Declares one entry point per realm, all with the same signature so that the dispatcher can treat
 * them alike. The music realm's function is declared in `song.h` instead.
 */
#pragma once

#include "magic/realm/realm_spell.h"

// A forward declaration is enough, as the record is only passed by reference here.
struct creature_record;

// The spell function of each realm, which `dispatch_realm_spell` calls. Each takes a spell number and a mode.

SpellResult life_realm_spell(creature_record& creature, int spell, spell_mode mode);
SpellResult sorcery_realm_spell(creature_record& creature, int spell, spell_mode mode);
SpellResult nature_realm_spell(creature_record& creature, int spell, spell_mode mode);
SpellResult chaos_realm_spell(creature_record& creature, int spell, spell_mode mode);
SpellResult death_realm_spell(creature_record& creature, int spell, spell_mode mode);
SpellResult trump_realm_spell(creature_record& creature, int spell, spell_mode mode);
SpellResult arcane_realm_spell(creature_record& creature, int spell, spell_mode mode);
SpellResult craft_realm_spell(creature_record& creature, int spell, spell_mode mode);
SpellResult daemon_realm_spell(creature_record& creature, int spell, spell_mode mode);
SpellResult crusade_realm_spell(creature_record& creature, int spell, spell_mode mode);
// Not named after a realm, but it takes the same arguments and answers with the same optional text
// as the others.
SpellResult sword_technique(creature_record& creature, int spell, spell_mode mode);
SpellResult hex_realm_spell(creature_record& creature, int spell, spell_mode mode);
