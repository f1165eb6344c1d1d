#pragma once

struct creature_record;

/// Recalculates and repaints everything.
void redraw_command(creature_record& creature);

void character_sheet_command();
void show_previous_message();

/// The newest `recent_count` messages are drawn in white.
void message_history_command(int recent_count);

void note_command();
void version_command();
void level_feeling_command();
void game_time_command();
