/*
 * Moves objects between the shared object list and a monster's hold, copying the record each way
 * and resetting its holder and link fields.
 */
#include "monster/carried_objects.h"

#include "model/creature.h"
#include "object/drop.h"
#include "object/object_list.h"

bool add_carried_object(creature_record& monster, const object_record& object) {
    const int index = allocate_object();
    if (index == 0) return false;

    object_record& held = object_list[index] = object;
    held.holder = monster.list_index;
    // The copy may bring the source's link along, so it is cleared before the object joins the
    // monster's.
    held.next_object = 0;
    give_object_to_monster(index, monster.list_index);
    return true;
}

void drop_carried_objects(creature_record& creature) {
    for (const object_record& held : objects_held_by(creature)) {
        // Copied first, because the slot is freed before the drop.
        object_record dropped = held;
        dropped.holder = 0;
        dropped.next_object = 0;
        free_object_slot(object_index(held));
        drop_object_near(dropped, never_breaks, creature.pos());
    }
    creature.held_objects = 0;
}
