#pragma once

#include "model/object.h"
#include "model/pos.h"

struct creature_record;

// An `artifact` is a row of `a_info`.

/// Tries to make one of the artifacts that have no plain form.
bool make_instant_artifact(object_record& object);

/// Tries to turn a single new object into an artifact of its kind. `enchant_new_object` completes it.
bool try_make_fixed_artifact(object_record& object);

/// Gives an object whose `name1` has just been set the artifact's numbers and curses, and marks the artifact as made.
void complete_fixed_artifact(object_record& object, const creature_record& creature);

/// What is special to single artifacts, and the artifact's random powers.
void apply_fixed_artifact_specials(const creature_record& creature, object_record& object, int artifact);

/// Makes an artifact whole; false when it has no name or no kind. The caller marks it as made.
bool make_fixed_artifact_object(object_record& object, int artifact);

/// Makes an artifact and drops it; true when it landed. The caller marks it as made.
bool drop_fixed_artifact_near(int artifact, Pos pos);

/// Marks an artifact as made, and on which floor once a floor is in play.
void mark_artifact_made(int artifact, const creature_record& creature);

/// For an object that is about to be lost: if it is a fixed artifact, that can be made again.
void release_fixed_artifact(const object_record& object);

/// The same, but only if the player has not identified it.
void release_unknown_artifact(const object_record& object);
