#pragma once

#include <span>
#include <string>

#include "effect/item/item_harm.h"
#include "model/effect_type.h"
#include "model/monster_power.h"
#include "monster/creature_handle.h"

struct creature_record;

/// One effect on the player.
struct PlayerHit {
    PlayerHit(creature_record* source, int amount, MonsterPower used_power);

    creature_record& player = player_creature;
    CreatureHandle caster;
    std::string killer;
    int caster_level = 1;
    MonsterPower power = MonsterPower::none;
    int damage = 0;
    int damage_taken = 0;

    /// The blow falls on an illusory double, so it has no side effects.
    bool shadow_miss = false;

    /// Deals the damage.
    void hurt(DamageKind kind = DamageKind::attack);

    /// Leaves `shares` parts in 8 to 11 of the damage.
    void resist(int shares);

    /// Offers the power to a player who is learning, where no damage does so.
    void teach_power() const;

    // Side effects, each of which the matching resistance and the shadow miss prevent.
    void stun(int turns) const;
    void confuse(int turns) const;
    void blind(int turns) const;
    void hallucinate(int turns) const;
    void paralyse(int turns) const;

    // Side effects that only the shadow miss prevents.
    void cut(int turns) const;
    void slow() const;
    void harm_pack(DestructionTest test, int percent) const;
};

struct PlayerRule {
    effect_type effect;

    /// All that a blind player learns of the attack; null for nothing.
    const char* blind_message;
    void (*apply)(PlayerHit& hit);
};

std::span<const PlayerRule> bodily_player_rules();
std::span<const PlayerRule> mental_player_rules();
