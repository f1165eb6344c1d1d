#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/colour.h"

/// The words that the edit files use for a vocabulary. A word's place is its number, or the number of its bit.
using Keywords = std::span<const std::string_view>;

extern const Keywords terrain_keywords;
extern const Keywords object_flag_keywords;
extern const Keywords generation_flag_keywords;
extern const Keywords ego_slot_keywords;
extern const Keywords blow_method_keywords;
extern const Keywords blow_effect_keywords;
extern const Keywords authority_keywords;
extern const Keywords store_flag_keywords;
extern const Keywords race_keywords;
extern const Keywords class_keywords;
extern const Keywords personality_keywords;
extern const Keywords realm_keywords;
extern const Keywords stat_keywords;
extern const Keywords dungeon_flag_keywords;

std::optional<int> find_keyword(Keywords keywords, std::string_view word);

/// The place of a word; one that is not there is a syntax error.
int keyword_number(Keywords keywords, std::string_view word);

/// The colour of a colour letter; any other character is a syntax error.
Colour colour_of_letter(char letter);

/// The place of a flag's word. For one that is not there `complaint` is shown, with the word as its argument,
/// and the line is abandoned.
int flag_number(Keywords keywords, std::string_view word, const char* complaint);
