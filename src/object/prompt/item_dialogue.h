#pragma once

#include "object/prompt/item_choices.h"

struct ItemAnswer {
    ItemOrForce choice;
    int tag = 0; ///< The tag by which the item was chosen; 0 for none.
};

/// Shows the prompt and reads keys until something is chosen or the player gives up. `choices` must not be empty.
/// The screen, but for its top line, and the sub-windows are as before afterwards.
ItemAnswer run_item_dialogue(ItemChoices& choices);
