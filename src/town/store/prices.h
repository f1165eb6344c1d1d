#pragma once

#include <cstdint>

struct object_record;
struct store_record;

// Prices are for one item and the player's charisma, and are at least 1.

/// Where a haggle over a purchase starts, and where a purchase settles when there is no need to bargain.
int asking_store_price(const object_record& object);
/// What a purchase settles at without a haggle, or starts from with one: the asking price, and a tenth more when
/// the player leaves the haggling to the shop though there is a need to bargain.
std::int64_t settled_purchase_price(const store_record& store, const object_record& object);
/// The price in the list: what a purchase costs, so that the list never promises less than the player pays.
std::int64_t shown_store_price(const store_record& store, const object_record& object);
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
