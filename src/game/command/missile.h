#pragma once

#include <string_view>

#include "model/pos.h"

struct creature_record;
struct object_record;

// What fired and thrown objects share on their way and at their end.

/// Shows the object on a grid of its flight for a moment, where the player can see it.
void draw_missile_at(const object_record& missile, Pos pos);

/// Where the flight ended: the grid reached and the one before it.
struct FlightEnd {
    Pos last;
    Pos before;
};

/// Drops the object where its flight ended, breaking with the chance.
void land_missile(const object_record& missile, int breakage, FlightEnd end);

/// Puts the object among those that the monster carries.
void lodge_missile_in(creature_record& monster, const object_record& missile);

/// Tells that the missile reached the monster, naming the monster when the player sees it, and tracks one that is
/// seen.
void announce_missile_hit(std::string_view missile_name, const creature_record& monster);

/// Damage after a monster's resistance to everything and its invulnerability.
int damage_after_monster_defences(const creature_record& monster, int damage);
