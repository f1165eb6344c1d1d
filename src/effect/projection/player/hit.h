#pragma once

#include <concepts>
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

    /// The lasting harms a hit can do, each of which the shadow miss prevents.
    enum class Ailment { stun, confusion, blindness, hallucination, paralysis, cut };

    /// Whether the ailment can take hold; every one but a cut also has a resistance that keeps it off.
    bool can_suffer(Ailment ailment) const;

    // Each lengthens its ailment by `turns`, which are rolled only when it can take hold.
    void stun(std::invocable auto turns) const { inflict(Ailment::stun, turns); }
    void confuse(std::invocable auto turns) const { inflict(Ailment::confusion, turns); }
    void blind(std::invocable auto turns) const { inflict(Ailment::blindness, turns); }
    void hallucinate(std::invocable auto turns) const { inflict(Ailment::hallucination, turns); }
    void paralyse(std::invocable auto turns) const { inflict(Ailment::paralysis, turns); }
    void cut(std::invocable auto turns) const { inflict(Ailment::cut, turns); }

    // Side effects that only the shadow miss prevents.
    void slow() const;
    void harm_pack(DestructionTest test, int percent) const;

private:
    void inflict(Ailment ailment, std::invocable auto turns) const {
        if (can_suffer(ailment)) prolong(ailment, turns());
    }
    void prolong(Ailment ailment, int turns) const;
};

struct PlayerRule {
    effect_type effect;

    /// All that a blind player learns of the attack; null for nothing.
    const char* blind_message;
    void (*apply)(PlayerHit& hit);
};

std::span<const PlayerRule> bodily_player_rules();
std::span<const PlayerRule> mental_player_rules();
