#pragma once

struct creature_record;

/// Lets the player pick the element of a temporary brand; false without a weapon or when cancelled.
bool choose_element_brand(creature_record& creature);
bool choose_element_immunity(creature_record& creature, int turns);
