#pragma once

#include "model/creature_marks.h"

struct creature_record;

// Each setter takes the new number of turns, 0 to end the effect, and tells whether the change was noticed.

inline constexpr int max_timed_turns = 10000;

// These take any value.
bool set_timed_blind(creature_record& creature, int turns);
bool set_timed_paralyzed(creature_record& creature, int turns);
bool set_timed_confused(creature_record& creature, int turns);
bool set_timed_afraid(creature_record& creature, int turns);
bool set_timed_hallucination(creature_record& creature, int turns);
bool set_timed_poisoned(creature_record& creature, int turns);
bool set_timed_cut(creature_record& creature, int turns);
bool set_timed_stun(creature_record& creature, int turns);
bool set_timed_stealth(creature_record& creature, int turns);

// These shorten a running effect only with `force`.
bool set_timed_fast(creature_record& creature, int turns, bool force = false);
bool set_timed_slow(creature_record& creature, int turns, bool force = false);
bool set_timed_protection_from_evil(creature_record& creature, int turns, bool force = false);
bool set_timed_invulnerable(creature_record& creature, int turns, bool force = false);
bool set_timed_resist_all(creature_record& creature, int turns, bool force = false);
bool set_timed_hero(creature_record& creature, int turns, bool force = false);
bool set_timed_berserk(creature_record& creature, int turns, bool force = false);
bool set_timed_stone_skin(creature_record& creature, int turns, bool force = false);
bool set_timed_blessed(creature_record& creature, int turns, bool force = false);
bool set_timed_see_invisible(creature_record& creature, int turns, bool force = false);
bool set_timed_infravision(creature_record& creature, int turns, bool force = false);
bool set_timed_joke_strength(creature_record& creature, int turns, bool force = false);
bool set_timed_resist_acid(creature_record& creature, int turns, bool force = false);
bool set_timed_resist_elec(creature_record& creature, int turns, bool force = false);
bool set_timed_resist_fire(creature_record& creature, int turns, bool force = false);
bool set_timed_resist_cold(creature_record& creature, int turns, bool force = false);
bool set_timed_resist_poison(creature_record& creature, int turns, bool force = false);
bool set_timed_telepathy(creature_record& creature, int turns, bool force = false);
bool set_timed_wraith_form(creature_record& creature, int turns, bool force = false);
bool set_timed_magic_resistance(creature_record& creature, int turns, bool force = false);
bool set_timed_regeneration(creature_record& creature, int turns, bool force = false);
bool set_timed_pass_wall(creature_record& creature, int turns, bool force = false);
bool set_timed_levitation(creature_record& creature, int turns, bool force = false);
bool set_timed_force_aura(creature_record& creature, int turns, bool force = false);
bool set_timed_lightspeed(creature_record& creature, int turns, bool force = false);
bool set_timed_magic_defence(creature_record& creature, int turns, bool force = false);
bool set_timed_resist_nether(creature_record& creature, int turns, bool force = false);
bool set_timed_resist_time(creature_record& creature, int turns, bool force = false);
bool set_timed_fire_aura(creature_record& creature, int turns, bool force = false);
bool set_timed_holy_aura(creature_record& creature, int turns, bool force = false);
bool set_timed_eye_for_eye(creature_record& creature, int turns, bool force = false);
bool set_timed_reflection(creature_record& creature, int turns, bool force = false);
bool set_timed_multi_shadow(creature_record& creature, int turns, bool force = false);
bool set_timed_mirror_aura(creature_record& creature, int turns, bool force = false);
/// Only the player is ever stretched.
bool set_timed_stretched(int turns, bool force = false);
bool set_timed_transformation(creature_record& creature, int turns, Shape kind, bool force = false);

/// No element and no turns end the brand or the immunity.
bool set_timed_element_brand(creature_record& creature, Flags<AttackBit> element, int turns);
bool set_timed_element_immunity(creature_record& creature, Flags<DefenceBit> element, int turns);

/// Hides the creature in shadows, or brings it out.
bool set_timed_shadow(creature_record& creature, bool on);

/// Silently ends all of the player's effects, around arena fights and monster battles.
void clear_player_timed_effects();

/// Ends the creature's helpful effects and interrupts its song or chants.
void dispel_timed_effects(creature_record& creature);

/// Ends a sniper's concentration, with a message.
void break_concentration(creature_record& creature);

/// Ends a sniper's concentration with the message, even when a shot has already spent it, as the end of a timed action
/// does.
void lose_concentration(creature_record& creature);

/// Redraws the effects and recomputes the bonuses and the monsters' view after a sniper's concentration changed.
void note_concentration_change(creature_record& creature);
