#pragma once

/// The rows of `e_info` that the rules know by number, named for their effect.
namespace ego_id {

// Armour
inline constexpr int resistance = 8;  ///< May also resist poison.
inline constexpr int dwarven = 10;    ///< Lighter, with more armour class.
inline constexpr int twilight = 12;   ///< Turns into the twilight robe, which cancels armour class.
inline constexpr int endurance = 20;  ///< Gains a high resistance.
inline constexpr int reflection = 21; ///< What polishing makes of a shield.
inline constexpr int gloom = 23;      ///< Its light darkens.
inline constexpr int seeing = 30;
inline constexpr int telepathy = 33;
inline constexpr int two_weapons = 52; ///< Halves the penalties of fighting with two weapons.
inline constexpr int warding = 56;     ///< May gain a high resistance.
inline constexpr int speed = 59;
inline constexpr int short_teleport = 60;

// Weapons
inline constexpr int holy_avenger = 64;
inline constexpr int defender = 65;
inline constexpr int fearless = 68;
inline constexpr int extra_attacks = 69;
inline constexpr int slaying = 70;
inline constexpr int brand_acid = 72;
inline constexpr int brand_lightning = 73;
inline constexpr int brand_fire = 74;
inline constexpr int brand_cold = 75;
inline constexpr int brand_poison = 76;
inline constexpr int chaotic = 77;
inline constexpr int sharpness = 78;
inline constexpr int earthquake = 79;
inline constexpr int slay_animal = 80;
inline constexpr int slay_evil = 81;
inline constexpr int slay_undead = 82;
inline constexpr int slay_demon = 83;
inline constexpr int slay_orc = 84;
inline constexpr int slay_troll = 85;
inline constexpr int slay_giant = 86;
inline constexpr int slay_dragon = 87;
inline constexpr int dragon_killer = 95;
inline constexpr int vampiric = 96;
inline constexpr int unstable = 98; ///< Teleports its wielder.
inline constexpr int steadfast = 99;
inline constexpr int slay_human = 101;
inline constexpr int extra_die = 120;
inline constexpr int flame_ammo = 122;
inline constexpr int ruined_weapon = 126;
inline constexpr int ruined_armour = 127;
inline constexpr int unwieldy = 129; ///< Has a pval, at a price in to-hit and to-damage.

// Lights
inline constexpr int light_shining = 140;
inline constexpr int light_illumination = 141;
inline constexpr int light_fire_aura = 142;
inline constexpr int light_infravision = 143;
inline constexpr int light_long_lasting = 144;
inline constexpr int light_darkness = 145;
inline constexpr int light_true_sight = 146;

// Rings
inline constexpr int ring_heroism = 150;
inline constexpr int ring_magic_missile = 153;
inline constexpr int ring_fire_bolt = 154;
inline constexpr int ring_cold_bolt = 155;
inline constexpr int ring_lightning_bolt = 156;
inline constexpr int ring_acid_bolt = 157;
inline constexpr int ring_mana_bolt = 158;
inline constexpr int ring_fire_ball = 159;
inline constexpr int ring_cold_ball = 160;
inline constexpr int ring_lightning_ball = 161;
inline constexpr int ring_acid_ball = 162;
inline constexpr int ring_mana_ball = 163;
inline constexpr int ring_fire_breath = 164;
inline constexpr int ring_cold_breath = 165;
inline constexpr int ring_haste = 166;
inline constexpr int ring_berserk = 167;
inline constexpr int mighty_throw = 169;
inline constexpr int ring_detect_monsters = 172;
inline constexpr int ring_teleport_other = 174;
inline constexpr int ring_ultimate_resistance = 180;
inline constexpr int resist_time = 185;

// Amulets
inline constexpr int hard_casting = 215;
inline constexpr int amulet_identify = 219;
inline constexpr int amulet_charm = 220;
inline constexpr int amulet_short_teleport = 222;
inline constexpr int amulet_teleport = 223;
inline constexpr int amulet_dimension_door = 224;
inline constexpr int amulet_resist_fire = 227;
inline constexpr int amulet_resist_cold = 229;
inline constexpr int amulet_resist_lightning = 231;
inline constexpr int amulet_resist_acid = 233;
inline constexpr int amulet_detection = 236;
inline constexpr int gullible = 237; ///< Halves the saving skills.

} // namespace ego_id
