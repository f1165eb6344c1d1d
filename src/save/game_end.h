#pragma once

struct creature_record;

void command_retire_or_suicide();

/// Saves a living character, or shows the death screens and enters the score.
void finish_game(creature_record& creature);
