#pragma once

struct Combatants;

/// The player's auras answer a monster that has touched the player. They may kill it, or carry the player away.
void answer_touch_with_auras(const Combatants& fight);
