/*
 * Decides which objects and slots an item list accepts, in layers: the class filter reads the
 * global settings, the full filter adds the caller's hook, and the slot filter adds the bounds and
 * the ring swap. The floor functions apply these tests to a pile. The results hold only as long as
 * the globals keep their values.
 */
#include "object/prompt/item_filter.h"

#include <algorithm>

#include "model/creature.h"
#include "model/grid.h"
#include "model/sval.h"
#include "object/books.h"
#include "object/object_list.h"

namespace {

bool filters_by_usable_book() {
    return is_between(item_filter_tval, Tval::life_book, Tval::death_book);
}

} // namespace

bool object_passes_class_filter(const object_record& object, const creature_record& creature) {
    // Must come before the existence test, or empty slots would not pass.
    if (item_filter_show_all) return true;
    if (!object.exists()) return false;
    if (object.tval == Tval::gold && !item_filter_allow_gold) return false;
    if (filters_by_usable_book()) return book_usable_by_class(object.tval, creature, object.sval);
    return item_filter_tval == Tval::none || item_filter_tval == object.tval;
}

bool object_passes_filter(const object_record& object, const ItemHook& hook, creature_record& creature) {
    if (!object_passes_class_filter(object, creature)) return false;
    // The hook is tested before the call because calling an empty `std::function` throws.
    return item_filter_show_all || filters_by_usable_book() || !hook || hook(creature, object);
}

bool slot_passes_filter(int which, creature_record& creature, const ItemHook& hook) {
    // The bounds are checked first, since the slot indexes the inventory below.
    if (which < 0 || which >= slot::count) return false;
    if (ring_swap_mode) return is_one_of(which, slot::first_ring, slot::second_ring);
    return object_passes_filter(creature.inventory[which], hook, creature);
}

// The comparisons rely on the order of the book classes. A sorcerer can use all books up to
// `crusade_book` and none above. A red mage can use any arcane book but just two kinds of the
// other magic books; above `crusade_book` the realms decide, as for the other classes.
bool book_usable_by_class(Tval tval, const creature_record& creature, int sval) {
    if (tval < Tval::life_book) return false;

    const bool is_magic_book = tval <= Tval::crusade_book;
    if (creature.class_index == Class::sorcerer) return is_magic_book;
    if (creature.class_index == Class::red_mage && is_magic_book) {
        return tval == Tval::arcane_book || is_one_of(sval, sval::book::first, sval::book::second);
    }
    return creature.has_realm(realm_of_book(tval));
}

bool has_selectable_item(creature_record& creature) {
    const auto passes = [&](const object_record& object) { return object_passes_class_filter(object, creature); };
    return std::ranges::any_of(creature.inventory, passes) ||
           !floor_items_at(creature.pos(), FloorScan::filtered | FloorScan::seen).empty();
}

std::vector<int> floor_items_at(Pos pos, Flags<FloorScan> mode) {
    std::vector<int> indexes;
    if (!is_inner_grid(pos)) return indexes;

    for (const object_record& object : objects_at(pos)) {
        if (mode.has(FloorScan::filtered) && !object_passes_class_filter(object, player_creature)) continue;
        if (mode.has(FloorScan::seen) && !object.marks.has(ObjectMark::seen)) continue;
        indexes.push_back(object_index(object));
        // Comes after the other tests, so the result is the first object that passes them, not
        // simply the top one.
        if (mode.has(FloorScan::first_only)) break;
    }
    return indexes;
}

std::vector<int> listed_floor_items(Pos pos, creature_record& creature, const ItemHook& hook) {
    std::vector<int> indexes = floor_items_at(pos, FloorScan::seen);
    std::erase_if(indexes, [&](int index) { return !object_passes_filter(object_list[index], hook, creature); });
    // Cut after filtering, so rejected objects take up no room: of 30 seen objects with 25
    // accepted, 23 remain.
    if (indexes.size() > floor_list_size) indexes.resize(floor_list_size);
    return indexes;
}
