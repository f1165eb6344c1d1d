/*
 * Wears down the player's timed effects by one world step. The entries of a table run in turn, and
 * each looks at one counter, skips it when it is 0 and otherwise passes the reduced value to that
 * effect's setter. Small templates cover the usual cases, while effects whose setter takes other
 * arguments or whose pace differs have functions of their own. An effect missing from the table
 * does not run down here.
 */
#include <algorithm>
#include <type_traits>

#include "core/table_lookup.h"
#include "creature/patron.h"
#include "creature/timed_effects.h"
#include "game/world_step/upkeep.h"
#include "model/creature.h"

namespace {

using Self = creature_record;

/// A deeper cut never closes by itself.
constexpr int deepest_healing_cut = 1000;

/// How much faster poison, stun and cuts wear off, by constitution.
constexpr std::uint8_t con_adjust_table[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2,
                                             2, 3, 3, 3, 3, 3, 4, 4, 5, 6, 6, 7, 7, 8, 8, 8, 9, 9, 9};

// Works out the new count but leaves storing it to the setter, so the setter still finds the old
// value and can tell when the effect ends.
template <auto Counter, auto Setter>
void tick(Self& player) {
    // Without this check an inactive effect would be handed -1.
    if (player.*Counter == 0) return;
    // Decided at compile time by the setter's signature: one that accepts a third argument gets
    // true, and one with only two compiles just as well.
    if constexpr (std::is_invocable_v<decltype(Setter), Self&, int, bool>) {
        Setter(player, player.*Counter - 1, true);
    } else {
        Setter(player, player.*Counter - 1);
    }
}

/// The setter of an element's effect would choose the element anew, so it only ends the effect.
template <auto Counter, auto Setter>
void tick_element(Self& player) {
    // The counter is lowered directly, and the setter is called once, on the step from 1 to 0,
    // with an empty element and a count of 0.
    if (player.*Counter != 0 && --(player.*Counter) == 0) Setter(player, {}, 0);
}

// Serves the effects that constitution helps to shake off. They lose at least 1 a step: with a
// table entry of 3 the amount is 4, so a count of 10 goes to 6, 2 and 0.
template <auto Counter, auto Setter>
void recover(Self& player) {
    if (player.*Counter == 0) return;
    // A constitution index past the end of the table uses its last entry.
    const int amount = 1 + entry_or_last(con_adjust_table, player.stat_index[Stat::constitution]);
    // The amount may exceed what is left, so the result is held at 0.
    Setter(player, std::max(player.*Counter - amount, 0));
}

void tick_shape(Self& player) {
    // The current shape is passed back in, so a step shortens the time without changing the form.
    if (player.timed_shape != 0) set_timed_transformation(player, player.timed_shape - 1, player.shape_kind, true);
}

void tick_stretching(Self& player) {
    // This setter takes no player argument, so the tick template cannot call it.
    if (player.timed_stretched != 0) set_timed_stretched(player.timed_stretched - 1, true);
}

void recover_from_cut(Self& player) {
    // A cut of 1000 still heals, while one of 1001 stays as it is until something else reduces it.
    if (player.timed_cut <= deepest_healing_cut) recover<&Self::timed_cut, set_timed_cut>(player);
}

/// In the order in which the ending messages appear.
constexpr void (*countdowns[])(Self&) = {
    tick_shape,
    tick<&Self::timed_hallucinating, set_timed_hallucination>,
    tick<&Self::timed_blind, set_timed_blind>,
    tick<&Self::timed_see_invisible, set_timed_see_invisible>,
    tick<&Self::timed_telepathy, set_timed_telepathy>,
    tick_element<&Self::timed_element_brand, set_timed_element_brand>,
    tick_element<&Self::timed_element_immunity, set_timed_element_immunity>,
    tick<&Self::timed_infravision, set_timed_infravision>,
    tick<&Self::timed_stealth, set_timed_stealth>,
    tick<&Self::timed_levitation, set_timed_levitation>,
    tick<&Self::timed_force_aura, set_timed_force_aura>,
    tick<&Self::timed_fire_aura, set_timed_fire_aura>,
    tick<&Self::timed_holy_aura, set_timed_holy_aura>,
    tick<&Self::timed_eye_for_eye, set_timed_eye_for_eye>,
    tick<&Self::timed_magic_resistance, set_timed_magic_resistance>,
    tick<&Self::timed_regeneration, set_timed_regeneration>,
    tick<&Self::timed_resist_nether, set_timed_resist_nether>,
    tick<&Self::timed_resist_time, set_timed_resist_time>,
    tick<&Self::timed_reflection, set_timed_reflection>,
    tick<&Self::timed_multi_shadow, set_timed_multi_shadow>,
    tick<&Self::timed_mirror_aura, set_timed_mirror_aura>,
    tick<&Self::timed_pass_wall, set_timed_pass_wall>,
    tick<&Self::timed_paralyzed, set_timed_paralyzed>,
    tick<&Self::timed_confused, set_timed_confused>,
    tick<&Self::timed_afraid, set_timed_afraid>,
    tick<&Self::timed_fast, set_timed_fast>,
    tick<&Self::timed_slow, set_timed_slow>,
    tick<&Self::timed_protection_from_evil, set_timed_protection_from_evil>,
    tick<&Self::timed_invulnerable, set_timed_invulnerable>,
    tick<&Self::timed_wraith_form, set_timed_wraith_form>,
    tick<&Self::timed_hero, set_timed_hero>,
    tick<&Self::timed_berserk, set_timed_berserk>,
    tick<&Self::timed_blessed, set_timed_blessed>,
    tick<&Self::timed_stone_skin, set_timed_stone_skin>,
    tick_stretching,
    tick<&Self::timed_magic_defence, set_timed_magic_defence>,
    tick<&Self::timed_joke_strength, set_timed_joke_strength>,
    tick<&Self::timed_resist_acid, set_timed_resist_acid>,
    tick<&Self::timed_resist_elec, set_timed_resist_elec>,
    tick<&Self::timed_resist_fire, set_timed_resist_fire>,
    tick<&Self::timed_resist_cold, set_timed_resist_cold>,
    tick<&Self::timed_resist_poison, set_timed_resist_poison>,
    tick<&Self::timed_resist_all, set_timed_resist_all>,
    recover<&Self::timed_poisoned, set_timed_poisoned>,
    recover<&Self::timed_stun, set_timed_stun>,
    recover_from_cut,
};

} // namespace

void count_down_timed_effects() {
    // Cleared before the first countdown, so a value set by an effect during this pass is kept
    // when the function returns.
    patron_reward_given = false;
    for (const auto count_down : countdowns) count_down(player_creature);
}
