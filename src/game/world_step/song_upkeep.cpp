/*
 * Charges the mana that a song costs in each world step, takes up an interrupted song again,
 * trains the singer and lets the song act.
 */
#include "core/message.h"
#include "effect/spell/spell_cost.h"
#include "game/exact_points.h"
#include "game/world_step/upkeep.h"
#include "magic/realm/song.h"
#include "magic/realm/spell_table.h"
#include "model/location.h"
#include "world/map/drawing.h"

namespace {

void take_up_interrupted_song(creature_record& bard) {
    // The interrupted song must be copied before the next line clears it.
    bard.set_song_in_play(bard.song_interrupted());
    bard.set_song_interrupted(Song::none);
    show_message("歌を再開した。");
    bard.action = Action::singing;
    bard.update_word |= Update::bonuses | Update::hit_points | Update::monsters;
    redraw_word |= Redraw::action | Redraw::effects;
    request_map_redraw();
}

} // namespace

void resume_song() {
    creature_record& bard = player_creature;
    if (bard.song_in_play() == Song::none && bard.song_interrupted() == Song::none) return;

    const int spell = bard.song_spell();
    const spell_row song = realm_spell_row(bard.class_index, Realm::music, spell);
    // Each step costs half the casting price, worked out in exact points so that a price of 5
    // takes 2.5.
    const ExactPoints upkeep = adjusted_spell_mana_cost(bard, Realm::music, spell, song.mana) * one_point / 2;
    // Checked before anything is paid or resumed, so a singer who falls short ends the song with
    // the remaining mana untouched.
    if (bard.anti_magic || exact_mana(bard) < upkeep) return end_song(bard);
    set_exact_mana(bard, exact_mana(bard) - upkeep);
    redraw_word |= Redraw::mana;

    if (bard.song_interrupted() != Song::none) take_up_interrupted_song(bard);
    bard.spell_proficiency[spell] += upkeep_practice_gain(bard, bard.spell_proficiency[spell], song.level);
    music_realm_spell(bard, spell, spell_mode::upkeep);
}
