/*
 * Chooses the hands a creature fights with and turns its stats, class, stance, launcher and mount
 * into bonuses to hit, damage, blows and shots. choose_fighting_hands goes first, since the later
 * steps read the grip, the fighting hands and the main hand that it settles. add_launcher must
 * precede add_riding_penalties, which looks at the kind of ammunition. add_martial_arts replaces
 * the first hand's blows, and add_two_handed_grip comes last because it may drop the grip that the
 * riding step still needs.
 */
#include <algorithm>

#include "creature/action.h"
#include "creature/bonus/abilities.h"
#include "creature/bonus/steps.h"
#include "creature/stat_tables.h"
#include "model/species.h"
#include "model/sval.h"
#include "monster/monster_list.h"
#include "object/launcher.h"

namespace {

/// Each of these that the sum of level and nimbleness exceeds gives a bare-handed blow.
constexpr std::array force_blow_thresholds = {18, 31, 44, 58};
// A sum must pass a threshold, not just reach it: 39 gives three blows and 40 gives four.
constexpr std::array martial_blow_thresholds = {12, 22, 31, 39, 46, 53, 59};

bool fights_bare_handed(const BonusRun& run) {
    return run.is_class(Class::monk, Class::forcetrainer, Class::berserker);
}

bool is_horseman(const BonusRun& run) {
    return run.is_class(Class::beastmaster, Class::cavalry);
}

/// A weapon heavier than this, in tenths of a pound, is taken in both hands when the other hand is free.
constexpr int two_handed_weight = 99;

bool is_held_in_both_hands(const BonusRun& run, int hand) {
    const object_record& weapon = run.in_hand(hand);
    return run.has_weapon(hand) && !run.in_hand(1 - hand).exists() &&
           (weapon.wgt > two_handed_weight || weapon.tval == Tval::polearm);
}

int stat_to_hit(const BonusRun& run) {
    return run.by_stat(dexterity_to_hit_table, Stat::dexterity) + run.by_stat(strength_to_hit_table, Stat::strength);
}

/// In hundredths of a shot.
int class_shots(Class which, Tval ammo, int level) {
    switch (which) {
    case Class::ranger: return ammo == Tval::arrow ? 4 * level : 0;
    case Class::cavalry: return ammo == Tval::arrow ? 3 * level : 0;
    // An archer at level 30 gets 5 x 40 = 200 with arrows, two whole extra shots, and 120 with
    // other ammunition.
    case Class::archer: return ammo == Tval::arrow ? 5 * (level + 10) : is_ammo_tval(ammo) ? 4 * level : 0;
    case Class::warrior: return is_ammo_tval(ammo) ? 2 * level : 0;
    case Class::rogue: return ammo == Tval::shot ? 4 * level : 0;
    default: return 0;
    }
}

int count_exceeded(const auto& thresholds, int value) {
    return static_cast<int>(std::ranges::count_if(thresholds, [value](int threshold) { return value > threshold; }));
}

/// Gives the number of bare-handed blows that the stance leaves.
int take_stance(BonusRun& run, int blows) {
    creature_record& creature = run.creature;
    const int level = run.level;
    if (run.has_defence(DefenceBit::stance_tiger)) {
        run.add_armour(-40);
    } else if (run.has_defence(DefenceBit::stance_dragon)) {
        run.add_armour(-50);
        // Counts are set to one, not raised, for the resistances from the start of Resist up to
        // poison, so this relies on their order.
        for (int element = 0; element <= index_of(Resist::poison); ++element) creature.resist_counts[element] = 1;
        grant_abilities(creature, aura_flags | ObjectFlags{ObjectFlag::levitation});
    } else if (run.has_defence(DefenceBit::stance_tortoise)) {
        run.add_armour(level * level / 50);
        creature.reflects_missiles = true;
        // A monk above level 42 gives up three blows, others two, and the count stops at zero.
        return std::max(0, blows - (run.is_class(Class::monk) && level > 42 ? 3 : 2));
    } else if (run.has_defence(DefenceBit::stance_phoenix)) {
        run.add_to_hand(0, -(level / 3), -(level / 6));
        creature.can_fly = true;
        return blows / 2;
    }
    return blows;
}

} // namespace

int hold_strength(const BonusRun& run) {
    const int size = run.creature.body_size;
    // At size 50 the table entry is multiplied by 25; add_launcher compares the result with a
    // weight in pounds.
    return run.by_stat(strength_hold_table, Stat::strength) * size / 10 * size / 10;
}

int riding_penalty(const BonusRun& run) {
    if (is_horseman(run)) return 5;
    const creature_record& rider = run.creature;
    const int mount_level = species_info[monster_list[rider.mount_index].species].level;
    // A level 50 mount and a proficiency of 1600 give 50 + 30 - 20 = 60; practice cannot bring it
    // below 30.
    return std::max(30, mount_level + 30 - rider.skill_proficiency[Proficiency::riding] / 80);
}

void choose_fighting_hands(BonusRun& run) {
    creature_record& creature = run.creature;
    PerHand<bool>& fights = creature.hand_fights;
    fights = {run.has_weapon(0), run.has_weapon(1)};

    // With the reins in hand the grip stays as reset_derived_values left it, which is false.
    if (!holds_reins(creature)) {
        creature.two_handed_grip = is_held_in_both_hands(run, 0) || is_held_in_both_hands(run, 1) ||
                                   (fights_bare_handed(run) && run.both_hands_empty());
    }
    if (!fights[0] && !fights[1]) {
        fights[0] = run.free_hands.has(FreeHand::first);
        // Without weapons the second hand fights only when it is the sole free hand.
        fights[1] = run.free_hands == FreeHand::second;
    }
    run.main_hand = fights[1] && !fights[0] ? 1 : 0;

    // A stance needs the first hand free, so filling that hand ends the stance.
    if (run.has_defence(DefenceBit::any_stance) && !run.free_hands.has(FreeHand::first)) {
        set_creature_action(creature, Action::none);
    }
}

void add_fighting_style(BonusRun& run) {
    const creature_record& creature = run.creature;
    // A hand that fights and is free strikes bare. Proficiency 4000 gives 20 to hit and, at size
    // 50, 30 x 50 / 100 = 15 damage.
    if ((creature.hand_fights[0] && run.free_hands.has(FreeHand::first)) ||
        (creature.hand_fights[1] && run.free_hands.has(FreeHand::second))) {
        const int skill = creature.skill_proficiency[Proficiency::bare_hands] / 200;
        run.add_to_hand(run.main_hand, skill, (skill + 10) * creature.body_size / 100);
    }
    if (run.has_weapon(0) && run.has_weapon(1)) add_two_weapon_penalties(run);
}

void add_combat_stats(BonusRun& run) {
    run.add_to_melee(stat_to_hit(run), run.by_stat(strength_to_dam_table, Stat::strength));
    run.add_missile_to_hit(stat_to_hit(run));
    run.add_armour(run.by_stat(dexterity_armour_table, Stat::dexterity));
}

void add_launcher(BonusRun& run) {
    creature_record& creature = run.creature;
    const object_record& launcher = creature.inventory[slot::launcher];
    const int strength_to_spare = hold_strength(run) - launcher.wgt / 10;
    // Set before the return for an empty slot, so that no value is left from an earlier launcher.
    creature.heavy_bow = strength_to_spare < 0;
    if (!launcher.exists()) return;

    creature.ammo_kind =
        launcher.sval == sval::launcher::rocket_launcher ? Tval::rocket : launcher_ammo_tval(launcher.sval);
    // A bow three pounds too heavy costs 6 to hit and forgoes the extra shots.
    if (creature.heavy_bow) return run.add_missile_to_hit(2 * strength_to_spare);

    creature.shots += 100 * run.extra_shots + class_shots(creature.class_index, creature.ammo_kind, run.level);
    if (run.is_class(Class::sniper) && creature.ammo_kind == Tval::bolt) run.add_missile_to_hit(run.level / 5 + 10);
}

void add_riding_penalties(BonusRun& run) {
    creature_record& creature = run.creature;
    const bool unarmed = !run.has_weapon(0) && !run.has_weapon(1);
    creature.reins_busy = creature.two_handed_grip || empty_hands_mask(creature, false).none() ||
                          (!holds_reins(creature) && fights_bare_handed(run) && unarmed);

    // Horsemen shoot arrows without penalty; with bolts theirs is 5 x 2 = 10.
    if (is_horseman(run) && creature.ammo_kind == Tval::arrow) return;
    run.add_missile_to_hit(-riding_penalty(run) * (creature.ammo_kind == Tval::bolt ? 2 : 1));
}

void add_martial_arts(BonusRun& run) {
    creature_record& creature = run.creature;
    if (!fights_bare_handed(run) || !run.free_hands.has(FreeHand::first) || creature.hand_fights[1]) return;

    const int mastery = blow_column(run) + run.level;
    int blows = count_exceeded(martial_blow_thresholds, mastery);
    if (run.is_class(Class::forcetrainer)) {
        blows = count_exceeded(force_blow_thresholds, mastery);
        run.add_to_dam(0, creature.force_charge() / 5);
    }
    if (creature.heavy_armour_now) {
        blows /= 2;
    } else {
        run.add_to_hand(0, run.level / 3, run.level / 6);
    }
    // Assigned, not added, so it replaces whatever blows were set before. A monk whose sum is 45
    // exceeds four thresholds and gets 4 + 1 = 5 blows, or 2 + 1 = 3 in the phoenix stance, before
    // extra blows.
    creature.blows[0] = take_stance(run, blows) + run.extra_blows[0] + 1;
}

void add_two_handed_grip(BonusRun& run) {
    creature_record& creature = run.creature;
    if (creature.two_handed_grip && !run.strained_grip) {
        // Both bonuses are at least one, even when the stats give a penalty.
        run.add_to_hand(run.main_hand, std::max(1, stat_to_hit(run)),
                        std::max(1, run.by_stat(strength_to_dam_table, Stat::strength) / 2));
    }
    // Two bare fists earn the bonus, but hold nothing.
    if (run.both_hands_empty()) creature.two_handed_grip = false;
}
