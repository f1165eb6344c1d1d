#pragma once

#include <optional>

struct creature_record;

/// The technique that a key names by its letter, learned or not; none for any other key.
std::optional<int> technique_of_key(int key);

/// The technique menu of the use command: a learned technique that the level allows, or none when cancelled.
std::optional<int> choose_technique(creature_record& samurai);

void command_use_technique();
void command_learn_technique();
