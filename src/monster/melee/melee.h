#pragma once

struct creature_record;

/// Runs the natural blows of the attacker's species against the player or a monster. False when it makes no attack.
bool creature_melee_player(creature_record& attacker, creature_record& target);

bool blow_hits_armour_class(int attacker_level, const creature_record& target, int power, int attacker_stun);
int blow_critical_level(int damage, int max_damage);
