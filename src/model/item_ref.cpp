/*
 * Sorts inventory slots into pack and worn through `slot::is_equipment`, and looks the record up
 * afresh on every call.
 */
#include "model/item_ref.h"

#include "model/creature.h"
#include "model/object_list.h"

bool ItemRef::is_in_pack() const {
    return is_in_inventory() && !slot::is_equipment(index_);
}

bool ItemRef::is_worn() const {
    return is_in_inventory() && slot::is_equipment(index_);
}

object_record& ItemRef::object() const {
    return is_on_floor() ? object_list[index_] : owner_->inventory[index_];
}
