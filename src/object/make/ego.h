#pragma once

#include "model/object.h"

struct Ego;

/// The equipment slot that an ego is made for.
int ego_equipment_slot(const Ego& ego);

/// The equipment slot whose egos suit a class of object, or `slot::none`.
int ego_slot_for_tval(Tval tval);

/// A random ego for an equipment slot, or 0 when there is none.
int choose_ego_for_slot(int slot);

/// Gives the object an ego and rolls its bonuses. Ego 0 changes nothing.
void apply_ego_type(object_record& object, int level, int ego);

/// Gives a new ego item the curses and the random abilities that its ego's generation flags ask for.
void finish_ego_item(object_record& object);

/// Sets the ego with only the bonuses that every ego item gets.
void debug_apply_ego(object_record& object, int level, int ego);
