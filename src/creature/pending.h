#pragma once

struct creature_record;

// The passes that do the work asked for in the words of model/flag_words.h.

void process_notice_flags(creature_record& creature);
/// Changes are reported only when `is_player`.
void process_update_flags(creature_record& creature, bool is_player);
void process_redraw_flags(creature_record& creature);
void process_window_flags();

/// The creature's update pass, then the player's redraw pass and the window pass. Not the notice pass.
void process_all_pending(creature_record& creature);
