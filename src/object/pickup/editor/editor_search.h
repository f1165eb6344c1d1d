#pragma once

#include "object/pickup/editor/editor_state.h"

struct creature_record;

enum class SearchDirection { cancelled = 0, forward = 1, backward = -1 };

/// Asks for the text to look for, on the top row.
SearchDirection prompt_editor_search(creature_record& creature, pickup_editor_state& editor);

/// Lets the player choose an object to look for; false when none was chosen.
bool choose_item_for_search(creature_record& creature, pickup_editor_state& editor);
/// Looks for the last object that was destroyed by a rule; false when there was none.
bool use_last_destroyed_for_search(pickup_editor_state& editor);

/// Moves the cursor to the next or previous rule that matches the search object.
void search_rules_by_object(pickup_editor_state& editor, creature_record& creature, bool forward);
/// Moves the cursor to the next or previous line that holds the search text.
void search_lines_by_text(pickup_editor_state& editor, bool forward);
