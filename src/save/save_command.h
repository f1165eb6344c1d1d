#pragma once

struct creature_record;

enum class SaveReason { asked, automatic };

/// The one way to save during play: shows the progress on the top line. False when the save failed.
bool save_game_with_message(creature_record& creature, SaveReason reason);
/// Shows on the top line how the save came out.
void show_save_outcome(bool saved);
