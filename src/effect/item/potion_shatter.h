#pragma once

#include "model/pos.h"

/// The effect of a potion of this kind breaking on a grid. True when a monster struck by it takes offence.
bool potion_shatter_effect(int kind, Pos pos);
