#pragma once

#include "object/smith/additions.h"

/// Asks for one of a category's additions, or replays the last answer. Null when cancelled.
const smithing_addition* choose_smithing_addition(EssenceCategory category);
