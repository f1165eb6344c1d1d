#pragma once

struct object_record;
struct store_record;

// Prices are for one item and the player's charisma, and are at least 1.

/// The price in the list.
int shown_store_price(const object_record& object);
/// Where a haggle over a purchase starts and settles.
int asking_store_price(const object_record& object);
/// Paying exactly this fixes the item's price.
int best_store_price(const object_record& object);
int sale_first_offer(const object_record& object);
int sale_final_offer(const object_record& object);

/// Whether the price is too small, or the player too good a customer, to haggle.
bool no_need_to_bargain(const store_record& store, int price);
/// Both prices are for all `number` items.
void record_bargain(store_record& store, int agreed_price, int final_price, int number);

/// True when that was one too many, and the player is thrown out.
bool increase_store_insults(store_record& store);
void forgive_one_insult(store_record& store);
bool is_store_closed(const store_record& store);
