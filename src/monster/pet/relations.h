#pragma once

struct creature_record;

void make_monster_pet(creature_record& monster);
void make_monster_hostile(creature_record& monster);

/// Turns a friendly monster hostile, with a message; leaves any other alone.
void anger_friendly_monster(creature_record& monster);

bool monsters_are_at_war(const creature_record& a, const creature_record& b);
