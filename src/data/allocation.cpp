/*
 * Fills the two level-ordered tables from which species and object kinds are drawn. Species get
 * one slot each, while a kind gets an entry for each of its nonzero chances. Both are made from
 * the loaded species and kinds, which must be ready first.
 */
#include "data/allocation.h"

#include <algorithm>

#include "core/pair_sort.h"
#include "core/process.h"
#include "model/object_kind.h"
#include "model/species.h"

namespace {

// The weight is the whole part of 100 / rarity: 1 gives 100, 3 gives 33, and above 100 gives 0.
// `rarity` must not be 0, so both callers test it first.
alloc_entry make_entry(int index, std::uint8_t level, int rarity) {
    const auto weight = static_cast<std::uint8_t>(100 / rarity);
    return {static_cast<std::int16_t>(index), level, weight, weight, weight};
}

void init_species_allocation() {
    std::vector<int_pair> by_level;
    for (int number = 1; number < species_info.count(); ++number)
        by_level.push_back({species_info[number].level, number});
    sort_int_pairs(by_level);

    species_alloc_table.assign(species_info.count(), {});
    for (std::size_t place = 1; const int_pair& pair : by_level) {
        const Species& species = species_info[pair.value];
        if (species.rarity != 0) species_alloc_table[place] = make_entry(pair.value, species.level, species.rarity);
        // Advances for a rarity of 0 too, so a species' slot is its rank by level among all
        // species.
        ++place;
    }
}

void init_kind_allocation() {
    kind_allocation_table.clear();
    for (int number = 1; number < k_info.count(); ++number) {
        const ObjectKind& kind = k_info[number];
        for (std::size_t pair = 0; pair < kind.alloc_chances.size(); ++pair) {
            if (kind.alloc_chances[pair] == 0) continue;
            kind_allocation_table.push_back(make_entry(number, kind.alloc_levels[pair], kind.alloc_chances[pair]));
        }
    }
    // Being stable, the sort keeps entries of one level in order of kind number.
    std::ranges::stable_sort(kind_allocation_table, {}, &alloc_entry::level);
    // After sorting, the front holds the lowest level, so this one look tells whether any entry
    // has level 0.
    if (kind_allocation_table.empty() || kind_allocation_table.front().level != 0)
        quit_with_code("町のアイテムがない！");
}

} // namespace

void init_allocation_tables() {
    init_species_allocation();
    init_kind_allocation();
}
