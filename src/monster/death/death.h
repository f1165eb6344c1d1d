#pragma once

#include <string>

struct creature_record;

/// Drops, corpse, quests and arena results of a monster that is about to be deleted.
void handle_monster_death(creature_record& player, creature_record& monster, bool drop_allowed);

/// What follows a monster's name when it is killed.
std::string death_phrase_for_species(int species, const creature_record& player);

void award_kill_experience(creature_record& killer, const creature_record& victim, int base);

/// What is left of a damage after a monster's immunity to all and its invulnerability.
int adjust_damage_for_barrier(const creature_record& monster, int damage, bool cuts_through);
