#pragma once

void enter_quest_command();

/// Tells who guards the quest level just entered, or closes the quest when the guardian is already gone.
void announce_quest_guardians(int quest);

/// The quest that is under way on a level of the current dungeon; 0 for none.
int quest_index_for_level(int level);
int random_quest_index_for_level(int level);

/// The castle's quest request on the player's grid.
void castle_quest_action();
void show_quest_info(int quest);
