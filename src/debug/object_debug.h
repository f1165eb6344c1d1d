#pragma once

#include <string>

struct object_record;

/// A kind's name as lists show it: without the leading blanks and '&', and without the plural marks '~'.
std::string strip_kind_name(int kind);

/// Lets the player pick a group and then a kind of it; 0 when nothing was chosen.
int debug_choose_kind();

/// Makes an object of a chosen kind with the magic of the current level, and drops it by the player.
void debug_create_object();

/// A workbench on one of the player's objects: its numbers, rerolls, tweaks and roll statistics.
void debug_play_with_object();

/// Makes the fixed artifact `artifact` and drops it by the player.
void debug_create_artifact_object(int artifact);

/// Marks every kind up to a level as known.
void debug_make_kinds_aware(int level);

/// Drops an object of a kind, given an ego, both asked for.
void debug_create_ego_object();
