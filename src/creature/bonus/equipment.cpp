/*
 * Walks over the worn objects and adds what each gives to the creature and to the BonusRun. For an
 * occupied slot the fit is measured first, because speed, telepathy and armour depend on how well
 * the object suits the body's size. Then come its pval bonuses, abilities, ego and curses, and
 * unless it is a capture ball also its armour and its bonuses to hit and damage. The grip,
 * fighting hands and main hand must already be chosen, since they decide which hand gets a share.
 */
#include <algorithm>
#include <limits>

#include "core/string_pool.h"
#include "core/text.h"
#include "creature/bonus/abilities.h"
#include "creature/bonus/steps.h"
#include "creature/bonuses.h"
#include "model/artifact_id.h"
#include "model/ego_id.h"
#include "object/knowledge.h"
#include "object/object_flags.h"

namespace {

constexpr int perfect_fit = 100;

/// The low bits tell how firmly an object sticks, which is nothing to its wearer's body.
constexpr Curses sticking_curses = Curses::from_word(CURSE_ANCIENT_GRUDGE - 1);

// Holds a reference to the object, so it must not outlive the inventory entry; add_equipment makes
// one for a single step of its loop.
struct Worn {
    const object_record& object;
    int slot;
    int fit;
    ObjectFlags flags;

    int pval_if(ObjectFlag flag) const { return flags.has(flag) ? object.pval : 0; }
    bool is_inscribed_with(char mark) const { return contains_char(get_shared_string(object.inscription), mark); }
};

/// Unlike a cloak, these must be neither tight nor loose.
bool is_close_fitting(int which) {
    return is_one_of(which, slot::body, slot::first_head, slot::first_arms, slot::legs);
}

void add_pval_bonuses(creature_record& creature, const Worn& worn) {
    for (const Stat stat : all_stats) creature.stat_bonus[stat] += worn.pval_if(flag_of_stat(stat));
    creature.skill_device += 8 * worn.pval_if(ObjectFlag::magic_mastery);
    creature.skill_stealth += worn.pval_if(ObjectFlag::stealth);
    creature.skill_perception += 5 * worn.pval_if(ObjectFlag::search);
    creature.skill_searching += 5 * worn.pval_if(ObjectFlag::search);
    creature.infravision += worn.pval_if(ObjectFlag::infra);
    creature.skill_digging += 20 * worn.pval_if(ObjectFlag::tunnel);
}

int speed_from(const Worn& worn) {
    const int bonus = worn.pval_if(ObjectFlag::speed);
    const int fit = worn.fit;
    // A long cloak hampers: a fit of 150 turns a speed of 2 into 2 - 5 = -3.
    if (worn.slot == slot::cloak) return bonus - (fit >= 180 ? 10 : fit >= 140 ? 5 : fit >= 120 ? 2 : 0);
    if (!is_close_fitting(worn.slot)) return bonus;
    // A tight or very loose fit replaces the bonus with -3. From 91 to 119 it counts in full, and
    // at exactly 120 it is lost.
    if (fit <= 90 || fit > 120) return -3;
    return fit < 120 ? bonus : 0;
}

void add_extra_attacks(BonusRun& run, const Worn& worn) {
    const bool separate_hands = !run.creature.two_handed_grip;
    const int blows = worn.pval_if(ObjectFlag::blows);
    // Without a two-handed grip, a ring or held object serves its own hand alone; objects in other
    // slots, and everything under such a grip, count for both.
    if (!(separate_hands && is_one_of(worn.slot, slot::second_hand, slot::second_ring))) run.extra_blows[0] += blows;
    if (!(separate_hands && is_one_of(worn.slot, slot::first_hand, slot::first_ring))) run.extra_blows[1] += blows;
    if (worn.flags.has(ObjectFlag::impact)) run.creature.impact_blows[worn.slot == slot::first_hand ? 0 : 1] = true;
    if (worn.flags.has(ObjectFlag::xtra_shots)) ++run.extra_shots;
}

void add_abilities(creature_record& creature, const Worn& worn) {
    ObjectFlags flags = worn.flags;
    // Telepathy asks for a closer fit than speed does: 96 to 109.
    if (is_close_fitting(worn.slot) && (worn.fit < 96 || worn.fit > 109)) {
        flags.clear(ObjectFlag::telepathy);
        // Works only while the esp flags form one unbroken range in ObjectFlag.
        for (int flag = index_of(ObjectFlag::esp_animal); flag <= index_of(ObjectFlag::esp_unique); ++flag) {
            flags.clear(static_cast<ObjectFlag>(flag));
        }
    }
    grant_abilities(creature, flags);
    creature.warning |= flags.has(ObjectFlag::warning) && !worn.is_inscribed_with('$');
}

void add_ego(BonusRun& run, int ego) {
    switch (ego) {
    // Only noted here; compute_creature_bonuses cancels the armour once the sums are complete.
    case ego_id::twilight: run.cancels_armour = true; break;
    case ego_id::two_weapons: run.eases_two_weapons = true; break;
    case ego_id::gullible: run.halves_saving_skills = true; break;
    case ego_id::mighty_throw: run.creature.mighty_throw = true; break;
    case ego_id::hard_casting: run.creature.high_fail_spells = true; break;
    case ego_id::resist_time: ++run.creature.resist_counts[Resist::time]; break;
    default: break;
    }
}

void add_curse_marks(creature_record& creature, const Worn& worn) {
    const object_record& object = worn.object;
    creature.curse_bits |= object.cursed.without(sticking_curses);
    if (object.name1 == artifact_id::chain_sword) creature.curse_bits |= noisy_equipment_mark;
    // A cursed object teleports its wearer at random. Otherwise the mark for willing teleport is
    // set, unless a full stop in the inscription turns it off.
    if (worn.flags.has(ObjectFlag::teleport)) {
        if (object.is_cursed()) {
            creature.curse_bits |= CURSE_RANDOM_TELEPORT;
        } else if (!worn.is_inscribed_with('.')) {
            creature.curse_bits |= willing_teleport_mark;
        }
    }
    if (object.cursed.has(CURSE_HARD_CASTING)) creature.casting_penalty += object.cursed.has(HEAVY_CURSE) ? 10 : 3;
}

/// Loose armour and a short cloak protect less.
int armour_divisor(const Worn& worn) {
    const int fit = worn.fit;
    // An object of 20 armour at a fit of 115 gives 20 / 2 = 10.
    if (is_close_fitting(worn.slot)) return fit >= 130 ? 8 : fit >= 120 ? 4 : fit >= 110 ? 2 : 1;
    if (worn.slot == slot::cloak) return fit <= 40 ? 8 : fit <= 60 ? 4 : fit <= 80 ? 2 : 1;
    return 1;
}

void add_protection(BonusRun& run, const Worn& worn) {
    const int divisor = armour_divisor(worn);
    run.creature.armour_class += worn.object.ac / divisor;
    run.creature.armour_class_shown += worn.object.ac / divisor;
    // A bonus that is not yet known still works, but stays out of the shown value.
    run.add_armour(worn.object.toac / divisor, is_object_known(worn.object));
}

void add_curse_penalties(BonusRun& run, const Worn& worn) {
    const Curses curses = worn.object.cursed;
    const bool heavy = curses.has(HEAVY_CURSE);
    const bool shown = worn.object.is_fully_known();
    if (curses.has(CURSE_MISSES_ATTACKS)) {
        const int to_hit = heavy ? -15 : -5;
        if (is_one_of(worn.slot, slot::first_hand, slot::second_hand)) {
            // The difference of slots is the hand's index, 0 or 1, which needs the two hand slots
            // to be adjacent.
            run.add_to_hit(worn.slot - slot::first_hand, to_hit, shown);
        } else {
            run.add_missile_to_hit(to_hit, shown);
        }
    }
    if (curses.has(CURSE_EASY_TO_HIT)) run.add_armour(heavy ? -30 : -10, shown);
}

/// The part of a worn object's bonus to hit or to damage that falls to a hand.
int share_of_hand(const BonusRun& run, const Worn& worn, int hand, int bonus) {
    const creature_record& creature = run.creature;
    if (is_one_of(worn.slot, slot::first_ring, slot::second_ring) && !creature.two_handed_grip) {
        return hand == worn.slot - slot::first_ring ? bonus : 0;
    }
    if (creature.hand_fights[0] && creature.hand_fights[1]) {
        // With two fighting hands a bonus of 5 splits into 3 and 2, while a penalty falls on both
        // in full.
        return bonus <= 0 ? bonus : hand == 0 ? (bonus + 1) / 2 : bonus / 2;
    }
    return hand == run.main_hand ? bonus : 0;
}

void add_slaying_bonuses(BonusRun& run, const Worn& worn) {
    // The bonuses of a weapon or launcher count only for attacks made with it.
    if (worn.slot == slot::launcher) return;
    // Held objects that are not melee weapons, such as a shield, go on and do count.
    if (is_one_of(worn.slot, slot::first_hand, slot::second_hand) && is_melee_weapon_tval(worn.object.tval)) return;

    // A ninja gets half of a bonus, rounded up, so 5 becomes 3; penalties stay whole.
    const auto usable = [&](int bonus) { return run.is_class(Class::ninja) && bonus > 0 ? (bonus + 1) / 2 : bonus; };
    const int to_hit = usable(worn.object.tohit);
    const int to_dam = usable(worn.object.todam);
    const bool shown = is_object_known(worn.object);
    run.add_missile_to_hit(to_hit, shown);
    run.creature.melee_to_hit += to_hit;
    run.creature.melee_to_dam += to_dam;
    for (int hand = 0; hand < fighting_hand_count; ++hand) {
        run.add_to_hit(hand, share_of_hand(run, worn, hand, to_hit), shown);
        run.add_to_dam(hand, share_of_hand(run, worn, hand, to_dam), shown);
    }
}

void add_worn_object(BonusRun& run, const Worn& worn) {
    add_pval_bonuses(run.creature, worn);
    run.speed += speed_from(worn);
    add_extra_attacks(run, worn);
    add_abilities(run.creature, worn);
    add_ego(run, worn.object.name2);
    add_curse_marks(run.creature, worn);
    if (worn.object.tval == Tval::capture_ball) return;

    add_protection(run, worn);
    add_curse_penalties(run, worn);
    add_slaying_bonuses(run, worn);
}

} // namespace

bool is_sized_slot(int which) {
    return is_close_fitting(which) || which == slot::cloak;
}

int measure_slot_fit(creature_record& creature, int which, const object_record& object) {
    if (object.size == 0) {
        creature.slot_fit_percent[which] = perfect_fit;
        return perfect_fit;
    }
    // Guards the division; the stored fit is left as it was.
    if (creature.body_size == 0) return perfect_fit;
    const int fit = (object.size + object.size_extra) * perfect_fit / creature.body_size;
    // The stored value is capped to fit its type, but the caller gets the uncapped one. Size 60 on
    // a body of 50 gives 120.
    creature.slot_fit_percent[which] =
        static_cast<std::int16_t>(std::min<int>(fit, std::numeric_limits<std::int16_t>::max()));
    return fit;
}

void update_slot_fit(creature_record& creature, int which) {
    if (is_sized_slot(which)) measure_slot_fit(creature, which, creature.inventory[which]);
}

void add_equipment(BonusRun& run) {
    creature_record& creature = run.creature;
    for (int which = slot::first_equipment; which < slot::count; ++which) {
        const object_record& object = creature.inventory[which];
        if (!object.exists()) continue;
        // Refreshes the percentage that the next line reads. Slots that are not sized keep their
        // old figure, which the functions above ignore.
        update_slot_fit(creature, which);
        add_worn_object(run, {object, which, creature.slot_fit_percent[which], object_flag_words(object)});
    }
    // Decided after the loop because either mark may come from a different object; random teleport
    // outweighs the willing kind.
    if (creature.curse_bits.has(CURSE_RANDOM_TELEPORT)) creature.curse_bits.clear(willing_teleport_mark);
}
