/*
 * Declares the hit test and the steps that turn a blow's or shot's rolled damage into its final
 * figure.
 */
#pragma once

#include "game/melee/technique.h"

struct creature_record;
struct object_record;

bool hit_roll_test(int chance, int armour, const creature_record& attacker, bool target_visible);

// These three give the new damage.
int roll_shot_critical(const creature_record& attacker, int weight, int plus, int damage);
int roll_melee_critical(const creature_record& attacker, int weight, int plus, int skill_bonus, int damage,
                        MeleeTechnique technique);
// The attacker is not const because a force weapon takes its cost out of the attacker's mana.
int slay_multiplier(creature_record& attacker, const object_record& weapon, int damage, const creature_record& target,
                    MeleeTechnique technique, bool thrown);
