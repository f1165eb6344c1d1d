/*
 * Works out what wielded weapons do to a creature: blows, chances to hit, damage and the flags for
 * weapons that are too heavy, unsuited or awkward in the saddle. Each weapon is weighed first,
 * which decides whether blows are counted at all, and then class, curses and riding adjust the
 * hand. Proficiency is a later step, because it may halve the blows and raise a flag that the
 * weapon step clears. The grip and the fighting hands must be chosen beforehand, since both steer
 * the results.
 */
#include <algorithm>

#include "creature/bonus/steps.h"
#include "creature/stat_tables.h"
#include "model/artifact_id.h"
#include "model/class_skills.h"
#include "model/sval.h"
#include "object/object_flags.h"
#include "object/predicates.h"

namespace {

/// The proficiency from which a weapon starts to add to the chance to hit.
constexpr int basic_proficiency = 4000;

// Runs to 13, while a row of the blows table ends at column 11; the lookup there has to cope with
// the two highest values.
constexpr std::array<std::int16_t, 38> dexterity_blow_column = {0, 0, 0, 0, 0, 0,  0,  1,  1,  1,  1,  1, 2,
                                                                2, 2, 2, 3, 3, 3,  4,  4,  5,  5,  6,  6, 7,
                                                                7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13};

/// Blows by power against the weapon's weight (rows) and by nimbleness (columns).
constexpr std::array<std::array<std::int16_t, 12>, 12> blows_table = {{
    {1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4},
    {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4},
    {1, 1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 5},
    {1, 1, 2, 3, 3, 4, 4, 4, 5, 5, 5, 5},
    {1, 1, 2, 3, 3, 4, 4, 5, 5, 5, 5, 5},
    {1, 1, 2, 3, 4, 4, 4, 5, 5, 5, 5, 6},
    {1, 1, 2, 3, 4, 4, 4, 5, 5, 5, 5, 6},
    {1, 2, 2, 3, 4, 4, 4, 5, 5, 5, 5, 6},
    {1, 2, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6},
    {1, 2, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6},
    {2, 2, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6},
    {2, 2, 3, 4, 4, 4, 5, 5, 6, 6, 6, 6},
}};

struct BlowParameters {
    int max_blows;
    int min_weight; ///< A lighter weapon is no faster.
    int multiplier;
};

BlowParameters class_blow_parameters(Class which, bool with_riding_weapon) {
    switch (which) {
    case Class::warrior: return {6, 70, 5};
    case Class::mage:
    case Class::high_mage:
    case Class::blue_mage: return {3, 100, 2};
    case Class::priest:
    case Class::mindcrafter:
    case Class::magic_eater: return {5, 100, 3};
    case Class::rogue: return {5, 40, 3};
    case Class::ranger:
    case Class::paladin:
    case Class::chaos_warrior:
    case Class::imitator:
    case Class::samurai: return {5, 70, 4};
    case Class::warrior_mage:
    case Class::beastmaster:
    case Class::red_mage: return {5, 70, 3};
    case Class::monk: return {5, 60, 3};
    case Class::sorcerer: return {1, 1, 1};
    case Class::archer:
    case Class::bard: return {4, 70, 2};
    case Class::forcetrainer: return {4, 60, 2};
    // The better row needs both a mount and a weapon with the riding flag.
    case Class::cavalry: return with_riding_weapon ? BlowParameters{5, 70, 4} : BlowParameters{5, 100, 3};
    case Class::berserker: return {6, 70, 7};
    case Class::smith: return {5, 150, 5};
    case Class::mirror_master:
    case Class::sniper: return {3, 100, 3};
    case Class::ninja: return {4, 20, 1};
    default: return {4, 100, 3};
    }
}

bool is_parrying_weapon(const object_record& weapon) {
    return weapon.is(Tval::sword, sval::sword::parrying_dagger) || weapon.is(Tval::sword, sval::sword::wakizashi);
}

// A penalty below zero is really a bonus, and halving it would take part of that bonus away.
int halved_if_positive(int penalty) {
    return penalty > 0 ? penalty / 2 : penalty;
}

int blows_from_table(const BonusRun& run, const object_record& weapon) {
    const creature_record& creature = run.creature;
    auto [most, min_weight, multiplier] = class_blow_parameters(
        creature.class_index, creature.is_riding() && object_has_flag(weapon, ObjectFlag::riding));
    // Either chant gives the whole improvement, and both together give it only once. A warrior's
    // 6, 70 and 5 become 7, 35 and 7.
    if (creature.chants(Hex::extra_might) || creature.chants(Hex::bodily_strength)) {
        most += 1;
        min_weight /= 2;
        multiplier += 2;
    }

    // The 1 keeps the divisor above zero: a sorcerer's minimum of 1 is halved to 0 by the chants,
    // and a weapon may weigh nothing.
    const int weight = std::max({int{weapon.wgt}, min_weight, 1});
    // Strength reach times the class multiplier, over the weight. A warrior with reach 60 and a
    // weapon of weight 40, counted as 70, gets 300 / 70 = 4. In blow column 4 that gives 3 blows,
    // and a helpful two-handed grip raises the row to 5 and the blows to 4.
    int power = run.by_stat(strength_reach_table, Stat::strength) * multiplier / weight;
    if (creature.two_handed_grip && !run.strained_grip) ++power;
    if (run.is_class(Class::ninja)) --power;
    return std::min<int>(entry_or_last(entry_or_last(blows_table, power), blow_column(run)), most);
}

int count_blows(const BonusRun& run, int hand) {
    const object_record& weapon = run.in_hand(hand);
    if (weapon.is(Tval::sword, sval::sword::poison_needle)) return 1;

    // Extra blows are added after the class maximum was applied, so they can exceed it.
    int blows = blows_from_table(run, weapon) + run.extra_blows[hand];
    if (run.is_class(Class::warrior)) blows += run.level / 40;
    // One more blow from level 23 and a second from level 46.
    if (run.is_class(Class::berserker)) blows += run.level / 23;
    if (run.is_class(Class::rogue) && weapon.wgt < 50 && run.creature.stat_index[Stat::dexterity] >= 30) ++blows;
    if (run.has_defence(DefenceBit::form_wind)) --blows;
    return std::max(blows, 1);
}

void weigh_weapon(BonusRun& run, int hand) {
    creature_record& creature = run.creature;
    const int weight = run.in_hand(hand).wgt;
    // Strength to hold is in pounds and the weapon's weight in tenths, hence the divisions by 10
    // below.
    const int hold = hold_strength(run) * (creature.two_handed_grip ? 2 : 1);
    if (hold < weight / 10) {
        // Two points for each pound too many: holding 20 against a weight of 250 gives 2 * (20 -
        // 25) = -10. The early return leaves the blows as an earlier step set them and gives no
        // digging bonus.
        run.add_to_hit(hand, 2 * (hold - weight / 10));
        creature.heavy_weapon[hand] = true;
        return;
    }
    // The hold is already doubled here, so this asks whether one hand alone would fail: 30 for
    // both hands against a weight of 200 is enough to wield it but below 40, so the grip is
    // strained. It must be set before the blows are counted, which read it.
    run.strained_grip |= creature.two_handed_grip && hold < weight / 5;
    creature.blows[hand] = count_blows(run, hand);
    creature.skill_digging += weight / 10;
}

void add_class_weapon_rules(BonusRun& run, int hand) {
    creature_record& creature = run.creature;
    const object_record& weapon = run.in_hand(hand);
    if (run.is_class(Class::priest)) {
        if (is_one_of(weapon.tval, Tval::sword, Tval::polearm) && !object_has_flag(weapon, ObjectFlag::blessed)) {
            run.add_to_hand(hand, -2, -2);
            creature.unsuited_weapon[hand] = true;
        }
    } else if (run.is_class(Class::berserker)) {
        // Doubled when this weapon is the sole attack. The division comes first, so level 29 gives
        // 2 * 5 = 10 to hit, not 11.
        const int times = (hand == 0 && !creature.hand_fights[1]) || creature.two_handed_grip ? 2 : 1;
        run.add_to_hand(hand, times * (run.level / 5), times * (run.level / 6));
    } else if (run.is_class(Class::sorcerer)) {
        const bool staff =
            weapon.tval == Tval::hafted && is_one_of(weapon.sval, sval::hafted::wizard_staff, sval::hafted::sage_staff);
        run.add_to_hand(hand, staff ? -30 : -200, staff ? -10 : -200);
        creature.unsuited_weapon[hand] = !staff;
    }
}

/// A caster of hexes turns a weapon's curses on the enemy.
void add_weapon_curses(BonusRun& run, int hand) {
    const Curses curses = run.in_hand(hand).cursed;
    // Curses add up, so an object with the first two gives 12. The ancient grudge counts toward
    // hitting alone and never reaches the damage.
    const int bonus = 5 * curses.has(CURSED) + 7 * curses.has(HEAVY_CURSE) + 13 * curses.has(DIVINE_CURSE);
    run.add_to_hit(hand, bonus + 5 * curses.has(CURSE_ANCIENT_GRUDGE));
    if (run.creature.chants(Hex::darkened_blade)) run.add_to_dam(hand, bonus);
}

void add_mounted_weapon(BonusRun& run, int hand) {
    const object_record& weapon = run.in_hand(hand);
    // Tested before the riding flag, so a lance is spared the penalty even without that flag.
    if (is_lance(weapon)) {
        run.add_to_hit(hand, 15);
        run.creature.blow_dice_bonus[hand] += 2;
    } else if (!object_has_flag(weapon, ObjectFlag::riding)) {
        run.add_to_hit(hand, -riding_penalty(run));
        run.creature.riding_weapon_penalty[hand] = true;
    }
}

} // namespace

int blow_column(const BonusRun& run) {
    return run.by_stat(dexterity_blow_column, Stat::dexterity);
}

void add_two_weapon_penalties(BonusRun& run) {
    const int first = run.in_hand(0).name1;
    const int second = run.in_hand(1).name1;
    const bool swift_pair = first == artifact_id::swift_first_blade && second == artifact_id::swift_second_blade;
    const PerHand<bool> paired_blade = {first == artifact_id::paired_long_blade,
                                        second == artifact_id::paired_short_blade};
    const bool matched_pair = paired_blade[0] && paired_blade[1];
    if (swift_pair) run.speed += 7;
    if (swift_pair || matched_pair) run.add_armour(10);

    for (int hand = 0; hand < fighting_hand_count; ++hand) {
        const object_record& weapon = run.in_hand(hand);
        // Skill and light weapons lower the penalty, and weight above 130 raises it. Proficiency
        // 8000 with a weapon of weight 50 gives 100 - 50 - 10 = 40. A negative result becomes a
        // bonus when subtracted below.
        int penalty = 100 - run.creature.skill_proficiency[Proficiency::two_weapons] / 160 - (130 - weapon.wgt) / 8;
        if (swift_pair) penalty = penalty / 2 - 5;
        if (run.eases_two_weapons) {
            penalty = halved_if_positive(penalty);
        } else if (is_parrying_weapon(run.in_hand(1))) {
            // The parrying weapon must be in the second hand, but it helps both. It does not add
            // to the halving above, and its floor of 0 also removes a negative penalty.
            penalty = std::max(0, penalty - 10);
        }
        // The matched pair loses any penalty yet keeps a bonus; one of the two blades alone, in
        // its own hand, is merely halved.
        if (paired_blade[hand]) penalty = matched_pair ? std::min(penalty, 0) : halved_if_positive(penalty);
        // Added after the reductions, so none of them can soften it.
        if (weapon.tval == Tval::polearm) penalty += 10;
        run.add_to_hit(hand, -penalty);
    }
}

void add_weapon(BonusRun& run, int hand) {
    creature_record& creature = run.creature;
    // Cleared before the check for a weapon, so that emptying a hand ends its flags and the change
    // can be reported.
    creature.heavy_weapon[hand] = creature.unsuited_weapon[hand] = creature.riding_weapon_penalty[hand] = false;
    if (!run.has_weapon(hand)) return;

    weigh_weapon(run, hand);
    // Granted even when the weapon is too heavy to wield well, as are the class rules that follow.
    if (hand == 1 && is_parrying_weapon(run.in_hand(hand))) run.add_armour(5);
    add_class_weapon_rules(run, hand);
    if (creature.first_realm == Realm::hex) add_weapon_curses(run, hand);
    if (creature.is_riding()) add_mounted_weapon(run, hand);
}

void add_weapon_proficiency(BonusRun& run, int hand) {
    if (!run.has_weapon(hand)) return;
    creature_record& creature = run.creature;
    const object_record& weapon = run.in_hand(hand);
    // Proficiency 6000 gives (6000 - 4000) / 200 = 10. Anything below the basic level counts as 0
    // rather than as a penalty.
    run.add_to_hit(hand, std::max(0, (creature.proficiency_with(weapon.tval, weapon.sval) - basic_proficiency) / 200));
    if (!run.is_class(Class::monk, Class::forcetrainer, Class::ninja)) return;

    const int attainable =
        s_info[creature.class_index].weapon_max[index_of(weapon.tval) - index_of(Tval::launcher)][weapon.sval];
    const bool ninja = run.is_class(Class::ninja);
    // A ninja needs a weapon that can be trained beyond the basic level and no shield in the other
    // hand. For the other two classes it is enough that some proficiency can be reached.
    const bool unsuited =
        ninja ? attainable <= basic_proficiency || run.in_hand(1 - hand).tval == Tval::shield : attainable == 0;
    if (!unsuited) return;
    run.add_to_hit(hand, -40);
    creature.unsuited_weapon[hand] = true;
    // Works on the blows already counted: 5 become 2, and a single blow is kept.
    if (ninja) creature.blows[hand] = std::max(1, creature.blows[hand] / 2);
}
