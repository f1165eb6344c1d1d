#pragma once

#include <cstdint>

struct store_record;

// What shopkeepers say.

void say_rumour();
void say_deal_comment(const store_record& store);
/// `final_stages` counts how often the haggle has reached the shop's last word.
void say_buy_counteroffer(const store_record& store, int price, int final_stages);
void say_sell_counteroffer(const store_record& store, int price, int final_stages);
void say_insulted(const store_record& store);
/// The answer to an offer that is better for the shop than its own.
void say_misheard();
void say_thrown_out(const store_record& store);
/// The goods turn out to be worth `value`, where the seller took them to be worth `guess`.
void react_to_sale_price(std::int64_t value, std::int64_t guess, std::int64_t price);
