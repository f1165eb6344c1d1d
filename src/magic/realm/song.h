#pragma once

struct creature_record;

#include "magic/realm/realm_spell.h"

SpellResult music_realm_spell(creature_record& creature, int spell, spell_mode mode);

/// Ends a Bard's song, running or interrupted.
void end_song(creature_record& creature);
