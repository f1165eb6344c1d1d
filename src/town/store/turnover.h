#pragma once

struct object_record;
struct store_record;

/// A shop entered again turns its stock over once for every so many turns since it last did.
inline constexpr int turns_per_turnover = 10000;

/// Adds one entry to a shop's stock; false when all tries fail.
bool create_store_item(store_record& store, int tries);
/// Rolls the size of the stack and its discount.
void mass_produce_store_item(const store_record& store, object_record& object);
void store_delete_random_item(store_record& store);

/// Thins a shop's stock and adds at most one entry. The home and the museum are left alone.
void turn_over_store_stock(store_record& store);
/// The turnovers that are due since the last visit.
void catch_up_on_turnovers(store_record& store);
/// As many turnovers as the longest absence brings.
void restock_store(store_record& store);
