#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/effect_type.h"
#include "model/pos.h"
#include "model/species.h"
#include "model/trait.h"
#include "monster/creature_handle.h"

struct creature_record;

/// Notes that several rules put after a monster's name.
namespace hit_note {
inline constexpr const char* immune = "には完全な耐性がある！";
inline constexpr const char* resists = "には耐性がある。";
inline constexpr const char* resists_firmly = "には耐性がある！";
inline constexpr const char* unaffected = "には効果がなかった。";
inline constexpr const char* no_effect = "には効果がなかった！";
inline constexpr const char* falls_asleep = "は眠り込んでしまった！";
inline constexpr const char* dissolves = "はドロドロに溶けた！";
} // namespace hit_note

/// One effect on one monster. The rule of the effect fills it in, and `project_on_creature` carries it out.
struct MonsterHit {
    MonsterHit(creature_record* source, creature_record& victim, int distance_from_centre, int power);

    CreatureHandle caster;
    CreatureHandle monster;
    Pos pos;
    int distance = 0;
    std::string name;
    bool seen = false;
    bool witnessed = false; ///< The player is told what happens to the monster.
    bool caster_visible = false;
    int caster_level = 0; ///< Twice the caster's level; 0 without a caster.

    int damage = 0;
    std::string_view note;
    std::string death_note;
    int stun = 0;
    int confusion = 0;
    int fear = 0;
    int sleep = 0;
    int teleport_distance = 0;
    int max_hp_loss = 0;
    bool polymorph = false;
    int photo_species = 0;
    bool angers = false;
    bool obvious = false;

    /// Set when the rule has settled everything itself: nothing more is done, and this is the result.
    std::optional<bool> result;

    const Species& species() const { return species_info[monster->species]; }
    int level() const { return species().level; }
    bool has(Trait trait) const;
    bool is_immune() const { return monster->immune_all; }
    bool is_unique() const { return has(Trait::one_of_a_kind); }
    bool is_living() const;

    /// Of the undead race of which only a few exist.
    bool is_of_the_few() const { return species().race1 == Race::horse || species().race2 == Race::horse; }

    /// The monster's level against the power of an effect.
    bool saves_against(int power) const;

    /// Uniques always save.
    bool withstands(int power) const { return is_unique() || saves_against(power); }

    /// For effects whose damage is only their strength: gives it, and deals none.
    int take_power();

    /// No damage, with a note.
    void refuse(std::string_view reason);

    /// The same, and the player learns nothing of the effect.
    void fizzle(std::string_view reason);

    /// Refuses the effect for a monster that is immune to all, and tells whether it did.
    bool refuse_if_immune(std::string_view reason = hit_note::immune);

    /// The effect passes the monster by.
    void skip() { result = false; }

    void slow_down();

    /// The stun of a heavy shock, which grows with the caster's level.
    int roll_stun(int power) const;

    /// Whether a monster that resists teleportation holds its place, which the note then says.
    bool holds_its_place(std::string_view unique_note);

    /// The notes for a monster that light hurts.
    void cringe_from_light();
};

using MonsterRule = void (*)(MonsterHit& hit);

// Each gives the rule of an effect type of its family, and null for any other type.
MonsterRule damage_rule_for(effect_type effect);
MonsterRule status_rule_for(effect_type effect);
MonsterRule control_rule_for(effect_type effect);
MonsterRule mental_rule_for(effect_type effect);
MonsterRule special_rule_for(effect_type effect);
