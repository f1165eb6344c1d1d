#pragma once

#include <optional>

struct object_record;
struct store_record;

void create_all_stores();
void init_store_from_preset(int preset_row, store_record& store);

/// Null when there is no such store.
store_record* find_store(int number);
/// The store behind a shop entrance of this subtype in a town; null when there is none.
store_record* store_for_entrance(int town, int subtype);

/// The rule by which a shop stacks its goods.
bool store_objects_similar(const object_record& a, const object_record& b);
/// What does not fit on the stack is lost.
void store_object_absorb(object_record& into, const object_record& from);

enum class StoreRoom { stacks = -1, full = 0, new_entry = 1 };
StoreRoom store_has_room_for(const store_record& store, const object_record& object);

// These put an object into a shop, and into the home or the museum. They give its entry; none when there is no room.
std::optional<int> store_carry(store_record& store, object_record object);
std::optional<int> home_carry(store_record& store, object_record object);

/// Takes items off an entry, with their share of its charges, and closes the entry up when it is empty.
object_record take_from_stock(store_record& store, int entry, int amount);

/// Whether the options that merge different inscriptions and discounts apply.
enum class StackingOptions { in_force, ignored };
/// True when anything moved.
bool combine_and_reorder_stock(store_record& store, StackingOptions options);
