/*
 * Makes a creature forget what it knew of its items, except those fully known, and then the
 * level's map.
 */
#include "creature/amnesia.h"

#include "model/creature.h"
#include "world/sight/mapping.h"

bool forget_object_knowledge(creature_record& creature) {
    for (object_record& object : creature.inventory) {
        if (!object.exists() || object.is_fully_known()) continue;
        object.ident.clear(Ident::sensed | Ident::empty | Ident::known);
        object.feeling = Feeling::none;
    }
    // Items that lost their knowledge may now combine and sort differently.
    creature.update_word |= Update::bonuses;
    creature.notice_word |= Notice::combine | Notice::reorder;
    window_word |= Window::inventory | Window::equipment | Window::character;
    forget_whole_level(creature);
    return true;
}
