#pragma once

#include <cstdint>

#include "core/flags.h"

/// An ability of an object, named by its keyword in the edit files.
enum class ObjectFlag : std::uint8_t {
    str = 0,
    int_ = 1,
    wis = 2,
    dex = 3,
    con = 4,
    chr = 5,
    magic_mastery = 6,
    force_weapon = 7,
    stealth = 8,
    search = 9,
    infra = 10,
    tunnel = 11,
    speed = 12,
    blows = 13,
    chaotic = 14,
    vampiric = 15,
    slay_animal = 16,
    slay_evil = 17,
    slay_undead = 18,
    slay_demon = 19,
    slay_orc = 20,
    slay_troll = 21,
    slay_giant = 22,
    slay_dragon = 23,
    kill_dragon = 24,
    vorpal = 25,
    impact = 26,
    brand_pois = 27,
    brand_acid = 28,
    brand_elec = 29,
    brand_fire = 30,
    brand_cold = 31,
    sust_str = 32,
    sust_int = 33,
    sust_wis = 34,
    sust_dex = 35,
    sust_con = 36,
    sust_chr = 37,
    riding = 38,
    easy_spell = 39,
    im_acid = 40,
    im_elec = 41,
    im_fire = 42,
    im_cold = 43,
    throw_ = 44,
    reflect = 45,
    free_act = 46,
    hold_life = 47,
    res_acid = 48,
    res_elec = 49,
    res_fire = 50,
    res_cold = 51,
    res_pois = 52,
    res_fear = 53,
    res_lite = 54,
    res_dark = 55,
    res_blind = 56,
    res_conf = 57,
    res_sound = 58,
    res_shards = 59,
    res_nether = 60,
    res_nexus = 61,
    res_chaos = 62,
    res_disen = 63,
    sh_fire = 64,
    sh_elec = 65,
    slay_human = 66,
    sh_cold = 67,
    no_tele = 68,
    no_magic = 69,
    dec_mana = 70,
    foul_curse = 71,
    warning = 72,
    hide_type = 73,
    show_mods = 74,
    xxx1 = 75,
    levitation = 76,
    lite = 77,
    see_invis = 78,
    telepathy = 79,
    slow_digest = 80,
    regen = 81,
    xtra_might = 82,
    xtra_shots = 83,
    ignore_acid = 84,
    ignore_elec = 85,
    ignore_fire = 86,
    ignore_cold = 87,
    activate = 88,
    drain_exp = 89,
    teleport = 90,
    aggravate = 91,
    blessed = 92,
    xxx3 = 93,
    xxx4 = 94,
    xxx5 = 95,
    kill_animal = 96,
    kill_evil = 97,
    kill_undead = 98,
    kill_demon = 99,
    kill_orc = 100,
    kill_troll = 101,
    kill_giant = 102,
    kill_human = 103,
    esp_animal = 104,
    esp_undead = 105,
    esp_demon = 106,
    esp_orc = 107,
    esp_troll = 108,
    esp_giant = 109,
    esp_dragon = 110,
    esp_human = 111,
    esp_evil = 112,
    esp_good = 113,
    esp_nonliving = 114,
    esp_unique = 115,
    full_name = 116,
    fixed_flavor = 117,
    slay_good = 118,
    kill_good = 119,
    no_limit_lite = 120,
};
inline constexpr int object_flag_count = 121;

using ObjectFlags = FlagSet<ObjectFlag, 4>;

inline constexpr ObjectFlags stat_flags = {ObjectFlag::str, ObjectFlag::int_, ObjectFlag::wis,
                                           ObjectFlag::dex, ObjectFlag::con,  ObjectFlag::chr};

/// The abilities whose strength is the object's `pval`.
inline constexpr ObjectFlags pval_flags =
    stat_flags | ObjectFlags{ObjectFlag::magic_mastery, ObjectFlag::stealth, ObjectFlag::search, ObjectFlag::infra,
                             ObjectFlag::tunnel,        ObjectFlag::speed,   ObjectFlag::blows};

/// What keeps an object from harm by the four elements. Every artifact has them.
inline constexpr ObjectFlags ignore_element_flags = {ObjectFlag::ignore_acid, ObjectFlag::ignore_elec,
                                                     ObjectFlag::ignore_fire, ObjectFlag::ignore_cold};

/// What happens to a kind, an ego or an artifact when an object is made from it.
enum class GenerationFlag : std::uint32_t {
    insta_art = 0x1, ///< Exists only as its artifact.
    questitem = 0x2, ///< Never made at random.
    xtra_power = 0x4,
    one_sustain = 0x8,
    xtra_res_or_power = 0x10,
    xtra_h_res = 0x20,
    xtra_e_res = 0x40,
    xtra_l_res = 0x80,
    xtra_d_res = 0x100,
    xtra_res = 0x200,
    cursed = 0x400,
    heavy_curse = 0x800,
    divine_curse = 0x1000,
    random_curse0 = 0x2000,
    random_curse1 = 0x4000,
    random_curse2 = 0x8000,
    no_limit_lite = 0x10000, ///< Never set: the keyword is taken as `ObjectFlag::no_limit_lite`.
};
FLAG_ENUM(GenerationFlag);
using GenerationFlags = Flags<GenerationFlag>;

/// The curses on an object or a creature: three degrees of being stuck, then the single effects.
enum Curse : std::uint32_t {
    CURSED = 0x1,
    HEAVY_CURSE = 0x2,
    DIVINE_CURSE = 0x4,
    CURSE_ANCIENT_GRUDGE = 0x10,
    CURSE_ANGERS_MONSTERS = 0x20,
    CURSE_DRAINS_EXPERIENCE = 0x40,
    CURSE_WEAK_REGENERATION = 0x80,
    CURSE_ADDS_LIGHT_CURSES = 0x100,
    CURSE_ADDS_HEAVY_CURSES = 0x200,
    CURSE_CALLS_ANIMALS = 0x400,
    CURSE_CALLS_DEMONS = 0x800,
    CURSE_CALLS_DRAGONS = 0x1000,
    CURSE_FEAR = 0x2000,
    CURSE_RANDOM_TELEPORT = 0x4000,
    CURSE_MISSES_ATTACKS = 0x8000, ///< Only on launchers and melee weapons.
    CURSE_EASY_TO_HIT = 0x10000,   ///< Only on armour.
    CURSE_HARD_CASTING = 0x20000,
    CURSE_FAST_METABOLISM = 0x40000,
    CURSE_DRAINS_HP = 0x80000,
    CURSE_DRAINS_MANA = 0x100000,
};
FLAG_ENUM(Curse);
using Curses = Flags<Curse>;

/// The single effects are this many consecutive bits, starting at `CURSE_ANCIENT_GRUDGE`.
inline constexpr int curse_effect_count = 17;

inline constexpr Curses heavy_curse_effects = Curses(CURSE_ANCIENT_GRUDGE) | CURSE_ANGERS_MONSTERS |
                                              CURSE_DRAINS_EXPERIENCE | CURSE_ADDS_HEAVY_CURSES | CURSE_CALLS_DEMONS |
                                              CURSE_CALLS_DRAGONS | CURSE_RANDOM_TELEPORT;
