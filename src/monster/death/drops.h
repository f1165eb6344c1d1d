#pragma once

struct creature_record;

// What a dead monster leaves behind, besides the objects that it picked up.

void drop_inventory(const creature_record& monster);

/// Perhaps a corpse or a skeleton.
void drop_remains(const creature_record& monster, creature_record& player);

/// The object that some species, and the species of some symbols, are known for.
void drop_species_reward(const creature_record& monster, creature_record& player);

/// If the monster guarded this dungeon, its treasure.
void drop_guardian_treasure(const creature_record& monster, creature_record& player);
