#pragma once

struct creature_record;

/// What is left of a skill for fine work in the dark, or with a clouded mind.
int hampered_skill(const creature_record& creature, int skill);

void search_adjacent_grids(creature_record& creature);
void search_command();
