#pragma once

#include <string_view>

struct creature_record;

/// Asks for one of the dungeons entered so far, listing them from a screen row and column. 0 when cancelled.
int prompt_dungeon_choice(std::string_view verb, int first_row, int column);

// Each is false when the player cancels.
bool toggle_recall(creature_record& creature, int delay);
bool start_recall_with_random_delay(creature_record& creature);
bool reset_recall_depth();
