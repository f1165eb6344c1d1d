#pragma once

struct creature_record;

/// Retirement for a winner, suicide for anyone else. Either ends the game.
void command_retire_or_suicide();

/// Whether the end of this game may enter the hall of fame; says why not.
bool is_score_allowed();

/// Saves a living character, or shows the death screens and enters the score.
void finish_game(creature_record& creature);
