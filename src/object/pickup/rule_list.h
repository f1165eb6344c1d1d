#pragma once

#include <string_view>
#include <vector>

#include "object/pickup/pickup_rule.h"

/// The rules in force, in the order in which they are tried. The first is built in.
inline std::vector<pickup_rule> pickup_rule_list;

/// Leaves only the built-in rule.
void reset_pickup_rules();
void append_pickup_rule(pickup_rule rule);

/// Adds a line of a rule file, unless it is no rule or repeats one.
void add_pickup_rule_line(std::string_view text);

/// Replaces the rules by those of the character's rule file, or else of the common one.
void load_pickup_rule_file(bool verbose);

/// The first rule that matches, or null.
const pickup_rule* find_matching_pickup_rule(const object_record& object, creature_record& creature);

/// Adds a rule that destroys objects like this one, to the list and to the rule file.
bool register_item_as_rule(const object_record& object);
