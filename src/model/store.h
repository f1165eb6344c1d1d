#pragma once

#include <cstdint>
#include <vector>

#include "core/flags.h"
#include "model/object.h"
#include "model/store_preset.h"

/// A shop, the home or the museum. Store n is made from row n of `store_pre_info` and is shared by all towns.
struct store_record {
    std::uint32_t name = 0;  ///< The row of `store_pre_info` that holds its name.
    std::uint16_t owner = 0; ///< A species number.
    std::int16_t insult_count = 0;
    std::int16_t good_buys = 0; ///< Haggles that ended at the shop's final price.
    std::int16_t bad_buys = 0;
    std::int32_t closed_until = 0; ///< The turn from which a player who was thrown out may return.
    std::int32_t last_visit = 0;   ///< The turn of the last turnover.

    /// What it sells; a kind that is repeated is more likely.
    std::vector<std::int16_t> kinds;

    std::int16_t stock_capacity = 0;
    std::vector<object_record> stock;

    Flags<StoreFlag> flags;
    std::int32_t wealth = 0;
    std::uint8_t level = 0;

    int kind_count() const { return static_cast<int>(kinds.size()); }
    int stock_count() const { return static_cast<int>(stock.size()); }
    bool is_home() const { return flags.has(StoreFlag::your_home); }
    bool is_museum() const { return flags.has(StoreFlag::museum); }
    bool is_shop() const { return !is_home() && !is_museum(); }
    bool is_black_market() const { return flags.has(StoreFlag::black_market); }
};

inline std::vector<store_record> store_list;

inline int store_count() {
    return static_cast<int>(store_list.size());
}
