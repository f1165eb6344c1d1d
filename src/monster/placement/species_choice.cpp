/*
 * Draws random species by weight in two stages. Preparation stores the filters and gives each row
 * of the allocation table a `weight_b`; a draw then sets a depth, fills `weight_c` for the rows it
 * may use and picks among them. Filters, quest, summon type and dungeon rules are read at
 * preparation, so they must be set before it and a change calls for a new one. Living counts are
 * read at each draw, so one preparation serves many draws.
 */
#include "monster/placement/species_choice.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/random.h"
#include "data/allocation.h"
#include "model/game_time.h"
#include "model/location.h"
#include "model/options.h"
#include "model/quest_id.h"
#include "model/species.h"
#include "monster/placement/species_filters.h"
#include "monster/placement/summoning.h"
#include "monster/species_rules.h"
#include "world/current_dungeon.h"

namespace {

constexpr int max_draw_level = 127;

/// Contestants and borrowed forms are not the species themselves, so no limit on their number holds.
bool draws_only_likenesses() {
    return in_monster_battle || chameleon_form_index != 0;
}

bool passes_hooks(int species) {
    const auto& [first, second] = species_filter_hooks;
    return (!second || second(species)) && (!first || first(species));
}

bool is_reserved(const Species& species) {
    if (draws_only_likenesses() || current_summon_type == summon_type::dungeon_guardian) return false;
    return species.has(Trait::quest_monster) || species.has(Trait::dungeon_guardian) ||
           (species.has(Trait::never_above_depth) && species.level > current_level);
}

/// A row without weight, such as that of a species never drawn at random, still takes its draw when the dungeon
/// refuses its species.
int filtered_weight(const alloc_entry& entry) {
    if (!passes_hooks(entry.index) || is_reserved(species_info[entry.index])) return 0;

    const bool dungeon_rules_apply = current_level != 0 && !is_random_quest_number(current_quest) && !in_monster_battle;
    if (!dungeon_rules_apply || dungeon_species_filter(entry.index)) return entry.weight_a;
    return std::min(255, divide_random_round(entry.weight_a * current_dungeon().monster_div, 64));
}

/// One draw in `rarity` is made `levels` deeper, and some more.
struct DepthBoost {
    int rarity = 50;
    int levels = 2;
};

/// Lingering at a depth makes deeper monsters come, and come more often.
DepthBoost boost_for_time_spent(int level) {
    // At level 1 the allowance is 100, so the boost starts to change after 500000 turns. At 600000
    // turns the rarity is 10 - 24 + 50 = 36 and the levels are 3 - 2 + 3 = 4.
    const int allowance = integer_square_root(level * 10000);
    const int turns = active_turn_counter;
    if (level == 0 || turns <= 5000 * allowance) return {};
    return {std::max(2, allowance / 10 - turns / 25000 + 50), std::min(8, turns / 200000 - allowance / 40 + 3)};
}

int level_of_draw(int asked_level) {
    int level = std::min(asked_level, max_draw_level);
    DepthBoost boost = boost_for_time_spent(std::max(level, 0));
    if (dungeon_has(DungeonFlag::maze)) {
        // The default boost of 50 and 2 becomes 25 and 4. A rarity already at 2 would fall to -8,
        // so the lower bound holds it at 2.
        boost = {std::max(2, std::min(boost.rarity / 2, boost.rarity - 10)), boost.levels + 2};
        level += 3;
    }
    if (level <= 0 || in_monster_battle || dungeon_has(DungeonFlag::beginner)) return level;

    if (curse_of_Iluvatar && one_in(boost.rarity)) return level * 128 / roll_die(128) + 1;
    for (int chance = 0; chance < 2; ++chance) {
        // With the default boost, level 30 becomes 30 + 3 + 2 = 35, and a second success makes it
        // 40.
        if (one_in(boost.rarity)) level += std::min(level / 10, 5) + boost.levels;
    }
    return level;
}

bool may_be_drawn(int species) {
    if (species_info[species].has(Trait::town_resident)) return false;
    return draws_only_likenesses() || !(species_is_exhausted(species) || species_is_split(species));
}

const alloc_entry& pick_entry(int total_weight) {
    const alloc_entry* entry = species_alloc_table.data();
    // With weights 5, 0, 3 a roll of 5 passes the first two rows and stops at the third with 0
    // left. A row of weight 0 can't be chosen. The total must be positive and equal the sum of the
    // weights from the front, or the walk leaves the table.
    for (int roll = random_below(total_weight); roll >= entry->weight_c; ++entry) roll -= entry->weight_c;
    return *entry;
}

} // namespace

void prepare_species_allocation(SpeciesFilter first, SpeciesFilter second) {
    species_filter_hooks = {std::move(first), std::move(second)};
    for (alloc_entry& entry : species_alloc_table) entry.weight_b = filtered_weight(entry);
}

int choose_species_by_level(int level) {
    const int deepest = level_of_draw(level);
    int total_weight = 0;
    for (alloc_entry& entry : species_alloc_table) {
        // Relies on the table being sorted by rising level. Later rows keep an old `weight_c`,
        // which is harmless because the total leaves them out.
        if (entry.level > deepest) break;
        entry.weight_c = entry.weight_b != 0 && may_be_drawn(entry.index) ? entry.weight_b : 0;
        total_weight += entry.weight_c;
    }
    if (total_weight == 0) return 0;

    const alloc_entry* kept = &pick_entry(total_weight);
    const int roll = random_below(100);
    // Rolls 0 to 9 bring two rivals, 10 to 59 one, and 60 to 99 none. The deepest pick is kept,
    // which tilts the draw towards deeper species.
    for (int rivals = (roll < 60) + (roll < 10); rivals > 0; --rivals) {
        const alloc_entry& rival = pick_entry(total_weight);
        if (rival.level >= kept->level) kept = &rival;
    }
    return kept->index;
}

int integer_square_root(int n) {
    return n > 0 ? static_cast<int>(std::sqrt(static_cast<double>(n))) : 0;
}
