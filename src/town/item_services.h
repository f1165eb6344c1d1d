#pragma once

// The services of the guilds on the player's items. Each takes its own money.

bool compare_weapons_action();
bool armour_class_info_action(int armour_class);
/// Each try raises one bonus once, up to a bound set by the player's level.
bool enchant_item_action(int to_hit_tries, int price, int to_dam_tries, int to_ac_tries);
/// As enchanting a weapon, offering launchers only.
bool enchant_launcher_action(int price);
bool recharge_item_action();
bool recharge_all_action();
bool resize_item_action();
