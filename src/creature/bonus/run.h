#pragma once

#include "core/table_lookup.h"
#include "creature/hands.h"
#include "model/creature.h"

/// One computation of a creature's bonuses: what its steps hand on to each other besides the record itself.
struct BonusRun {
    explicit BonusRun(creature_record& subject)
        : creature(subject), level(subject.level), free_hands(empty_hands_mask(subject, true)) {}

    creature_record& creature;
    const int level;
    const Flags<FreeHand> free_hands;
    int speed = normal_speed;
    /// Hand 1 when it alone attacks.
    int main_hand = 0;
    PerHand<int> extra_blows{};
    int extra_shots = 0;
    /// The weapon is so heavy that holding it in both hands gains nothing.
    bool strained_grip = false;
    bool cancels_armour = false;
    bool eases_two_weapons = false;
    bool halves_saving_skills = false;

    const object_record& in_hand(int hand) const { return creature.inventory[slot::of_hand(hand)]; }
    bool has_weapon(int hand) const { return is_melee_weapon_in_slot(creature, slot::of_hand(hand)); }
    bool is_empty(int which) const { return !creature.inventory[which].exists(); }
    bool both_hands_empty() const { return is_empty(slot::first_hand) && is_empty(slot::second_hand); }
    bool is_class(auto... classes) const { return is_one_of(creature.class_index, classes...); }
    bool has_defence(Flags<DefenceBit> bits) const { return creature.defence_bits.has(bits); }
    int by_stat(const auto& table, Stat stat) const { return entry_or_last(table, creature.stat_index[stat]); }

    // These change the real value and, unless the player cannot know of the change, the shown one.

    void add_armour(int amount, bool shown = true) {
        creature.armour_bonus += amount;
        if (shown) creature.armour_bonus_shown += amount;
    }
    void add_to_hit(int hand, int amount, bool shown = true) {
        creature.hand_to_hit[hand] += amount;
        if (shown) creature.hand_to_hit_shown[hand] += amount;
    }
    void add_to_dam(int hand, int amount, bool shown = true) {
        creature.hand_to_dam[hand] += amount;
        if (shown) creature.hand_to_dam_shown[hand] += amount;
    }
    void add_to_hand(int hand, int to_hit, int to_dam) {
        add_to_hit(hand, to_hit);
        add_to_dam(hand, to_dam);
    }
    void add_missile_to_hit(int amount, bool shown = true) {
        creature.missile_to_hit += amount;
        if (shown) creature.missile_to_hit_shown += amount;
    }
    /// To both hands and to the general melee values.
    void add_to_melee(int to_hit, int to_dam) {
        for (int hand = 0; hand < fighting_hand_count; ++hand) add_to_hand(hand, to_hit, to_dam);
        creature.melee_to_hit += to_hit;
        creature.melee_to_dam += to_dam;
    }
};
