#pragma once

#include <string_view>

#include "model/object.h"
#include "object/pickup/editor/editor_state.h"
#include "object/pickup/pickup_rule.h"

struct creature_record;

/// Sets the keyword in every rule of the cursor line or the selection, or clears it when the first rule has it.
/// The other keywords of its group go.
void toggle_rule_keyword(pickup_editor_state& editor, PickupKeyword keyword);
/// Makes every rule of the range a rule for spell books.
void force_book_noun(pickup_editor_state& editor);
/// Gives every rule of the range the action, or takes it away when the first rule has it.
void set_rule_action(pickup_editor_state& editor, PickupAction action);

/// Puts a line above the cursor line and the cursor on it. False when the buffer is full.
bool insert_line_above_cursor(pickup_editor_state& editor, std::string text);

/// A macro definition for a trigger that the player presses; false when no key came.
bool insert_macro_lines(pickup_editor_state& editor);
/// A keymap definition for a key that the player presses.
void insert_keymap_lines(pickup_editor_state& editor);

/// An object that the player carries, wears or stands on, or null.
const object_record* choose_editor_item(creature_record& creature, std::string_view question,
                                        std::string_view none_message);
