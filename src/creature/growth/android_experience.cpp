// An android learns nothing: it is as good as its equipment.

#include <algorithm>

#include "creature/experience.h"
#include "creature/hands.h"
#include "creature/kinds.h"
#include "model/artifact.h"
#include "model/ego.h"
#include "model/object_kind.h"
#include "model/sval.h"
#include "object/predicates.h"
#include "object/value.h"

namespace {

// Places a random artifact at level 10, 25 or 40 by the value of its flags. Weapons need more for
// the same step: a value of 15000 gives armour 25, but a weapon 10.
int random_artifact_level(const object_record& object) {
    const int value = object_flag_value(object.pval, object);
    const bool is_weapon = is_weapon_or_ammo_tval(object.tval);
    if (value < (is_weapon ? 20000 : 15000)) return 10;
    return value < (is_weapon ? 45000 : 35000) ? 25 : 40;
}

// Averages the grade with the artifact's level less 8. Grade 12 and level 30 give (12 + 22) / 2 =
// 17; levels of 13 and below all count as 5.
int blend_with_artifact_level(int grade, int level) {
    return (grade + std::max(5, level - 8)) / 2;
}

/// How advanced an object is, on roughly the scale of levels.
int grade_of(const object_record& object) {
    int grade = std::max(k_info[object.kind].level - 8, 1);
    if (object.is_fixed_artifact()) {
        const Artifact& artifact = a_info[object.name1];
        // The rarity bonus stops at 20. A rarity of 60 reaches that with the divisor 3, but is
        // worth only 6 to an artifact with the strength flag.
        const int rarity_divisor = artifact.flags.has(ObjectFlag::str) ? 10 : 3;
        grade = blend_with_artifact_level(grade, artifact.level) + std::min(20, artifact.rarity / rarity_divisor);
    } else if (object.is_ego()) {
        grade += std::max(3, (e_info[object.name2].level - 5) / 2);
    } else if (object.is_random_artifact()) {
        // The maximum keeps a random artifact from grading below the plain object it is made from.
        grade = std::max(grade, blend_with_artifact_level(grade, random_artifact_level(object)) + 3);
    }
    // Halving rounds down, so a grade of 1 becomes 0 and the object yields no points.
    return is_one_of(object.tval, Tval::dragon_armour, Tval::card) ? grade / 2 : grade;
}

// Flattens high grades in steps that meet at their borders: 15 stays 15, 35 becomes 25, 65 becomes
// 35 and 100 becomes 42.
int compressed(int grade) {
    if (grade > 65) return 35 + (grade - 65) / 5;
    if (grade > 35) return 25 + (grade - 35) / 3;
    if (grade > 15) return 15 + (grade - 15) / 2;
    return grade;
}

bool is_notable(const object_record& object) {
    return has_artifact_name(object) || object.is_ego() || object.tval == Tval::dragon_armour ||
           is_dragon_gear(object) || object.is(Tval::sword, sval::sword::diamond_blade);
}

std::uint32_t worth_of(const creature_record& android, const object_record& object) {
    int value = object_true_value(object);
    if (object.is(Tval::soft_armour, sval::soft_armour::swimsuit) && android.personality != Personality::sexy)
        value /= 32;
    // The lower bound matters for the return type: a negative value would turn into a huge
    // unsigned one.
    return std::clamp(value, 0, 5'000'000);
}

std::uint32_t experience_of(const creature_record& android, object_record object) {
    // The object was passed by value, so the discount and curses are wiped from a copy and the
    // worn item keeps them.
    object.discount = 0;
    object.cursed.clear();

    // Worth beyond the first 100000 counts a quarter.
    const std::uint32_t worth = worth_of(android, object);
    const std::uint32_t base = std::min(worth, 100'000U);
    const std::uint32_t excess = worth - base;
    if (!is_notable(object)) {
        const std::uint32_t grade = grade_of(object);
        return base * grade + excess * grade / 4;
    }
    // Notable objects earn by the square of the grade. A worth of 20000 at grade 10 gives 1000000
    // points here, against 200000 for an ordinary object.
    const std::uint32_t grade = compressed(grade_of(object));
    return base * grade * grade / 2 + excess * grade * grade / 8;
}

std::uint32_t experience_from_slot(const creature_record& android, int which) {
    if (!android.inventory[which].exists()) return 0;
    if (is_one_of(which, slot::first_ring, slot::second_ring, slot::amulet, slot::light)) return 0;

    const std::uint32_t points = experience_of(android, android.inventory[which]);
    const bool wielded =
        is_one_of(which, slot::first_hand, slot::second_hand) && is_melee_weapon_in_slot(android, which);
    if (wielded || which == slot::launcher) return points / 48;
    // Of 96000 points a melee weapon or launcher yields 2000, body armour 9000 and other counted
    // gear 6000. A hand slot that holds no melee weapon falls under the last rate.
    return points / 16 + (which == slot::body ? points / 32 : 0);
}

} // namespace

void android_experience_from_equipment(creature_record& creature) {
    if (creature.is_dead || !is_android(creature)) return;

    std::int64_t total = 0;
    for (int which = slot::first_equipment; which < slot::count; ++which)
        total += experience_from_slot(creature, which);
    // The total replaces the old experience, so removing gear can cost levels. It is summed in 64
    // bits and capped before it is narrowed.
    creature.exp = creature.exp_max = static_cast<std::int32_t>(std::min<std::int64_t>(total, max_experience));
    check_experience_level(creature);
}
