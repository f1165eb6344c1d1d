/*
 * Models a species' natural attacks as a fixed-size array of small values, each joining a method
 * of delivery, an effect and a dice pair.
 */
#pragma once

#include <array>
#include <cstdint>

/// How a natural attack is delivered.
enum class BlowMethod : std::uint8_t {
    none = 0,
    hit = 1,
    touch = 2,
    punch = 3,
    kick = 4,
    claw = 5,
    bite = 6,
    sting = 7,
    slash = 8,
    butt = 9,
    crush = 10,
    charge = 11,
    crawl = 12,
    drool = 13,
    spit = 14,
    xxx4 = 15,
    beg = 16,
    insult = 17,
    moan = 18,
    show = 19,
    shoot = 20,
    engulf = 21,
    explode = 22,
    gaze = 23,
    wail = 24,
    spore = 25,
};
// One more than the last enumerator, `spore` = 25, so an array of this size can be indexed by
// every method; raise it when adding one.
inline constexpr int blow_method_count = 26;

/// What a natural attack does.
enum class BlowEffect : std::uint8_t {
    none = 0,
    hurt = 1,
    poison = 2,
    un_bonus = 3,
    un_power = 4,
    eat_gold = 5,
    eat_item = 6,
    eat_food = 7,
    eat_lite = 8,
    acid = 9,
    elec = 10,
    fire = 11,
    cold = 12,
    blind = 13,
    confuse = 14,
    terrify = 15,
    paralyze = 16,
    lose_str = 17,
    lose_int = 18,
    lose_wis = 19,
    lose_dex = 20,
    lose_con = 21,
    lose_chr = 22,
    lose_all = 23,
    shatter = 24,
    exp_10 = 25,
    exp_20 = 26,
    exp_40 = 27,
    exp_80 = 28,
    disease = 29,
    time = 30,
    exp_vamp = 31,
    dr_mana = 32,
    superhurt = 33,
};
// Kept by hand like `blow_method_count`: `superhurt` = 33 gives 34.
inline constexpr int blow_effect_count = 34;

/// One natural attack of a species.
struct Blow {
    BlowMethod method = BlowMethod::none;
    BlowEffect effect = BlowEffect::none;
    std::uint8_t dice_num = 0;
    std::uint8_t dice_sides = 0;

    // Compares all four members, so the same method and effect with 1d6 and 2d6 differ.
    friend constexpr bool operator==(Blow, Blow) = default;
};

// Entries of `Blows` left unset hold the default blow, `none` with zero dice.
inline constexpr int max_blows = 4;
using Blows = std::array<Blow, max_blows>;
