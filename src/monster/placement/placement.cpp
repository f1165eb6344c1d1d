/*
 * Places monsters on the floor, alone or with companions, groups, escorts and hordes. Each
 * newcomer placed directly here goes through `place_single_monster`; the functions here choose the
 * grids and species around it. `place_new_monster_far` tries a due guardian first, then an
 * ordinary monster or, rarely, a horde. Since any placement may kill a creature already present,
 * summoners and leaders are held through `CreatureHandle` while others are being added.
 */
#include "monster/placement/placement.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/message.h"
#include "core/random.h"
#include "model/location.h"
#include "model/options.h"
#include "model/species.h"
#include "model/species_id.h"
#include "monster/creature_handle.h"
#include "monster/monster_list.h"
#include "monster/placement/species_choice.h"
#include "monster/placement/species_filters.h"
#include "monster/placement/summoning.h"
#include "monster/species_rules.h"
#include "world/current_dungeon.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

constexpr int max_group_size = 32;
constexpr int max_escorts = 32;
constexpr int horde_tries = 999;

/// Tries one random grid near `centre`, and gives it if a monster now stands there.
std::optional<Pos> place_somewhere_near(creature_record* summoner, Pos centre, int distance, int species,
                                        placement_mode mode) {
    const Pos pos = random_grid_near(centre, distance);
    // One try only: a blocked grid or a refused placement yields nothing, and the caller decides
    // whether to try again.
    if (!grid_is_free_for_monster(pos) || place_single_monster(summoner, pos, species, mode) == nullptr)
        return std::nullopt;
    return pos;
}

void place_companions(CreatureHandle summoner, Pos pos, const Species& leader, placement_mode mode) {
    // Every kill in the arena climbs the ladder, and the contestants of a battle are known by their slots.
    if (in_arena || in_monster_battle) return;

    // The escort lines end at the first one with species 0, so a line behind a gap is not read.
    for (int line = 0; line < Species::max_escorts && leader.escort_species[line] != 0; ++line) {
        for (int count = roll_dice(leader.escort_dice_num[line], leader.escort_dice_sides[line]); count > 0; --count) {
            place_somewhere_near(summoner.get(), pos, 8, leader.escort_species[line], mode);
        }
    }
}

void place_escorts(CreatureHandle leader, Pos centre, int leader_species, placement_mode mode) {
    // Counts tries, not escorts: a blocked grid uses one up. As each escort placed also brings a
    // group of its own kind, the total can still exceed 32.
    for (int tries = 0; tries < max_escorts; ++tries) {
        const Pos pos = random_grid_near(centre, 3);
        if (!grid_is_free_for_monster(pos)) continue;

        // Prepared anew for each grid, because the first filter depends on the terrain there.
        prepare_species_allocation(choose_cell_species_filter(pos), [leader_species](int species) {
            return escort_species_filter(species, leader_species);
        });
        const int species = choose_species_by_level(species_info[leader_species].level);
        if (species == 0) return;
        if (place_single_monster(leader.get(), pos, species, mode))
            place_species_group(leader.get(), pos, species, mode);
    }
}

/// Counts the leader. Species from the shallows come in greater numbers.
int roll_group_size(const Species& species) {
    // A level 20 species on level 30 gets 1 to 10 plus 1 to 9, so 2 to 19 monsters. On level 15 it
    // loses 1 to 5 instead, and the clamp keeps at least the leader.
    int size = roll_die(10);
    const int gap = current_level - species.level;
    if (gap < 0) size -= roll_die(-gap);
    if (gap > 0) size += std::min(roll_die(gap), 9);
    return std::clamp(size, 1, max_group_size);
}

void prepare_species_for_grid(Pos pos) {
    prepare_species_allocation(choose_cell_species_filter(pos), choose_wilderness_species_filter());
}

int choose_horde_species() {
    for (int tries = 0; tries < horde_tries; ++tries) {
        const int species = choose_species_by_level(monster_generation_level);
        if (!species_info[species].is_unique() && species != species_id::strongest_challenger) return species;
    }
    return species_id::none;
}

creature_record* place_horde_leader(Pos pos, int species) {
    for (int tries = 0; tries < horde_tries; ++tries) {
        // A try can fail by chance, as on a warding rune, so the same grid is tried again. The
        // leader may already be dead when its companions are placed; the lookup then need not find
        // it, and the caller checks for null.
        if (place_monster_with_escorts(&player_creature, pos, species, {})) return monster_at(pos);
    }
    return nullptr;
}

std::optional<Pos> find_far_grid(int distance) {
    for (int tries = 0; tries < 10000; ++tries) {
        const Pos pos = {random_below(floor_height), random_below(floor_width)};
        if (grid_is_free_for_monster(pos) && grid_distance(pos, player_creature.pos()) > distance) return pos;
    }
    return std::nullopt;
}

} // namespace

bool grid_is_free_for_monster(Pos pos) {
    // While a floor is still being built, grids with trees are refused on every level but 0.
    return grid_is_vacant(pos) && (floor_ready || current_level == 0 || !grid_has(pos, Terrain::tree));
}

bool place_monster_with_escorts(creature_record* summoner, Pos pos, int species, placement_mode mode) {
    // Rolled once and kept in `mode`, so that the companions, the group and the escorts are placed
    // with the same flag.
    if (!mode.has(Placement::no_disguise_roll) && one_in(333)) mode |= Placement::disguised;

    // An explosive rune under any of the newcomers can kill the summoner or the leader.
    const CreatureHandle caller(summoner);
    const CreatureHandle leader(place_single_monster(summoner, pos, species, mode));
    if (!leader) return false;
    // Saved now, because each further placement overwrites `last_placed_monster` and the leader
    // itself may die before the end.
    const int leader_index = leader->list_index;

    const Species& row = species_info[species];
    place_companions(caller, pos, row, mode);
    if (mode.has(Placement::group)) {
        // The group answers to the original summoner, the escorts to the leader, and each newcomer
        // takes its marks and pet status from the monster it is given.
        if (row.has(Trait::comes_in_groups)) place_species_group(caller.get(), pos, species, mode);
        if (row.has(Trait::brings_escorts)) place_escorts(leader, pos, species, mode);
    }
    last_placed_monster = leader_index;
    return true;
}

void place_species_group(creature_record* summoner, Pos pos, int species, placement_mode mode) {
    const CreatureHandle caller(summoner);
    const std::size_t size = roll_group_size(species_info[species]);
    std::vector<Pos> members = {pos};
    // The list grows while it is walked: each member tries eight grids within distance 4 of
    // itself, so the group spreads outwards from the leader. It ends at the wanted size or when
    // the last member has had its tries.
    for (std::size_t member = 0; member < members.size(); ++member) {
        for (int tries = 0; tries < 8 && members.size() < size; ++tries) {
            if (const auto placed = place_somewhere_near(caller.get(), members[member], 4, species, mode))
                members.push_back(*placed);
        }
    }
}

bool place_random_monster_at(Pos pos, placement_mode mode) {
    prepare_species_for_grid(pos);
    const int species = choose_species_by_level(monster_generation_level);
    return species != 0 && place_monster_with_escorts(&player_creature, pos, species, mode);
}

bool place_kin_horde(Pos pos) {
    prepare_species_for_grid(pos);
    const int species = choose_horde_species();
    if (species == 0) return false;
    const CreatureHandle leader(place_horde_leader(pos, species));
    if (!leader) return false;

    kin_symbol = species_info[true_species_of(*leader)].symbol;
    for (int count = random_between(6, 15); count > 0; --count) {
        // `pos` moves along with each step, so the horde trails away from its leader instead of
        // crowding round it.
        pos = random_grid_near(pos, 5);
        summon_by_type(leader.get(), pos, current_level + 5, summon_type::kin, Placement::group);
    }
    return true;
}

bool place_dungeon_guardian(bool result_when_none_due) {
    const int guardian = current_dungeon().final_guardian;
    // A guardian is due only on the deepest level of its dungeon and while fewer of it live than
    // are allowed.
    if (guardian == 0 || current_level != current_dungeon().max_depth ||
        species_info[guardian].alive_count >= species_info[guardian].max_alive) {
        return result_when_none_due;
    }

    constexpr placement_mode mode = Placement::group | Placement::no_disguise_roll | Placement::never_pet;
    for (int tries = 0; tries < 4000; ++tries) {
        // Rows run from 3 to `floor_height` - 2: a height of 66 gives 3 to 64. Columns follow the
        // same rule.
        const Pos pos = {random_below(floor_height - 4) + 3, random_below(floor_width - 4) + 3};
        if (!grid_is_free_for_monster(pos) || !species_can_enter_cell(pos, guardian)) continue;
        if (place_monster_with_escorts(&player_creature, pos, guardian, mode)) return true;
    }
    return false;
}

bool place_new_monster_far(int distance, placement_mode mode) {
    // A due guardian comes first and ignores `distance`. With false passed in, none due and none
    // placed look alike, and both go on to an ordinary monster.
    if (place_dungeon_guardian(false)) return true;

    const std::optional<Pos> pos = find_far_grid(distance);
    if (!pos) {
        if (cheat_xtra || cheat_hear) show_message("警告！新たなモンスターを配置できません。小さい階ですか？");
        return false;
    }
    // On level 50 a horde comes 50 times in 5000, or one percent; on level 0 it never does.
    if (random_below(5000) >= current_level) return place_random_monster_at(*pos, mode | Placement::group);

    if (!place_kin_horde(*pos)) return false;
    if (cheat_hear) show_message_formatted("モンスターの大群(%c)", kin_symbol);
    return true;
}
