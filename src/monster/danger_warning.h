#pragma once

#include "model/pos.h"

struct creature_record;
struct object_record;

/// Warns of monsters and traps before a step. True to go on with it.
bool warn_of_danger(creature_record& player, Pos destination);

/// One of the worn items that give the warning, or null.
object_record* pick_warning_item(creature_record& player);
