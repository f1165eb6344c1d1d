/*
 * Carries the mount and the pets across a floor change. gather_followers copies their records into
 * follower_table and deletes them from the old floor; place_followers settles the copies in new
 * monster slots once the player has a position on the new floor. In between, the table is the one
 * place where they exist, which is why count_follower_species is there to add them to the living.
 * A follower that finds no slot or grid is lost.
 */
#include "world/floor/followers.h"

#include <optional>
#include <vector>

#include "core/message.h"
#include "creature/sighting.h"
#include "creature/traits.h"
#include "model/creature.h"
#include "model/floor_change_mode.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/species.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/pet/riding.h"
#include "monster/species_rules.h"
#include "monster/visibility.h"
#include "save/play_record.h"
#include "world/geometry.h"
#include "world/map/drawing.h"
#include "world/sight/view.h"

namespace {

// The mount has a field of its own and does not count towards this limit.
constexpr std::size_t max_following_pets = 20;

/// Those who are between two floors.
struct Followers {
    std::optional<creature_record> mount;
    std::vector<creature_record> pets;
};

Followers follower_table;

creature_record take_off_floor(creature_record& monster) {
    // Copied by value before the deletion, because the slot in monster_list is given up.
    creature_record copy = monster;
    delete_monster_record(monster);
    return copy;
}

void gather_mount() {
    if (!player_creature.is_riding()) return;

    // A mount that another monster summoned cannot leave its summoner.
    creature_record& mount = monster_list[player_creature.mount_index];
    if (mount.parent_index != 0) {
        leave_saddle(player_creature);
    } else {
        follower_table.mount = take_off_floor(mount);
    }
}

bool is_in_touch_with_player(const creature_record& pet) {
    const Pos player_pos = player_creature.pos();
    // Tested from both ends, and either direction is enough, since sight and projection need not
    // be symmetrical.
    return (grid_in_view(pet.pos()) && projection_reaches(player_pos, pet.pos())) ||
           (grid_line_of_sight(pet.pos(), player_pos) && projection_reaches(pet.pos(), player_pos));
}

bool will_follow(const creature_record& pet) {
    // This setting overrides distance, ailments and the tie to a summoner.
    if (all_pets_follow) return true;
    if (pet.timed_confused != 0 || pet.timed_stun != 0 || pet.timed_paralyzed != 0 || pet.parent_index != 0) {
        return false;
    }
    // A named pet in touch with the player may be up to 3 grids away; others, and named ones out
    // of touch, must be adjacent.
    const int reach = pet.pet_name_index != 0 && is_in_touch_with_player(pet) ? 3 : 1;
    return grid_distance(pet.pos(), player_creature.pos()) <= reach;
}

void gather_pets() {
    for (creature_record& monster : living_monsters_last_first()) {
        if (follower_table.pets.size() == max_following_pets) return;
        if (monster.is_pet() && will_follow(monster)) follower_table.pets.push_back(take_off_floor(monster));
    }
}

void dismiss_orphaned_summons() {
    for (creature_record& monster : living_monsters_last_first()) {
        // A summoned monster goes when its summoner is no longer on the floor, for example because
        // that one has just been gathered as a pet.
        if (monster.parent_index == 0 || monster_exists(monster_list[monster.parent_index])) continue;
        if (passes_sighting_test(monster)) show_message_formatted("%sは消え去った！", describe_creature(monster));
        delete_monster_record(monster);
    }
}

std::optional<Pos> find_arrival_grid(const creature_record& pet) {
    // Near grids are tried first: 1000 random draws at each radius from 1 to 5, so at most 5000
    // before the pet is given up.
    for (int radius = 1; radius <= 5; ++radius) {
        for (int tries = 0; tries < 1000; ++tries) {
            const Pos pos = random_grid_near(player_creature.pos(), radius);
            if (species_can_enter_cell(pos, pet.species)) return pos;
        }
    }
    return std::nullopt;
}

void lose_follower(const creature_record& follower) {
    show_message_formatted("%sとはぐれてしまった。", describe_creature(follower));
    record_named_pet_event(PetEvent::lost, follower);

    std::uint8_t& alive_count = species_info[true_species_of(follower)].alive_count;
    // Takes the follower out of the living of its species. The guard matters because the count is
    // an unsigned byte, and 0 - 1 would wrap to 255.
    if (alive_count != 0) --alive_count;
}

void settle_follower(const creature_record& follower, int index, Pos pos) {
    creature_record& monster = monster_list[index];
    // The whole record is copied over first. The lines after it replace what was tied to the old
    // floor: slot number, position, target and held objects.
    monster = follower;
    monster.list_index = index;
    monster.set_pos(pos);
    monster.target_y = 0;
    monster.held_objects = 0;
    monster.is_visible = true;
    monster.timed_paralyzed = 0;
    // Grid and record must name each other: the cell holds the index, the monster holds the
    // position.
    cell_at(pos).monster_index = index;

    if (creature_has_trait(Trait::calm_on_arrival, monster) && !curse_of_Iluvatar) {
        monster.monster_flags |= MonsterFlag::calm;
        repair_monsters_pending = true;
    }
    // These totals describe the monsters on the floor, so each arrival has to be added again.
    if (monster.is_pet()) ++pet_count;
    if (creature_has_trait(Trait::breeds, monster)) ++breeder_count;
    if (creature_has_any_trait(monster, Trait::look_shimmering, Trait::look_random_symbol)) shimmer_monsters = true;

    update_monster_view(player_creature, monster, true);
    redraw_grid(player_creature, pos);
}

void place_mount(const creature_record& mount) {
    // No free slot gives 0, which leaves the player on foot, and the mount is then lost.
    player_creature.mount_index = pop_monster_slot();
    if (player_creature.is_riding()) {
        settle_follower(mount, player_creature.mount_index, player_creature.pos());
    } else {
        lose_follower(mount);
    }
}

void place_pet(const creature_record& pet) {
    const std::optional<Pos> pos = find_arrival_grid(pet);
    // A slot is taken just when a grid was found, so a failed search does not use one up.
    const int index = pos ? pop_monster_slot() : 0;
    if (index != 0) {
        settle_follower(pet, index, *pos);
    } else {
        lose_follower(pet);
    }
}

} // namespace

void gather_followers() {
    follower_table = {};
    // The mount goes first, so that it is already off the floor when gather_pets looks through the
    // monsters.
    gather_mount();
    if (!overview_map_mode && !in_arena && !in_monster_battle) gather_pets();

    // Those worth keeping are gone from the floor by now, so any named pet still found here has
    // been left behind.
    for (const creature_record& monster : living_monsters_last_first()) {
        record_named_pet_event(PetEvent::left_behind, monster);
    }
    dismiss_orphaned_summons();
}

void count_follower_species() {
    if (follower_table.mount) ++species_info[true_species_of(*follower_table.mount)].alive_count;
    if (overview_map_mode) return;
    for (const creature_record& pet : follower_table.pets) ++species_info[true_species_of(pet)].alive_count;
}

void place_followers() {
    if (follower_table.mount) place_mount(*follower_table.mount);
    if (!overview_map_mode) {
        for (const creature_record& pet : follower_table.pets) place_pet(pet);
    }
    // Emptied so that the copies now living on the floor cannot be counted or placed a second
    // time.
    follower_table = {};
}
