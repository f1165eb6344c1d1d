#pragma once

#include "model/object.h"

struct creature_record;

/// A copy of the last object that was marked for destruction; empty until then.
inline object_record last_auto_destroyed_object;

/// Whether the simple destruction options would destroy the object.
bool is_easy_destroy_candidate(const object_record& object, const creature_record& creature);

/// Marks the object for the delayed destruction when the options or its rule (an index, or -1) say so.
void mark_for_auto_destroy(int rule_index, creature_record& creature, object_record& object);

/// Destroys the marked objects that the creature carries or stands on.
void run_delayed_auto_destroy(creature_record& creature);
