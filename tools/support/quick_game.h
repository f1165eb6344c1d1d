#pragma once

#include "model/character_class.h"
#include "model/race.h"
#include "model/realm.h"

struct Character {
    Class class_index = Class::warrior;
    Race race = Race::human;
    Realm first_realm = Realm::none;
    Realm second_realm = Realm::none;
    int level = 1;
};

/// Makes the player this character, in full health, without the birth dialog.
void create_player_quickly(const Character& character);

/// Sets up a new game without any dialog, up to but not including its first floor. The generator must be seeded.
void begin_quick_game(const Character& character = {});
