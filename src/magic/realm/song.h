#pragma once

struct creature_record;

#include "magic/realm/realm_spell.h"
#include "model/song.h"

SpellResult music_realm_spell(creature_record& creature, int spell, spell_mode mode);

/// A Bard begins to sing: the song's code and its spell number are kept until it ends.
void start_song(creature_record& creature, Song song, int spell);

/// Ends a Bard's song, running or interrupted.
void end_song(creature_record& creature);
