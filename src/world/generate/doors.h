#pragma once

#include <optional>

#include "model/fixed_features.h"
#include "model/pos.h"

// The doors of a floor being built. In a dungeon without doors each of them is plain floor.

/// The kind of door that the dungeon has, now and then a curtain.
DoorKind random_door_kind();

/// Whether the dungeon has curtains and one is due: once in `among_halls` where it has no caves, else `among_caves`.
bool roll_curtain(int among_halls, int among_caves);

/// An open, broken, closed or secret door. In the wall of a `room` a secret one looks like that wall, else like rock.
void put_random_door(Pos pos, bool room);

/// A closed door, which may be locked or jammed.
void put_closed_door(DoorKind kind, Pos pos);

/// A closed door that looks like an inner wall, unless it is a curtain. Without a kind, one is drawn.
void place_secret_door(Pos pos, std::optional<DoorKind> kind = std::nullopt);

/// A glass door that looks like a glass wall.
void place_secret_glass_door(Pos pos);

void place_locked_door(Pos pos);
