/*
 * Settles a creature's speed from its load and its mount or own pace, and decides whether it can
 * walk through walls. apply_load_and_mount adjusts the running total, and finish_speed clamps it
 * and stores it in the creature. A mount replaces the total gathered so far, so the order in which
 * these steps and the other bonuses run affects the result. set_wall_walker reads wall abilities
 * that the mount may change, so it belongs after apply_load_and_mount.
 */
#include <algorithm>

#include "creature/bonus/steps.h"
#include "creature/bonuses.h"
#include "creature/hunger.h"
#include "magic/realm/spell_table.h"
#include "model/species.h"
#include "model/sval.h"
#include "monster/monster_list.h"
#include "object/books.h"
#include "object/object_list.h"

namespace {

constexpr int min_speed = normal_speed - 99;
constexpr int max_speed = normal_speed + 99;

/// Below this riding skill the rider is a burden to the mount.
constexpr int steady_seat_skill = 2000;

/// The spells that get their caster through a wall.
constexpr std::pair<Realm, int> wall_crossing_spells[] = {{Realm::nature, 22}, {Realm::craft, 20}};

int timed_speed(bool fast, bool slow) {
    // Haste and slowness cancel out when both are active.
    return (fast ? 10 : 0) - (slow ? 10 : 0);
}

void add_own_pace(BonusRun& run) {
    const creature_record& creature = run.creature;
    // A monster's haste and slowness are added when it takes its turn.
    if (is_player_creature(creature)) run.speed += timed_speed(creature.is_hasted(), creature.timed_slow != 0);
    if (creature.food >= food_level::gorged) run.speed -= 10;
    if (run.has_defence(DefenceBit::stance_phoenix)) run.speed += 10;
}

/// It takes skill and experience to draw on the speed of a fast mount.
int riding_speed(const creature_record& rider, const creature_record& mount) {
    const int skill = rider.skill_proficiency[Proficiency::riding];
    int speed = mount.speed;
    if (speed > normal_speed) {
        // Skill 5000 at level 30 gives 15000 + 4800 - 10000 = 9800, so a mount 20 above normal
        // yields 9800 * 20 / 22000 = 8. A poor rider gets 0 of the surplus, never less than normal
        // speed; slower mounts skip this.
        speed = normal_speed + std::max(0, (3 * skill + 160 * rider.level - 10000) * (speed - normal_speed) / 22000);
    }
    return speed + (160 * rider.level + skill) / 3200 + timed_speed(mount.timed_fast != 0, mount.timed_slow != 0);
}

void move_as_mount_does(creature_record& rider, const Species& mount) {
    // Plain assignment: a rider able to fly loses that on a mount that cannot.
    rider.can_fly = mount.has(Trait::flies);
    rider.can_swim |= mount.has(Trait::water_bound) || mount.has(Trait::swims);
    // Both must be able to pass walls, whereas for swimming and boring either one is enough.
    rider.can_pass_walls &= mount.has(Trait::walks_through_walls);
    rider.destroys_walls |= mount.has(Trait::bores_through_walls);
}

bool has_book_at_hand(const creature_record& creature, Realm realm, int book) {
    const auto is_book = [&](const object_record& object) { return object.is(book_tval(realm), book); };
    const auto pack = creature.inventory.begin();
    if (std::any_of(pack, pack + slot::pack_size, is_book)) return true;
    // The floor is searched only once it is ready and the position lies on it, so the tests must
    // stay in this order.
    return floor_ready && is_on_floor(creature.pos()) && objects_at(creature.pos()).find(is_book) != nullptr;
}

} // namespace

void apply_load_and_mount(BonusRun& run) {
    creature_record& creature = run.creature;
    std::int64_t load = creature.carried_weight;
    int limit = carrying_capacity(creature);

    if (creature.is_riding()) {
        const creature_record& mount = monster_list[creature.mount_index];
        // Overwrites the sum, so speed added by earlier steps is lost while riding; the penalties
        // below still apply.
        run.speed = riding_speed(creature, mount);
        const Species& breed = species_info[mount.species];
        move_as_mount_does(creature, breed);
        const int clumsiness = std::max(0, steady_seat_skill - creature.skill_proficiency[Proficiency::riding]);
        // Skill 500 leaves 1500 of clumsiness, so a rider of weight 200 adds 1500 * 200 * 3 / 2000
        // = 450. From skill 2000 on nothing is added.
        load += std::int64_t{clumsiness} * creature.weight * 3 / steady_seat_skill;
        limit = (breed.level + 60) * 25;
    } else {
        add_own_pace(run);
    }
    // With a limit of 1000, a load of 1500 costs 500 / 201 = 2 speed. The added 1 prevents
    // division by zero at a limit of 0.
    if (load > limit) run.speed -= static_cast<int>((load - limit) / (limit / 5 + 1));
    if (creature.action == Action::searching) run.speed -= 10;
}

void finish_speed(BonusRun& run) {
    creature_record& creature = run.creature;
    const bool lightspeed = creature.timed_lightspeed != 0 && !creature.is_riding();
    // Lightspeed ignores the sum and all penalties in it.
    const int speed = lightspeed ? max_speed : std::clamp(run.speed, min_speed, max_speed);
    if (speed != creature.speed) redraw_word |= Redraw::speed;
    creature.speed = speed;
}

void set_wall_walker(creature_record& creature) {
    // Assigned first to drop the old value; the spells below can only switch it on.
    creature.wall_walker = creature.can_pass_walls && !creature.destroys_walls;
    for (const auto& [realm, spell] : wall_crossing_spells) {
        // A sorcerer qualifies without having the realm, but still needs the level and the book.
        if (!creature.has_realm(realm) && creature.class_index != Class::sorcerer) continue;
        creature.wall_walker |= creature.level >= realm_spell_row(creature.class_index, realm, spell).level &&
                                has_book_at_hand(creature, realm, sval::book::third);
    }
}
