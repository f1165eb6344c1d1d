#pragma once

#include <cstdint>

/// The class of an object. The order matters: packs are sorted by it, highest first.
enum class Tval : std::uint8_t {
    none = 0,
    bone = 1,
    bottle = 2,
    junk = 3,
    whistle = 4,
    spike = 5,
    chest = 7,
    figurine = 8,
    statue = 9,
    corpse = 10,
    capture_ball = 11,
    rocket = 15, ///< No kind has it: the rocket launcher is only activated.
    shot = 16,
    arrow = 17,
    bolt = 18,
    launcher = 19,
    digger = 20,
    hafted = 21,
    polearm = 22,
    sword = 23,
    boots = 30,
    gloves = 31,
    helm = 32,
    crown = 33,
    shield = 34,
    cloak = 35,
    soft_armour = 36,
    hard_armour = 37,
    dragon_armour = 38,
    light = 39,
    amulet = 40,
    tail_ornament = 41,
    instrument = 42,
    ring = 45,
    card = 50,
    wheel = 51,
    staff = 55,
    wand = 65,
    rod = 66,
    parchment = 69,
    scroll = 70,
    potion = 75,
    flask = 77,
    food = 80,
    life_book = 90,
    sorcery_book = 91,
    nature_book = 92,
    chaos_book = 93,
    death_book = 94,
    trump_book = 95,
    arcane_book = 96,
    craft_book = 97,
    daemon_book = 98,
    crusade_book = 99,
    music_book = 105,
    hissatsu_book = 106,
    hex_book = 107,
    gold = 127,
};

constexpr bool is_between(Tval tval, Tval first, Tval last) {
    return tval >= first && tval <= last;
}

constexpr bool is_ammo_tval(Tval tval) {
    return is_between(tval, Tval::shot, Tval::bolt);
}

constexpr bool is_melee_weapon_tval(Tval tval) {
    return is_between(tval, Tval::digger, Tval::sword);
}

/// Launchers and melee weapons.
constexpr bool is_weapon_tval(Tval tval) {
    return is_between(tval, Tval::launcher, Tval::sword);
}

constexpr bool is_weapon_or_ammo_tval(Tval tval) {
    return is_between(tval, Tval::shot, Tval::sword);
}

/// Everything from boots to dragon armour.
constexpr bool is_armour_tval(Tval tval) {
    return is_between(tval, Tval::boots, Tval::dragon_armour);
}

constexpr bool is_body_armour_tval(Tval tval) {
    return is_between(tval, Tval::soft_armour, Tval::dragon_armour);
}

constexpr bool is_weapon_armour_or_ammo_tval(Tval tval) {
    return is_weapon_or_ammo_tval(tval) || is_armour_tval(tval);
}

/// Staffs, wands and rods.
constexpr bool is_device_tval(Tval tval) {
    return tval == Tval::staff || tval == Tval::wand || tval == Tval::rod;
}

constexpr bool is_book_tval(Tval tval) {
    return is_between(tval, Tval::life_book, Tval::hex_book);
}

/// Figurines, statues, corpses and capture balls: their `pval` is a species.
constexpr bool is_species_tval(Tval tval) {
    return is_between(tval, Tval::figurine, Tval::capture_ball);
}
