#pragma once

#include <cstdint>

#include "core/flags.h"

// The bit words and small states of a creature's record.

/// What a creature keeps doing from turn to turn.
enum class Action : std::uint8_t {
    none = 0,
    searching = 1,
    resting = 2,
    learning = 3,
    fishing = 4,
    stance = 5,
    form = 6,
    singing = 7,
    fast_walking = 8,
    chanting = 9,
};

/// A temporary change of body.
enum class Shape : std::uint8_t { none = 0, demon = 1, demon_lord = 2, vampire = 3 };
inline constexpr int shape_count = 4;

enum class AttackBit : std::uint32_t {
    glowing_hands = 0x1, ///< The next blow confuses.
    brand_acid = 0x10,
    brand_elec = 0x20,
    brand_fire = 0x40,
    brand_cold = 0x80,
    brand_poison = 0x100,
    drunken = 0x400, ///< Set by a potion together with confusion, and ends with it.
};
FLAG_ENUM(AttackBit);

enum class DefenceBit : std::uint32_t {
    immune_acid = 0x1,
    immune_elec = 0x2,
    immune_fire = 0x4,
    immune_cold = 0x8,
    ward_poison = 0x10, ///< Counts against poison breath as a timed resistance does.

    stance_tortoise = 0x20, ///< 玄武
    stance_tiger = 0x40,    ///< 白虎
    stance_dragon = 0x80,   ///< 青竜
    stance_phoenix = 0x100, ///< 朱雀
    any_stance = 0x1e0,

    form_quick_draw = 0x200,  ///< 居合
    form_wind = 0x400,        ///< 風塵
    form_demon = 0x800,       ///< 降鬼
    form_empty_mind = 0x1000, ///< 無想
    any_form = 0x1e00,

    substitution = 0x2000, ///< Ready to leave a decoy in place of the next blow.
    shadow = 0x4000,       ///< Hiding in shadows.
};
FLAG_ENUM(DefenceBit);

/// The side that a monster has taken, inherited from its summoner. The two are at war.
enum class SummonMark : std::uint8_t { evil = 0x1, good = 0x2 };
FLAG_ENUM(SummonMark);

/// What a creature knows about itself.
enum class Knowledge : std::uint8_t { stat_limits = 0x1, life_rating = 0x2 };
FLAG_ENUM(Knowledge);

enum class PetOption : std::uint16_t {
    open_doors = 0x1,
    pick_up_items = 0x2,
    teleport = 0x4,
    attack_spells = 0x8,
    summon_spells = 0x10,
    area_spells = 0x20, ///< Even those that reach the player.
    free_hands = 0x40,  ///< Riding takes no hand for the reins.
};
FLAG_ENUM(PetOption);

/// Marks that last a turn or so.
enum class MonsterFlag : std::uint8_t {
    in_sight = 0x1,
    all_in_view = 0x2, ///< Picked by an effect on everything in view.
    just_born = 0x10,  ///< Placed during the current pass over the monsters.
    calm = 0x20,       ///< Uses no power until the player has acted.
};
FLAG_ENUM(MonsterFlag);

enum class MonsterFlag2 : std::uint8_t {
    disguised = 0x1,
    never_pet = 0x2,
    spared_by_genocide = 0x4,
    shape_changer = 0x8,
    no_flow = 0x10,
    shown = 0x20,    ///< Shown by detection this turn.
    detected = 0x40, ///< Marked by detection.
};
FLAG_ENUM(MonsterFlag2);

/// How a monster stands to the player, and what it has learnt of the player's defences.
enum class Relation : std::uint32_t {
    knows_resist_acid = 0x1,
    knows_resist_elec = 0x2,
    knows_resist_fire = 0x4,
    knows_resist_cold = 0x8,
    knows_resist_poison = 0x10,
    knows_resist_nether = 0x20,
    knows_resist_light = 0x40,
    knows_resist_dark = 0x80,
    knows_resist_fear = 0x100,
    knows_resist_confusion = 0x200,
    knows_resist_chaos = 0x400,
    knows_resist_disenchantment = 0x800,
    knows_resist_blindness = 0x1000,
    knows_resist_nexus = 0x2000,
    knows_resist_sound = 0x4000,
    knows_resist_shards = 0x8000,
    knows_timed_acid = 0x10000,
    knows_timed_elec = 0x20000,
    knows_timed_fire = 0x40000,
    knows_timed_cold = 0x80000,
    knows_timed_poison = 0x100000,
    clone = 0x400000,
    pet = 0x800000,
    knows_immune_acid = 0x1000000,
    knows_immune_elec = 0x2000000,
    knows_immune_fire = 0x4000000,
    knows_immune_cold = 0x8000000,
    friendly = 0x10000000,
    knows_reflection = 0x20000000,
    knows_free_action = 0x40000000,
    knows_no_mana = 0x80000000,
};
FLAG_ENUM(Relation);

/// Entries of `resist_counts`.
enum class Resist : std::uint8_t {
    acid = 0,
    elec = 1,
    fire = 2,
    cold = 3,
    poison = 4,
    sound = 5,
    light = 6,
    dark = 7,
    chaos = 8,
    disenchantment = 9,
    shards = 10,
    nexus = 11,
    nether = 12,
    time = 13,
    gravity = 15,
    inertia = 16,
    stun = 17,
    nameless = 18, ///< Nothing grants it.
};
inline constexpr int resist_count = 19;

/// Entries of `senses_kinds`, in the order of the objects' ESP flags.
enum class Sense : std::uint8_t {
    animal,
    undead,
    demon,
    orc,
    troll,
    giant,
    dragon,
    human,
    evil,
    good,
    nonliving,
    unique,
};
inline constexpr int sense_count = 12;

enum class Alignment : std::uint8_t { good, evil, order, chaos, balance };
inline constexpr int alignment_count = 5;

/// Entries of `skill_proficiency`.
enum class Proficiency : std::uint8_t { bare_hands = 0, two_weapons = 1, riding = 2 };
