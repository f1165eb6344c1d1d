/*
 * Raises skill values as creatures fight. Bare hands and weapons share practise, which checks
 * opponent and limit, asks lesson for the gain and stores it through learn. Fighting with two
 * weapons and riding have their own tests but store through learn as well. Skills are passed by
 * reference, so the gain lands in the creature's record.
 */
#include "game/melee/training.h"

#include <algorithm>

#include "core/random.h"
#include "game/melee/combatants.h"
#include "model/class_skills.h"
#include "monster/monster_list.h"

namespace {

constexpr int beginner_proficiency = 4000;
constexpr int skilled_proficiency = 6000;
constexpr int expert_proficiency = 7000;
constexpr int master_proficiency = 8000;

/// What one use teaches on the way to each rank.
struct LearningCurve {
    int to_beginner;
    int to_skilled;
    int to_expert;
    int to_master;
    int master_odds; ///< The last gain comes once in this many uses.
};

constexpr LearningCurve bare_hands_curve = {40, 5, 1, 1, 3};
constexpr LearningCurve melee_weapon_curve = {80, 10, 1, 1, 2};
constexpr LearningCurve launcher_curve = {80, 25, 10, 2, 1};
constexpr LearningCurve two_weapons_curve = {80, 4, 1, 1, 3};

// The rank already reached picks the gain. Where a higher rank is not yet allowed the result is 0:
// at 6500 without may_be_expert the call falls to the last line, which also needs may_be_master.
int lesson(const LearningCurve& curve, int proficiency, bool may_be_expert, bool may_be_master) {
    if (proficiency < beginner_proficiency) return curve.to_beginner;
    if (proficiency < skilled_proficiency) return curve.to_skilled;
    if (proficiency < expert_proficiency && may_be_expert) return curve.to_expert;
    return may_be_master && one_in(curve.master_odds) ? curve.to_master : 0;
}

void learn(creature_record& learner, std::int16_t& proficiency, int gain) {
    proficiency += gain;
    // Asks for the bonuses to be worked out anew, even when the gain was 0.
    learner.update_word |= Update::bonuses;
}

void practise(creature_record& attacker, const creature_record& target, std::int16_t& proficiency, int limit,
              const LearningCurve& curve) {
    // The opponent teaches only if its challenge level plus 10 is above the attacker's level: at
    // level 30 it must be 21 or more.
    if (challenge_level(target) + 10 <= attacker.level || proficiency >= limit) return;
    learn(attacker, proficiency, lesson(curve, proficiency, attacker.level >= 20, attacker.level >= 35));
}

const ClassSkills& class_skills(const creature_record& creature) {
    return s_info[class_row(creature.class_index)];
}

int skill_limit(const creature_record& creature, Proficiency which) {
    return class_skills(creature).skill_max[index_of(which)];
}

// The rider must have a mount, as its index goes straight into the monster list.
int mount_level(const creature_record& rider) {
    return challenge_level(monster_list[rider.mount_index]);
}

} // namespace

void train_bare_hands(creature_record& attacker, const creature_record& target) {
    practise(attacker, target, attacker.skill_proficiency[Proficiency::bare_hands],
             skill_limit(attacker, Proficiency::bare_hands), bare_hands_curve);
}

void train_weapon(creature_record& attacker, const object_record& weapon, const creature_record& target) {
    // The table's rows begin at the launcher kind, so a weapon kind ordered before it would give a
    // negative index.
    const int limit = class_skills(attacker).weapon_max[index_of(weapon.tval) - index_of(Tval::launcher)][weapon.sval];
    practise(attacker, target, attacker.proficiency_with(weapon.tval, weapon.sval), limit,
             weapon.tval == Tval::launcher ? launcher_curve : melee_weapon_curve);
}

void train_two_weapons(creature_record& attacker, const creature_record& target) {
    std::int16_t& skill = attacker.skill_proficiency[Proficiency::two_weapons];
    // The better the skill, the harder the target must be: at 5000 the quotient is 20, so only
    // challenge level 21 or more teaches.
    if (skill >= skill_limit(attacker, Proficiency::two_weapons) || (skill - 1000) / 200 >= challenge_level(target))
        return;
    // Unlike practise, the attacker's level plays no part, and gains end at 8000 even under a
    // higher limit.
    learn(attacker, skill, lesson(two_weapons_curve, skill, true, skill < master_proficiency));
}

void train_mounted_melee(creature_record& rider, const creature_record& target) {
    std::int16_t& skill = rider.skill_proficiency[Proficiency::riding];
    const int limit = skill_limit(rider, Proficiency::riding);
    if (skill >= limit) return;

    // At a skill of 4000 this is 20 - 5 = 15, so a target of challenge level 16 or more gives one
    // point.
    int gain = skill / 200 - 5 < challenge_level(target) ? 1 : 0;
    // A mount beyond the rider's skill teaches more. With skill 2000 and a level 40 mount the lead
    // is 20, which adds 1 + 5 = 6.
    if (const int lead = mount_level(rider) - skill / 100; lead > 0) gain += 1 + std::max(lead - 15, 0);
    // The gain is cut to what is left below the limit.
    learn(rider, skill, std::min(gain, limit - skill));
}

void train_mounted_shooting(creature_record& rider) {
    std::int16_t& skill = rider.skill_proficiency[Proficiency::riding];
    // A skill of 3000 needs a mount of level 11 or more, and then half of the shots give a point.
    if (skill < skill_limit(rider, Proficiency::riding) && (skill - 1000) / 200 < mount_level(rider) && one_in(2))
        learn(rider, skill, 1);
}
