#pragma once

#include "model/object.h"

/// The most items that one stack of the two may hold; 0 when they never stack.
int objects_can_stack(const object_record& a, const object_record& b);

/// Whether they stack and all their items fit in one stack.
bool objects_merge_fully(const object_record& a, const object_record& b);

/// The most items of this kind in one stack. Rods stack lower, so that their summed charging time fits.
int stack_limit(const object_record& object);

/// Adds as much of `from` as fits to `into`. The count of `from` stays; the caller disposes of it.
void merge_objects(object_record& from, object_record& into);

/// Moves as many items as fit, with their charges, and leaves the rest in `from`, whose `number` may become 0.
void transfer_to_stack(object_record& from, object_record& into);

/// For wands and rods: gives `part` the charges of `amount` items. Call it before lowering the count of `source`.
void split_device_charges(object_record& source, object_record& part, int amount);

/// A copy of `amount` items of a stack with their share of its charges. The caller lowers the count of `source`.
object_record split_off_items(object_record& source, int amount);

/// For wands and rods: takes away the charges of `amount` items. Call it before lowering the count.
void reduce_device_charges(int amount, object_record& object);
