// Ending all timed effects at once.

#include "core/message.h"
#include "creature/timed/innate.h"
#include "creature/timed/protocol.h"
#include "creature/timed_effects.h"
#include "model/player_turn.h"
#include "monster/monster_list.h"
#include "world/map/drawing.h"

namespace {

/// Every counter but that of being stretched.
constexpr TimedCounter cleared_counters[] = {
    &creature_record::timed_fast,
    &creature_record::timed_slow,
    &creature_record::timed_blind,
    &creature_record::timed_paralyzed,
    &creature_record::timed_confused,
    &creature_record::timed_afraid,
    &creature_record::timed_hallucinating,
    &creature_record::timed_poisoned,
    &creature_record::timed_cut,
    &creature_record::timed_stun,
    &creature_record::timed_protection_from_evil,
    &creature_record::timed_invulnerable,
    &creature_record::timed_resist_all,
    &creature_record::timed_hero,
    &creature_record::timed_berserk,
    &creature_record::timed_stone_skin,
    &creature_record::timed_blessed,
    &creature_record::timed_see_invisible,
    &creature_record::timed_infravision,
    &creature_record::timed_joke_strength,
    &creature_record::timed_element_brand,
    &creature_record::timed_element_immunity,
    &creature_record::timed_resist_acid,
    &creature_record::timed_resist_elec,
    &creature_record::timed_resist_fire,
    &creature_record::timed_resist_cold,
    &creature_record::timed_resist_poison,
    &creature_record::timed_telepathy,
    &creature_record::timed_wraith_form,
    &creature_record::timed_magic_resistance,
    &creature_record::timed_regeneration,
    &creature_record::timed_pass_wall,
    &creature_record::timed_stealth,
    &creature_record::timed_levitation,
    &creature_record::timed_force_aura,
    &creature_record::timed_lightspeed,
    &creature_record::timed_magic_defence,
    &creature_record::timed_resist_nether,
    &creature_record::timed_resist_time,
    &creature_record::timed_shape,
    &creature_record::timed_fire_aura,
    &creature_record::timed_holy_aura,
    &creature_record::timed_eye_for_eye,
    &creature_record::timed_reflection,
    &creature_record::timed_multi_shadow,
    &creature_record::timed_mirror_aura,
    &creature_record::recall_countdown,
    &creature_record::alter_reality_countdown,
};

using Setter = bool (*)(creature_record& creature, int turns, bool force);

// Gives set_timed_stealth the three parameters that Setter requires. The last one is ignored
// because that setter forces in any case.
bool force_timed_stealth(creature_record& creature, int turns, bool) {
    return set_timed_stealth(creature, turns);
}

/// In the order in which they end.
constexpr Setter dispelled_effects[] = {
    set_timed_fast,          set_timed_lightspeed,       set_timed_slow,
    set_timed_stone_skin,    set_timed_blessed,          set_timed_joke_strength,
    set_timed_hero,          set_timed_berserk,          set_timed_protection_from_evil,
    set_timed_invulnerable,  set_timed_wraith_form,      set_timed_pass_wall,
    set_timed_resist_nether, set_timed_resist_time,      set_timed_reflection,
    set_timed_multi_shadow,  set_timed_mirror_aura,      set_timed_see_invisible,
    set_timed_infravision,   set_timed_telepathy,        set_timed_regeneration,
    force_timed_stealth,     set_timed_levitation,       set_timed_force_aura,
    set_timed_fire_aura,     set_timed_holy_aura,        set_timed_eye_for_eye,
    set_timed_magic_defence, set_timed_magic_resistance, set_timed_resist_acid,
    set_timed_resist_elec,   set_timed_resist_fire,      set_timed_resist_cold,
    set_timed_resist_poison, set_timed_resist_all,
};

// Puts inborn effects back after their counters were zeroed; a count of 1 is enough to make each
// active again. It has to run after the clearing loop, which would otherwise wipe these values.
void restore_innate_effects(creature_record& creature) {
    if (has_innate_fire_resistance(creature)) creature.timed_resist_fire = 1;
    if (has_innate_poison_resistance(creature)) creature.timed_resist_poison = 1;
    if (is_always_berserk(creature)) creature.timed_berserk = 1;
}

void interrupt_song_or_chants(creature_record& creature) {
    // With neither a song nor a chant there is no message and, above all, no lost turn.
    if (creature.song_in_play() == Song::none && creature.chant_word() == 0) return;

    const bool is_bard = creature.class_index == Class::bard;
    show_message_formatted("%sが途切れた。", is_bard ? "歌" : "呪文");
    if (is_bard) {
        // The song is saved as interrupted before it is cleared; in the other order Song::none
        // would be saved and the song forgotten.
        creature.set_song_interrupted(creature.song_in_play());
        creature.set_song_in_play(Song::none);
    } else {
        // The same order holds for chants: the whole word is copied as paused before it becomes 0.
        creature.set_paused_chant_word(creature.chant_word());
        creature.set_chant_word(0);
    }
    creature.action = Action::none;
    creature.update_word |= Update::bonuses | Update::hit_points | Update::monsters;
    redraw_word |= Redraw::action | Redraw::effects;
    request_map_redraw();
    // Breaking off costs a turn, on top of the one that the end of invulnerability may already
    // have cost in the same dispel.
    lose_a_turn(creature);
}

} // namespace

// Resets the player silently by writing the fields directly, so no end messages or end hooks run:
// joke strength does not shrivel the body and invulnerability takes no turn. Harmful effects go as
// well as helpful ones, unlike in dispel_timed_effects.
void clear_player_timed_effects() {
    creature_record& player = player_creature;
    // Each entry is a pointer to a member, so one loop can zero fields that have nothing in common
    // but their type. A counter missing from the table keeps its value.
    for (const TimedCounter counter : cleared_counters) player.*counter = 0;
    player.shape_kind = Shape::none;
    player.action = Action::none;
    player.reckless_attack = player.counter_ready = false;
    player.attack_bits.clear();
    player.defence_bits.clear();
    while (player.energy_to_act < 0) lose_a_turn(player);
    player_time_stop = false;
    restore_innate_effects(player);

    // Only three effects of the mount are ended, and through their setters, because a monster's
    // counters are kept by set_monster_counter and not by a bare write.
    if (player.is_riding()) {
        creature_record& mount = monster_list[player.mount_index];
        set_timed_fast(mount, 0);
        set_timed_slow(mount, 0);
        set_timed_invulnerable(mount, 0);
    }
    // The song is dropped for good here: set_song_interrupted is not called, so this function
    // stores nothing to take up again.
    if (player.class_index == Class::bard) {
        player.set_song_in_play(Song::none);
        player.song_spell() = 0;
    }
}

// Ends effects through their setters with 0 turns and force, so messages, updates and end hooks
// all take place. Blindness, poison, fear and the other afflictions are not in the table and stay,
// as do the recall and alter reality countdowns.
void dispel_timed_effects(creature_record& creature) {
    for (const Setter set : dispelled_effects) set(creature, 0, true);
    // These three take a shape or an element besides the turns, so they do not fit Setter and are
    // called one by one.
    set_timed_transformation(creature, 0, Shape::none, true);
    set_timed_element_brand(creature, {}, 0);
    set_timed_element_immunity(creature, {}, 0);
    // The glow is an attack bit without a counter, so no setter would end it or give its message.
    if (creature.attack_bits.take(AttackBit::glowing_hands)) show_message("手の輝きがなくなった。");
    // Comes last, so that the song is still in play while the setters run and tests such as sings
    // can still find it.
    interrupt_song_or_chants(creature);
}
