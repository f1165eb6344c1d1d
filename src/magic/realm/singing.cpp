/*
 * Keeps track of which song a Bard is singing, from its start to its end. The song code, the spell
 * number and the singing action are set together, and ending a song sends the stop mode to its
 * spell before the record is wiped.
 */
#include "creature/action.h"
#include "magic/realm/realm_spell.h"
#include "magic/realm/song.h"
#include "model/creature.h"
#include "model/flag_words.h"

namespace {

void clear_song(creature_record& bard) {
    bard.set_song_in_play(Song::none);
    // Zero is also the number of a real song, so silence is told by `Song::none` and not by this
    // field.
    bard.song_spell() = 0;
    bard.update_word |= Update::bonuses;
    redraw_word |= Redraw::effects;
}

} // namespace

void start_song(creature_record& creature, Song song, int spell) {
    creature.set_song_in_play(song);
    creature.song_spell() = static_cast<std::uint8_t>(spell);
    set_creature_action(creature, Action::singing);
    creature.update_word |= Update::bonuses;
    redraw_word |= Redraw::effects;
}

void end_song(creature_record& creature) {
    if (creature.class_index != Class::bard) return;
    // An interrupted song is merely forgotten: no stop effect is run for it here.
    if (creature.song_interrupted() != Song::none) {
        creature.set_song_interrupted(Song::none);
        return;
    }

    // Leaving the singing action comes back here, and that inner call ends the song; this one then finds none.
    if (creature.action == Action::singing) set_creature_action(creature, Action::none);
    if (creature.song_in_play() == Song::none) return;

    // Must come before `clear_song`, which wipes the spell number needed here.
    dispatch_realm_spell(creature, Realm::music, creature.song_spell(), spell_mode::stop);
    clear_song(creature);
}
