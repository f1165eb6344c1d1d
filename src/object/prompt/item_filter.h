#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/flags.h"
#include "model/object.h"
#include "model/pos.h"

struct creature_record;

/// A test that narrows a choice of items, such as those of object/predicates.h. An empty one accepts everything.
using ItemHook = std::function<bool(creature_record&, const object_record&)>;

// The filter that every item list obeys, the sub-windows included. The item prompt sets the first three from its
// arguments; give the others a value with a `ScopedValue`.

/// Only this class passes; the five lowest book classes all mean every book that the creature can use, and the
/// hook is then not consulted.
inline Tval item_filter_tval = Tval::none;
/// The idle hand of a two-handed grip is not shown as holding the weapon.
inline bool item_prompt_include_all_hands = false;
inline bool item_prompt_offers_force = false;
/// Every slot passes, even an empty one.
inline bool item_filter_show_all = false;
inline bool item_filter_allow_gold = false;
/// Exactly the two ring slots pass, filled or not.
inline bool ring_swap_mode = false;

/// The part of the filter that needs no hook: gold and `item_filter_tval`.
bool object_passes_class_filter(const object_record& object, const creature_record& creature);
bool object_passes_filter(const object_record& object, const ItemHook& hook, creature_record& creature);
bool slot_passes_filter(int slot, creature_record& creature, const ItemHook& hook);

/// Whether the creature's class and realms let it use such a book.
bool book_usable_by_class(Tval tval, const creature_record& creature, int sval);

/// Whether anything that the creature carries or stands on passes the class filter.
bool has_selectable_item(creature_record& creature);

enum class FloorScan : std::uint8_t {
    filtered = 0x1, ///< Only objects that pass the gold and class filters.
    seen = 0x2,     ///< Only objects that the player has seen.
    first_only = 0x4,
};
FLAG_ENUM(FloorScan);

/// The most objects of a pile that a list shows.
inline constexpr int floor_list_size = 23;

/// The indexes of the objects on a grid, top first.
std::vector<int> floor_items_at(Pos pos, Flags<FloorScan> mode);

/// The objects of a grid that a floor list offers: the first `floor_list_size` that are seen and pass the filter.
std::vector<int> listed_floor_items(Pos pos, creature_record& creature, const ItemHook& hook);
