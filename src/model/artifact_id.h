#pragma once

/// The rows of `a_info` that the rules know by number, named for their role or their activation.
namespace artifact_id {

// Lights, stones and jewellery
inline constexpr int light_phial = 1;
inline constexpr int mapping_star = 2;
inline constexpr int judgement_jewel = 3; ///< Drains its bearer's hit points.
inline constexpr int protection_amulet = 4;
inline constexpr int dispel_evil_amulet = 5;
inline constexpr int strangling_cord = 8;
inline constexpr int haste_ring = 9;
inline constexpr int fire_ball_ring = 10;
inline constexpr int cold_ball_ring = 11;
inline constexpr int lightning_ball_ring = 12;
inline constexpr int verse_ring = 13; ///< Can be read, and has a random aura.
inline constexpr int aura_ring = 14;
inline constexpr int unique_finder = 15;
inline constexpr int rocket_launcher = 16; ///< Its bearer exclaims at every turn of events.
inline constexpr int secrets_stone = 17;
inline constexpr int pest_sweeper = 18;

// Armour
inline constexpr int healing_armour = 19;
inline constexpr int heavenly_song = 22;
inline constexpr int genocide_armour = 23;
inline constexpr int door_breaking_armour = 25;
inline constexpr int tyrant_crown = 34;
inline constexpr int terror_gear = 39;
inline constexpr int detection_helm = 40;
inline constexpr int warrior_mask = 41; ///< Curses itself unless made for a fighting class.
inline constexpr int healing_crown = 42;
inline constexpr int resistance_cloak = 44;
inline constexpr int sleep_cloak = 45;
inline constexpr int recharging_cloak = 46;
inline constexpr int teleport_cloak = 48;
inline constexpr int restore_experience_cloak = 49;
inline constexpr int missile_gloves = 53;
inline constexpr int fire_gauntlets = 54;
inline constexpr int lightning_gauntlets = 56;
inline constexpr int acid_gauntlets = 57;
inline constexpr int spiked_cestus = 59;
inline constexpr int haste_boots = 60;
inline constexpr int curing_boots = 61;

// Weapons
inline constexpr int fire_dagger = 66;
inline constexpr int cold_dagger = 67;
inline constexpr int lightning_dagger = 68;
inline constexpr int poison_dagger = 69;
inline constexpr int cold_ball_dagger = 70;
inline constexpr int dragon_bane = 74;
inline constexpr int cold_ball_sword = 82;
inline constexpr int fire_ball_sword = 83;
inline constexpr int escape_gear = 84;
inline constexpr int chain_sword = 85; ///< Noisy, and very sharp.
inline constexpr int verse_sword = 92; ///< Very sharp.
inline constexpr int draining_axe = 93;
inline constexpr int lightning_spear = 97;
inline constexpr int stone_to_mud_spear = 98;
inline constexpr int mass_genocide_axe = 102;
inline constexpr int curing_axe = 104;
inline constexpr int banishing_trident = 108;
inline constexpr int recall_scythe = 109;
inline constexpr int dawn_summoner = 110;
inline constexpr int tyrant_hammer = 111;
inline constexpr int confusing_flail = 112;
inline constexpr int fire_morning_star = 115;
inline constexpr int haste_mace = 116;
inline constexpr int identify_quarterstaff = 119;
inline constexpr int insight_staff = 120;
inline constexpr int draining_hammer = 122;
inline constexpr int dragon_bane_bow = 125; ///< Made for `dragon_bane_arrow`.
inline constexpr int fire_brand_crossbow = 126;

// Of every sort
inline constexpr int humming_ward = 127;
inline constexpr int second_escape_gear = 128;
inline constexpr int star_ball_armour = 129;
inline constexpr int element_breath_armour = 130;
inline constexpr int mana_bolt_robe = 131;
inline constexpr int heroic_haste_gear = 133;
inline constexpr int returning_weapon = 136;
inline constexpr int dazzling_shield = 138;
inline constexpr int recharging_card = 141;
inline constexpr int terror_horn = 143;
inline constexpr int samurai_sword = 144; ///< Heavily cursed for every other class.
inline constexpr int monk_gear = 145;     ///< Gives a monk extra blows.
inline constexpr int vampire_mask = 146;
inline constexpr int mana_storm_stone = 147;
inline constexpr int recall_jewel = 149;
inline constexpr int arrow_cutting_sword = 150; ///< Spares females and cannot cut jellies.
inline constexpr int dispel_evil_mirror = 151;
inline constexpr int dragon_bane_arrow = 153;
inline constexpr int fishing_rod = 159;
inline constexpr int fetching_whip = 162;
inline constexpr int light_ball_spear = 163;
inline constexpr int hound_summoner = 164;
inline constexpr int companion_summoner = 166;
inline constexpr int wooden_clappers = 169;
inline constexpr int heroism_gear = 170;
inline constexpr int paired_long_blade = 171; ///< For the first hand, with `paired_short_blade` in the second.
inline constexpr int paired_short_blade = 172;
inline constexpr int wicked_weapon = 173;
inline constexpr int swift_first_blade = 174; ///< For the first hand, with `swift_second_blade` in the second.
inline constexpr int swift_second_blade = 175;
inline constexpr int spider_shy_weapon = 179; ///< Does half damage to spiders.
inline constexpr int first_god_trophy = 181;
inline constexpr int second_god_trophy = 182;
inline constexpr int third_god_trophy = 183;
inline constexpr int cold_bolt_sword = 184;
inline constexpr int cold_gauntlets = 185;
inline constexpr int curing_gear = 186;
inline constexpr int cold_ball_spear = 187;
inline constexpr int animal_charmer = 188;
inline constexpr int treacherous_sword = 190; ///< Attacks friends.
inline constexpr int printed_shirt = 192;     ///< Can be read.
inline constexpr int far_teleport_gear = 198;
inline constexpr int fickle_scythe = 199; ///< Its abilities are rolled at random.
inline constexpr int resistance_armour = 201;
inline constexpr int water_spear = 202;
inline constexpr int wrestler_gear = 204;
inline constexpr int resist_cold_cloak = 205;
inline constexpr int lightning_ball_sword = 207;
inline constexpr int returning_heroism_weapon = 208;
inline constexpr int protection_whip = 209;
inline constexpr int stone_to_mud_pick = 211;
inline constexpr int fire_whip = 212;
inline constexpr int octopus_summoner = 213;
inline constexpr int dispel_evil_iron_ball = 214;
inline constexpr int darkness_amulet = 215; ///< Its light darkens.
inline constexpr int truth_necklace = 217;
inline constexpr int darkness_collar = 218;
inline constexpr int mana_pendant = 219;
inline constexpr int second_fire_brand_crossbow = 222;
inline constexpr int restoration_staff = 225;
inline constexpr int maiden_cloak = 233; ///< Aggravates unless made for a female.

} // namespace artifact_id
