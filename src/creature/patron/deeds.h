/*
 * Declares what a patron can do to its servant, for good or ill. The deeds share one signature so
 * that a table of rewards can hold them as plain function pointers, and the text they return is
 * what the caller puts into the play record. The two predicates at the end let that table hold
 * back a reward before anything is announced.
 */
#pragma once

#include <string>

struct creature_record;

/// What the play record says of a patron's deed; empty for nothing.
using PatronResult = std::string;

// Gifts.
PatronResult grant_new_form(creature_record& servant);
PatronResult grant_experience(creature_record& servant);
PatronResult grant_good_object(creature_record& servant);
PatronResult grant_great_object(creature_record& servant);
PatronResult grant_chaos_sword(creature_record& servant);
PatronResult grant_good_objects(creature_record& servant);
PatronResult grant_great_objects(creature_record& servant);
PatronResult grant_one_stat(creature_record& servant);
PatronResult grant_all_stats(creature_record& servant);
PatronResult grant_changed_wounds(creature_record& servant);
PatronResult grant_full_healing(creature_record& servant);
PatronResult grant_random_element(creature_record& servant);
PatronResult grant_destruction(creature_record& servant);
PatronResult grant_genocide(creature_record& servant);
PatronResult grant_mass_genocide(creature_record& servant);
// Returns an empty text, so the play record says nothing of it.
PatronResult grant_smiting(creature_record& servant);
// Like the two servants below, empty when nothing could be summoned.
PatronResult grant_undead_servant(creature_record& servant);
PatronResult grant_demon_servant(creature_record& servant);
PatronResult grant_any_servant(creature_record& servant);

// Punishments.
PatronResult take_experience(creature_record& servant);
PatronResult take_one_stat(creature_record& servant);
PatronResult take_all_stats(creature_record& servant);
PatronResult send_ancient_curse(creature_record& servant);
PatronResult send_enemies(creature_record& servant);
PatronResult send_horde(creature_record& servant);
PatronResult send_disintegration(creature_record& servant);
PatronResult ruin_weapon(creature_record& servant);
PatronResult ruin_armour(creature_record& servant);
PatronResult send_random_punishment(creature_record& servant);
// Can kill the servant, and returns an empty text whether or not it does.
PatronResult send_wrath(creature_record& servant);

// Also tested by ruin_weapon itself, since other punishments call that directly.
bool has_weapon_to_ruin(const creature_record& servant);
bool has_armour_to_ruin(const creature_record& servant);
