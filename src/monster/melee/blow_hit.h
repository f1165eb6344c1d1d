#pragma once

#include <string_view>

#include "model/blow.h"
#include "monster/creature_handle.h"

/// One natural blow that has hit the player. Its effect fills in the outcome.
struct BlowHit {
    creature_record& player;
    CreatureHandle attacker;
    std::string_view attacker_name;
    std::string_view killer;
    int level = 1; ///< Of the attacker's species.
    bool exploded = false;

    int damage = 0;
    int damage_taken = 0;
    bool obvious = false;
    bool thief_flees = false;

    /// Deals the damage.
    void hurt();
    /// The same; true when a side effect can follow, as the player lives and was really reached.
    bool hurt_and_reach();
    void heal_attacker(int amount) const;
};

void apply_blow_effect(BlowHit& hit, BlowEffect effect);

// The effects that go for the player's belongings.
void drain_device_by_blow(BlowHit& hit);
void steal_gold_by_blow(BlowHit& hit);
void steal_item_by_blow(BlowHit& hit);
void eat_food_by_blow(BlowHit& hit);
void eat_light_by_blow(BlowHit& hit);
