/*
 * Names the numbers that stand for the activations of random artifacts. Objects store the bare
 * number, so changing one gives another meaning to the objects that already hold it. The values
 * run in blocks with gaps between; the random choice draws from 1 to 255 and rolls again when it
 * hits a number without a rarity row. A new activation therefore needs a row in
 * activation_choice.cpp as well before the free draw can yield it.
 */
#pragma once

/// The activations of random artifacts: the values of their `xtra2`.
namespace activation_id {

inline constexpr int sunlight = 1;
inline constexpr int magic_missile = 2;
inline constexpr int stinking_cloud = 3;
inline constexpr int lightning_bolt = 4;
inline constexpr int acid_bolt = 5;
inline constexpr int cold_bolt = 6;
inline constexpr int fire_bolt = 7;
inline constexpr int small_cold_ball = 8;
inline constexpr int small_fire_ball = 9;
inline constexpr int drain_life = 10;
// This number and the next have no rarity row; the random choice reaches them only through the
// cold and electricity themes.
inline constexpr int cold_ball = 11;
inline constexpr int lightning_ball = 12;
inline constexpr int great_drain_life = 13;
inline constexpr int vampiric_drain = 14;
inline constexpr int arrow = 15;
inline constexpr int great_fire_ball = 16;
inline constexpr int great_cold_ball = 17;
inline constexpr int great_lightning_ball = 18;
inline constexpr int whirlwind = 19;
inline constexpr int great_vampiric_drain = 20;
inline constexpr int call_chaos = 21;
inline constexpr int rocket = 22;
inline constexpr int dispel_evil = 23;
inline constexpr int element_breath = 24;
inline constexpr int dispel_good = 25;

// Numbers 26 to 50 are unnamed, so a free draw there is repeated.
inline constexpr int confuse_monster = 51;
inline constexpr int sleep_adjacent = 52;
inline constexpr int earthquake = 53;
inline constexpr int terror = 54;
inline constexpr int teleport_away = 55;
inline constexpr int banish_evil = 56;
inline constexpr int genocide = 57;
inline constexpr int mass_genocide = 58;

inline constexpr int charm_animal = 65;
// Themes reach this both by its own priestly roll and as the partner of vampiric_drain in the
// necromantic list.
inline constexpr int control_undead = 66;
inline constexpr int charm_monster = 67;
inline constexpr int charm_animals = 68;
inline constexpr int charm_monsters = 69;
inline constexpr int summon_animal = 70;
inline constexpr int summon_phantom = 71;
inline constexpr int summon_elemental = 72;
inline constexpr int summon_demon = 73;
inline constexpr int summon_undead = 74;

inline constexpr int cure_light_wounds = 81;
inline constexpr int cure_wounds = 82;
inline constexpr int cure_poison = 83;
inline constexpr int restore_experience = 84;
inline constexpr int restore_all = 85;
inline constexpr int healing = 86;
inline constexpr int great_healing = 87;

inline constexpr int telepathy = 91;
inline constexpr int heroism = 92;
inline constexpr int protection_from_evil = 93;
inline constexpr int resist_elements = 94;
inline constexpr int haste = 95;
inline constexpr int long_haste = 96;
inline constexpr int wraith_form = 97;
inline constexpr int invulnerability = 98;

inline constexpr int light = 111;
inline constexpr int light_and_map = 112;
inline constexpr int detect_all = 113;
inline constexpr int detect_and_identify = 114;
inline constexpr int full_identify = 115;
inline constexpr int identify = 116;
inline constexpr int explosive_rune = 117;
inline constexpr int warding_glyph = 118;
inline constexpr int satisfy_hunger = 119;
inline constexpr int destroy_doors = 120;
inline constexpr int stone_to_mud = 121;
inline constexpr int recharge = 122;
inline constexpr int alchemy = 123;
inline constexpr int dimension_door = 124;
inline constexpr int teleport = 125;
// The highest number named; the free draw still reaches past it, to 255, and repeats such rolls.
inline constexpr int recall = 126;

} // namespace activation_id
