#pragma once

#include <string>

struct creature_record;

/// Drops, corpse, quests and arena results of a monster that is about to be deleted.
void handle_monster_death(creature_record& player, creature_record& monster, bool drop_allowed);

/// What follows a monster's name when it is killed.
std::string death_phrase_for_species(int species, const creature_record& player);

/// What a kill is worth, taken from the victim's record, so that it can be paid after the record is gone.
struct KillWorth {
    int level = 0;
    bool pays = false;
    bool lord_of_the_surface = false; ///< Worth as much on the surface as below.
};

KillWorth kill_worth_of(const creature_record& victim);
void award_kill_experience(creature_record& killer, const KillWorth& worth, int base);
void award_kill_experience(creature_record& killer, const creature_record& victim, int base);

/// What is left of a damage after a monster's immunity to all and its invulnerability.
int adjust_damage_for_barrier(const creature_record& monster, int damage, bool cuts_through);
