#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "object/pickup/pickup_rule.h"

/// The rules in force, in the order in which they are tried. The first is built in.
inline std::vector<pickup_rule> pickup_rule_list;

/// The list grows by this many entries at a time.
inline constexpr int pickup_rule_list_step = 200;

/// The rule file that every character without one of its own reads, in the user directory.
inline constexpr std::string_view common_rule_file_name = "picktype.prf";
/// The character's own rule file.
std::string character_rule_file_name();
/// The character's file when it is there, else the common one.
std::string existing_rule_file_name();

/// Leaves only the built-in rule.
void reset_pickup_rules();
void append_pickup_rule(pickup_rule rule);

/// Adds a line of a rule file, unless it is no rule or repeats one.
void add_pickup_rule_line(std::string_view text);

/// Replaces the rules by those of the character's rule file, or else of the common one.
void load_pickup_rule_file(bool verbose);

/// The first rule that matches, or null. Gold never matches.
const pickup_rule* find_matching_pickup_rule(const object_record& object, creature_record& creature);
/// The same as an index into the list, or -1.
int pickup_rule_index_for(const object_record& object, creature_record& creature);

/// Clears the automatic section that an earlier character left in the rule file; false when the player would
/// rather keep it.
bool rewrite_autoregister_section();

/// Adds a rule that destroys objects like this one, to the list and to the rule file.
bool register_item_as_rule(const object_record& object);
