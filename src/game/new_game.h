#pragma once

struct creature_record;

/// Makes the character and the world that it starts in, up to but not including the first floor.
void set_up_new_game(creature_record& player);

/// Puts a Cavalry's or a BeastMaster's animal beside the player.
void place_starting_pet(const creature_record& player);
