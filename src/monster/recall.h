#pragma once

struct creature_record;

/// The species shown in the recall sub-window, 0 for none.
inline int tracked_species = 0;

/// Shows a species in the recall sub-window.
void track_species(int species);

/// Asks for the recall sub-window to be redrawn if it shows this species.
void refresh_recall_of(int species);

/// Whether what the player sees of a monster teaches anything about its species.
bool monster_teaches_lore(const creature_record& monster);

/// Returns the number of facts newly learnt.
int learn_species_lore_by_probe(int species);

void show_recall_header(int species);
void show_species_recall_window(int species);

/// Pages through a monster's record sheet until escape.
void recall_screen_loop(creature_record& creature);
