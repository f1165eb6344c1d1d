#pragma once

#include "model/item_ref.h"

struct creature_record;

// Eating, drinking and reading one item, with the steps around the effect: the turn, the sound, what the use
// teaches about the kind, the nourishment and the using up.

/// The player eats the item: food, or for some bodies a staff, a wand or a corpse.
void apply_food_effect(ItemRef item);

/// The creature drinks one potion or flask of the stack; it is used up before its effect.
void apply_potion_effect(ItemRef item, creature_record& creature);

/// The player reads the item. `known` tells trap detection whether the kind is aware.
void apply_scroll_effect(ItemRef item, bool known);
