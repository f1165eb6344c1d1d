#pragma once

#include <string>

// The pieces of a spell's info line in the spell lists.

/// "損傷:150", "損傷:3d8" or "損傷:1d10-2".
std::string spell_info_damage(int dice, int sides, int bonus);
std::string spell_info_range(int range);
/// The delay of a recall or a reality shift.
std::string spell_info_delay();
std::string spell_info_power(int power);
std::string spell_info_radius(int radius);
/// A weight in tenth-pounds, shown in kilograms.
std::string spell_info_weight(int weight);
/// "期間:12+1d12": a duration of base plus a die.
std::string spell_info_duration(int base, int sides);
/// "損傷:1d10": the label and the dice as they are, even with no dice.
std::string spell_info_dice(const char* label, int dice, int sides);
/// "回復:2d10" or "回復:300".
std::string spell_info_healing(int dice, int sides);
