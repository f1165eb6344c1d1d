#pragma once

struct creature_record;
struct object_record;

// Proficiencies grow by use against worthy opponents, up to the limit of the class.

void train_bare_hands(creature_record& attacker, const creature_record& target);
/// For a melee weapon or a launcher.
void train_weapon(creature_record& attacker, const object_record& weapon, const creature_record& target);
void train_two_weapons(creature_record& attacker, const creature_record& target);
void train_mounted_melee(creature_record& rider, const creature_record& target);
void train_mounted_shooting(creature_record& rider);
