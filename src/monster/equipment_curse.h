#pragma once

#include <cstdint>

#include "model/object_flag.h"

struct creature_record;
struct object_record;

/// Which curse kinds a draw may give.
enum class CurseSeverity : std::uint8_t {
    light = 0,
    medium = 1, ///< Any but the ancient curse and aggravation.
    heavy = 2,
    any = 3,
};

Curse random_curse_flag(const object_record& object, CurseSeverity severity);

/// Curses one worn item with `chance` in 100; an artifact or ego item heavily with `heavy_chance` in 100.
void curse_worn_item(creature_record& creature, int chance, int heavy_chance);
