/*
 * Decides whether a blow or shot hits and how far a critical raises its damage. Both critical
 * rolls compare a die with a power built from level, bonuses and weight, then share one routine
 * that picks the grade from a table.
 */
#include "game/melee/hit_roll.h"

#include <algorithm>
#include <limits>
#include <span>

#include "core/random.h"
#include "creature/sighting.h"
#include "model/creature.h"

namespace {

struct CriticalGrade {
    int force_below;
    const char* message;
    int halves; ///< The damage is multiplied by this many halves.
    int bonus = 0;
};

constexpr int any_force = std::numeric_limits<int>::max();

constexpr CriticalGrade shot_criticals[] = {
    {900, "手ごたえがあった！", 3},
    {1350, "かなりの手ごたえがあった！", 4},
    {any_force, "会心の一撃だ！", 6},
};

constexpr CriticalGrade melee_criticals[] = {
    {400, "手ごたえがあった！", 4, 5},
    {700, "かなりの手ごたえがあった！", 4, 10},
    {900, "会心の一撃だ！", 6, 15},
    {1300, "最高の会心の一撃だ！", 6, 20},
    {any_force, "比類なき最高の会心の一撃だ！", 7, 25},
};

// Takes the first row whose limit lies above the force, so rows must ascend and end with
// any_force, or the search would run off the table. A melee force of 500 turns 20 damage into 20 *
// 4 / 2 + 10 = 50.
int land_critical(std::span<const CriticalGrade> grades, int force, const creature_record& attacker, int damage) {
    const CriticalGrade& grade =
        *std::ranges::find_if(grades, [&](const CriticalGrade& row) { return force < row.force_below; });
    show_if_sighted(attacker, grade.message);
    return damage * grade.halves / 2 + grade.bonus;
}

} // namespace

bool hit_roll_test(int chance, int armour, const creature_record& attacker, bool target_visible) {
    // Five rolls in 100 hit and five miss whatever the skill or armour.
    if (const int luck = random_below(100); luck < 10) return luck < 5;
    if (attacker.personality == Personality::lazy && one_in(20)) return false;
    if (chance <= 0) return false;
    // Chance 100 against armour 40 must reach 30, which is 70%. Unseen, the draw is from 50 and
    // the odds fall to 40%.
    return random_below(target_visible ? chance : (chance + 1) / 2) >= armour * 3 / 4;
}

int roll_shot_critical(const creature_record& attacker, int weight, int plus, int damage) {
    int power = 2 * attacker.level + 4 * (attacker.missile_to_hit + plus);
    power += power * attacker.concentration / 5;
    if (attacker.class_index == Class::sniper && attacker.ammo_kind == Tval::bolt) power *= 2;

    if (roll_die(5000) > power) return damage;
    return land_critical(shot_criticals, roll_die(500) * weight, attacker, damage);
}

int roll_melee_critical(const creature_record& attacker, int weight, int plus, int skill_bonus, int damage,
                        MeleeTechnique technique) {
    const bool certain = is_one_of(technique, MeleeTechnique::reckless_critical, MeleeTechnique::triple_strike);
    const int power = weight + (attacker.level + skill_bonus) * 3 + plus * 5;
    if (roll_die(attacker.class_index == Class::ninja ? 4444 : 5000) > power && !certain) return damage;

    // A certain critical also rolls two dice for its force, so it tends towards the higher grades.
    return land_critical(melee_criticals, weight + roll_dice(certain ? 2 : 1, 650), attacker, damage);
}
