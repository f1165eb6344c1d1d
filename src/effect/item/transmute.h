#pragma once

struct creature_record;
struct object_record;

bool item_can_become_artifact(const object_record& object);

/// True only when an artifact was made.
bool make_chosen_item_artifact();

// Both are false when the player cancels.
bool make_item_mundane(creature_record& creature, bool gear_only = false);
bool turn_item_into_gold(creature_record& creature);
