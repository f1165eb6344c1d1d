#pragma once

#include <optional>

struct object_record;
struct store_record;

// Each gives the price agreed for the whole stack; none when the deal is off.
std::optional<int> haggle_purchase_price(const object_record& goods, store_record& store);
std::optional<int> haggle_sale_price(const object_record& goods, store_record& store);
