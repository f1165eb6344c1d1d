#pragma once

struct creature_record;

/// The result of the last `pet_upkeep`.
inline int pet_upkeep_percent = 0;

/// Recounts the pets and returns their mana upkeep in percent, 0 to 1000.
int pet_upkeep();

void pet_command_menu();
void dismiss_pets_command();
void rename_pet();

/// Whether `a` comes before `b` in lists of pets.
bool compare_pets_for_menu(const creature_record& a, const creature_record& b);
