#pragma once

#include "model/realm.h"

struct creature_record;

/// Empties a newborn creature's inventory and fills it by its species, realms, race and class.
void outfit_creature(creature_record& creature);

void give_magic_books(creature_record& creature, Realm realm);
void give_potions_by_level(creature_record& creature);
void give_racial_food(creature_record& creature);
void give_light_source(creature_record& creature);
