/*
 * Numbers the essences and declares the access to their names and stocks. An enumerator's number
 * is the index under which its stock is kept, so an existing number must not be reassigned, and
 * the gaps, such as 7 and 25, belong to no essence.
 */
#pragma once

#include <cstdint>
#include <span>

/// What a smith keeps in stock; the number is its place among the class work integers.
enum class Essence : std::uint8_t {
    str = 0,
    int_ = 1,
    wis = 2,
    dex = 3,
    con = 4,
    chr = 5,
    magic_mastery = 6,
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
    slay_good = 24,
    impact = 26,
    brand_pois = 27,
    brand_acid = 28,
    brand_elec = 29,
    brand_fire = 30,
    brand_cold = 31,
    sustain = 32,
    immunity = 40,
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
    slay_human = 66,
    no_magic = 69,
    warning = 72,
    levitation = 76,
    lite = 77,
    see_invis = 78,
    telepathy = 79,
    slow_digest = 80,
    regen = 81,
    teleport = 90,
    attack = 93,
    defence = 94,
};

// One past the highest number, 94 + 1 = 95, for arrays indexed by essence, gaps included.
// `defence` must stay the highest, or this has to name the new one.
inline constexpr int essence_limit = static_cast<int>(Essence::defence) + 1;
// Applies to each essence separately. An extraction fills the stock up to this and drops the rest.
inline constexpr int max_essence_stock = 20000;

struct NamedEssence {
    Essence essence;
    const char* name;
};

/// Every essence, in the order of their numbers.
std::span<const NamedEssence> named_essences();

const char* essence_name(Essence essence);

/// How much of it the player has.
std::int32_t& essence_stock(Essence essence);

void list_stored_essences();
