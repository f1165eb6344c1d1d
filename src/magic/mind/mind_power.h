#pragma once

#include <span>
#include <string>

#include "model/character_class.h"

struct creature_record;

struct mind_power_record {
    const char* name;
    int level;
    int cost;
    int fail;
};

/// The innate powers of a class in the order of their levels; none for a class without any.
std::span<const mind_power_record> mind_powers_of(Class which);

/// The info column of one of the creature's powers.
std::string mind_power_info(const creature_record& creature, int power);

void command_mind_power();
void browse_mind_powers();
