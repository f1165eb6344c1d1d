#pragma once

#include <optional>

#include "object/prompt/item_prompt.h"
#include "object/smith/additions.h"

// The smith's actions on an item. Each asks the player for it.
void extract_essences();
void add_essence_to_item(EssenceCategory category);
void remove_added_essence();

/// Asks for an item of the pack or the floor to work on.
std::optional<ItemRef> choose_smithing_item(ItemPrompt prompt);

/// Spends the turn, and has the pack tidied and shown again.
void finish_smith_work();
