#pragma once

#include <optional>
#include <span>
#include <string>

#include "object/prompt/item_prompt.h"

// A tag is "@" and a digit in an inscription, or "@", the key of a command and any character. Typing that last
// character at the item prompt chooses the item, wherever it lies in its list.

/// The first slot of the pack or the equipment that carries the tag and passes the class filter.
std::optional<int> find_item_by_tag(ItemSource list, const creature_record& creature, int tag);

/// The position in a list of object indexes of the first object that carries the tag.
std::optional<int> find_floor_item_by_tag(int tag, std::span<const int> floor_list);

/// The letter of each position of a list. A tagged item takes its tag's letter, whose usual place is left blank.
using menu_letter_table = std::string;

menu_letter_table assign_menu_letters(const creature_record& creature, ItemSource list);
menu_letter_table assign_floor_menu_letters(std::span<const int> floor_list);
