#pragma once

struct creature_record;

/// False at full hit points.
bool heal_hit_points(creature_record& creature, int amount);

/// Trades the creature's wounds for others, usually lighter.
void change_wounds(creature_record& creature);
