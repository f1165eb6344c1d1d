#pragma once

struct creature_record;

enum class SaveReason { asked, automatic };

/// The one way to save during play: shows the progress on the top line.
void save_game_with_message(creature_record& creature, SaveReason reason);
