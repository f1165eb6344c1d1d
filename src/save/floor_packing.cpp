/*
 * Numbers the existing objects and monsters in ascending order of their slots in play, starting at
 * 1.
 */
#include "save/floor_packing.h"

#include "model/object_list.h"
#include "monster/monster_list.h"

FloorPacking pack_current_floor() {
    FloorPacking packing;
    packing.object_slot.assign(object_list_top, 0);
    for (int index = 1; index < object_list_top; ++index) {
        // With slots 1, 3 and 4 in use, they become 1, 2 and 3, and the end becomes 4.
        if (object_list[index].exists()) packing.object_slot[index] = static_cast<std::int16_t>(packing.object_end++);
    }
    packing.monster_slot.assign(monster_list_end, 0);
    for (int index = 1; index < monster_list_end; ++index) {
        if (monster_exists(monster_list[index])) {
            packing.monster_slot[index] = static_cast<std::int16_t>(packing.monster_end++);
        }
    }
    return packing;
}
