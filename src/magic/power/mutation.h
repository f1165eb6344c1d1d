#pragma once

#include "model/trait.h"

class File;
struct creature_record;

/// Whether the race or species gives the trait, or the creature has gained the mutation that does.
bool creature_has_mutation(const creature_record& creature, Trait trait);

inline constexpr int random_mutation = 0;

/// `roll` is `random_mutation` or a value of the mutation table; true when a mutation was gained.
bool add_mutation(creature_record& creature, int roll, bool verbose);

/// Takes a random mutation away; false when there was none.
bool remove_mutation(creature_record& creature);

/// Gives or takes one particular mutation, without its message.
void set_mutation(creature_record& creature, Trait trait, bool gained);

int mutation_total(const creature_record& creature);
/// The share of natural regeneration that the mutations leave, 10 to 100 percent.
int mutation_regen_percent(const creature_record& creature);

/// One line for each mutation, in the groups that have any gained.
void write_mutation_text(File& file, const creature_record& creature);
void view_mutation_list(const creature_record& creature);
