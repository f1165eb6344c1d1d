#pragma once

#include "model/object.h"

// Once in a world step the player may come to feel the quality of what is carried, at a pace set by class and level.
void sense_equipment_quality();
void sense_device_quality();

Feeling heavy_feeling(const object_record& object);
/// None for an object that is no better and no worse than average.
Feeling light_feeling(const object_record& object);

/// Tells the quality of the item in one of the player's slots, unless it is known.
void sense_item_message(int slot, bool heavy);

/// Asks for an item and tells its quality. True when an item was chosen.
bool sense_one_item();
