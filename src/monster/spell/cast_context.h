#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/monster_power.h"
#include "model/pos.h"
#include "model/trait.h"

struct creature_record;

// What the effects of monster powers share.

/// One casting, as the caster and the player stand.
struct CastContext {
    creature_record& caster;
    creature_record& player;
    Trait trait;
    Pos aim;
    int species = 0;     ///< Taken before the effect, which may remove the caster.
    std::string name;    ///< The caster's name for messages.
    int rlev = 1;        ///< The caster's level, at least 1.
    bool direct = false; ///< Aimed at the player's own grid.
    bool blind = false;  ///< The player cannot see.
    bool seen = false;   ///< The player sees the caster.
    bool learnable = false;
    bool may_light = false; ///< Lights the room in place of darkening it.
    int damage = 0;         ///< What the effect rolled, for the imitation memory.

    bool powerful() const;
    MonsterPower power() const;
    /// The power to pass to the projection engine: none unless the casting can be learnt.
    MonsterPower learnable_power() const;
    /// The first text while the player is blind, the second otherwise.
    void tell(const char* blind_text, const char* seen_text) const;
    /// The first text when the caster is not seen, the second when it is.
    void tell_by_sight(const char* unseen_text, const char* seen_text) const;
    /// The player's learning of the power, for those that teach it outside the projection engine.
    void offer_learning() const;
};

/// Runs the effect of a power. False when the power could not be used, and the monster does something else.
bool cast_monster_power(CastContext& cast);

/// What a family of powers knows of one of its powers.
struct PowerEffect {
    bool direct_only = false; ///< Used only when aimed at the player's own grid.
    std::function<bool(CastContext&)> cast;
};

// The families of powers, each a table of its own. They give none for a trait that they do not hold.
std::optional<PowerEffect> find_projected_power(Trait trait);
std::optional<PowerEffect> find_status_power(Trait trait);
std::optional<PowerEffect> find_self_power(Trait trait);
std::optional<PowerEffect> find_summoning_power(Trait trait);
std::optional<PowerEffect> find_special_power(Trait trait);
