#pragma once

#include "model/effect_type.h"
#include "model/pos.h"

struct creature_record;
struct object_record;

/// Warns of monsters and traps before a step. True to go on with it.
bool warn_of_danger(creature_record& player, Pos destination);

/// One of the worn items that give the warning, or null.
object_record* pick_warning_item(creature_record& player);

/// The last total danger that warned, so that a threat of the same size does not warn again.
inline int warning_danger_level = 0;

/// Lowers a damage to its cap and by the player's defences against the effect, and raises `highest` to it.
void estimate_spell_damage(int damage, int cap, const creature_record& monster, const creature_record& player,
                           effect_type effect, int& highest);

struct Blow;

/// What one blow may deal to the player.
int estimate_blow_damage(const creature_record& monster, const Blow& blow, const creature_record& player);
