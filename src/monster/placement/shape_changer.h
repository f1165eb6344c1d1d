#pragma once

struct creature_record;

/// Gives a shape-changer the form of `species`; 0 draws a form.
void transform_monster_species(creature_record& monster, bool just_born, int species = 0);
