#pragma once

#include "model/creature.h"

/// Ends what the creature was doing, with its message, and starts `action`.
void set_creature_action(creature_record& creature, Action action);

/// Most commands begin by dropping the form of the empty mind; some drop other forms too.
inline void end_action_in_form(creature_record& creature, Flags<DefenceBit> forms = DefenceBit::form_empty_mind) {
    if (creature.defence_bits.has(forms)) set_creature_action(creature, Action::none);
}
