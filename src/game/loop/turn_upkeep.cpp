/*
 * Does what falls due once in each turn of the player, before any command. It ends an open-ended
 * rest that has reached its goal, waits for a fish, lets a key press interrupt a long action and
 * tends the mount. Songs, chants and other running effects are then paid for, except in the first
 * turn after loading. Activities end mostly by setting the player's action to none, which the
 * command loop sees when it next chooses what to do.
 */
#include "game/loop/turn_upkeep.h"

#include <algorithm>
#include <utility>

#include "core/key_input.h"
#include "core/message.h"
#include "core/random.h"
#include "core/text.h"
#include "creature/action.h"
#include "creature/pending.h"
#include "creature/timed_effects.h"
#include "game/exact_points.h"
#include "game/world_step/upkeep.h"
#include "magic/realm/chant.h"
#include "model/game_run.h"
#include "model/location.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/species.h"
#include "model/wilderness.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/placement/placement.h"
#include "monster/placement/species_choice.h"
#include "term/screen.h"
#include "world/disturb.h"

namespace {

// Pairs a counter with its setter, so that one loop can treat every ailment. The setter is used
// for changes instead of writing to the counter.
struct MountAilment {
    std::int16_t creature_record::*counter;
    bool (*set)(creature_record&, int turns);
    const char* recovery_message;
};

constexpr MountAilment mount_ailments[] = {
    {&creature_record::timed_stun, set_timed_stun, "%^sを朦朧状態から立ち直らせた。"},
    {&creature_record::timed_confused, set_timed_confused, "%^sを混乱状態から立ち直らせた。"},
    {&creature_record::timed_afraid, set_timed_afraid, "%^sを恐怖から立ち直らせた。"},
};

/// What a rest "as needed" waits out.
constexpr std::int16_t creature_record::*waited_out_counters[] = {&creature_record::timed_blind,
                                                                  &creature_record::timed_confused,
                                                                  &creature_record::timed_poisoned,
                                                                  &creature_record::timed_afraid,
                                                                  &creature_record::timed_stun,
                                                                  &creature_record::timed_cut,
                                                                  &creature_record::timed_slow,
                                                                  &creature_record::timed_paralyzed,
                                                                  &creature_record::timed_hallucinating,
                                                                  &creature_record::recall_countdown,
                                                                  &creature_record::alter_reality_countdown};

// Hit points must be at their maximum and mana at least at its own before either kind of rest can
// end. With both full and a recall countdown of 5, `rest_until_full` is over, while the other kind
// waits until every listed counter is zero.
bool open_ended_rest_is_over(const creature_record& player) {
    if (resting_count >= 0 || player.hp != player.max_hp || player.mana < player.max_mana) return false;
    return resting_count == rest_until_full ||
           std::ranges::all_of(waited_out_counters, [&player](auto counter) { return player.*counter == 0; });
}

int draw_fish_species() {
    // Needs a name: an unnamed temporary would be destroyed at the end of its own statement,
    // before the choice is made.
    const ScopedSpeciesFilter fish(fishing_species_filter);
    return choose_species_by_level(current_level != 0 ? current_level : wilderness_at(wilderness_position).level);
}

void wait_for_a_bite(creature_record& player) {
    term_delay(10);
    // A bite comes once in 1000 turns on average.
    if (!one_in(1000)) return;

    const int species = draw_fish_species();
    show_message();
    const Pos water = step_from(player.pos(), fishing_direction);
    // The tests run from left to right, so nothing is placed unless a species was found and the
    // even roll succeeded. A failed placement counts as lost bait too.
    if (species != 0 && one_in(2) && place_monster_with_escorts(nullptr, water, species, Placement::no_disguise_roll)) {
        show_message_formatted("%sが釣れた！", describe_creature(*monster_at(water)));
    } else {
        show_message("餌だけ食われてしまった！くっそ～！");
    }
    disturb_player(player, false);
}

void stop_at_a_key_press(creature_record& player) {
    const bool busy =
        running_state != 0 || repeat_count != 0 || is_one_of(player.action, Action::resting, Action::fishing);
    // Keys are polled only while something can be interrupted, so a player who is choosing
    // commands keeps what was typed ahead.
    if (!busy || poll_key() == key::none) return;
    discard_keys_pending = true;
    disturb_player(player, false);
    show_message("中断しました。");
}

void look_after_mount(creature_record& player) {
    creature_record& mount = monster_list[player.mount_index];
    // Paralysis is lifted outright, while the ailments below depend on a roll.
    if (mount.timed_paralyzed != 0) {
        set_timed_paralyzed(mount, 0);
        show_message_formatted("%^sを起こした。", describe_creature(mount));
    }
    for (const MountAilment& ailment : mount_ailments) {
        if (mount.*ailment.counter == 0) continue;
        // The chance is the riding proficiency over the level of the mount: a proficiency of 20
        // against level 40 cures half the time, and one that matches the level does so every time.
        const bool soothed =
            random_below(species_info[mount.species].level) < player.skill_proficiency[Proficiency::riding];
        // A failed roll still takes one turn off, so the recovery message can come by either path.
        ailment.set(mount, soothed ? 0 : mount.*ailment.counter - 1);
        if (mount.*ailment.counter == 0) show_message_formatted(ailment.recovery_message, describe_creature(mount));
    }
    process_all_pending(player);
}

void let_force_charge_fade(creature_record& player) {
    if (player.force_charge() == 0) return;
    // A charge of 100 goes to 60, 20 and then 0 in three turns. The bonuses are worked out again
    // after each step, as they follow the charge.
    player.force_charge() = std::max(player.force_charge() - 40, 0);
    player.update_word |= Update::bonuses;
}

// The cost is a fraction of a point, so it is taken from the exact mana. With a maximum of 98 it
// is 128/256, half a point each turn. Learning stops only when a turn cannot be paid in full;
// ending at exactly zero lets it go on until the next.
void pay_for_learning(creature_record& player) {
    const ExactPoints left = exact_mana(player) - (player.max_mana + 30) * (one_point / 256);
    set_exact_mana(player, std::max<ExactPoints>(left, 0));
    if (left < 0) set_creature_action(player, Action::none);
    redraw_word |= Redraw::mana;
}

void pay_for_empty_mind(creature_record& player) {
    constexpr int cost = 2;
    // Ends without payment when paying would leave no mana: 3 goes down to 1, but 2 stays 2 and
    // the form is dropped.
    if (player.mana <= cost) return set_creature_action(player, Action::none);
    player.mana -= cost;
    redraw_word |= Redraw::mana;
}

void pay_for_the_turn(creature_record& player) {
    resume_song();
    chant_upkeep();
    tick_hex_delayed_spell();
    if (player.timed_lightspeed != 0) set_timed_lightspeed(player, player.timed_lightspeed - 1, true);
    if (player.class_index == Class::forcetrainer) let_force_charge_fade(player);
    if (player.action == Action::learning) pay_for_learning(player);
    if (player.defence_bits.has(DefenceBit::form_empty_mind)) pay_for_empty_mind(player);
}

} // namespace

void run_turn_upkeep(creature_record& player) {
    // Comes first, so that a finished rest is not then reported as interrupted by a key.
    if (open_ended_rest_is_over(player)) set_creature_action(player, Action::none);
    if (player.action == Action::fishing) wait_for_a_bite(player);
    if (check_abort) stop_at_a_key_press(player);
    // A rider who is confused or blind cannot help the mount, so its ailments are left alone here.
    if (player.is_riding() && player.timed_confused == 0 && player.timed_blind == 0) look_after_mount(player);

    // The turn in which the game was saved has been paid for: its songs, chants and whatever runs out turn by turn.
    if (!std::exchange(just_loaded, false)) pay_for_the_turn(player);
}

// Accepts ordinary water-bound species with one of the four listed symbols; uniques cannot be
// caught.
bool fishing_species_filter(int species) {
    const Species& row = species_info[species];
    return !row.is_unique() && row.has(Trait::water_bound) && contains_char("Jjlw", row.symbol);
}
