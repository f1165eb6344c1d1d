/*
 * Gives names to the object subtypes that the rules test for. A number has a meaning only together
 * with its object class: 4 is a thigh bone among bones, a dagger among swords and teleportation
 * among staffs. Code that compares one therefore has to know the class first, and the nested
 * namespaces keep apart words such as `speed`, which recur with other values. Apart from `any`,
 * the highest value here is 66, so 255 meets no named subtype, and a new one must not take it. The
 * values are written out one by one, so inserting a name does not shift its neighbours.
 */
#pragma once

/// The subtypes that the rules know by number, in one namespace for each object class.
namespace sval {

/// Asks `find_object_kind` for a random kind of the class.
inline constexpr int any = 255;

namespace bone {
// Zero is a real subtype here, as in many of the classes below, so an sval of 0 cannot serve as a
// mark for an absent or unknown kind.
inline constexpr int shard = 0;
inline constexpr int skull = 1;
inline constexpr int rib_cage = 2;
inline constexpr int spine = 3;
inline constexpr int thigh_bone = 4;
inline constexpr int horn = 5;
} // namespace bone

namespace spike {
inline constexpr int iron = 0;
} // namespace spike

namespace chest {
inline constexpr int small_wooden = 1;
inline constexpr int small_iron = 2;
inline constexpr int small_steel = 3;
// The boundary itself is no named chest: 3 is the last small one and 5 the first large one with a
// name. The test for a small chest is `sval < first_large`, which 3 passes and 4 does not.
inline constexpr int first_large = 4; ///< Smaller svals are small chests.
inline constexpr int large_wooden = 5;
inline constexpr int large_iron = 6;
inline constexpr int large_steel = 7;
// Lies above `first_large`, so a size test alone counts the can as a large chest; a rule that
// treats it differently has to compare for it separately.
inline constexpr int sealed_can = 50;
} // namespace chest

namespace figurine {
inline constexpr int magical = 0;
} // namespace figurine

namespace statue {
// The decoy shares this number, so the sval alone does not tell a decoy from any other wooden
// statue.
inline constexpr int wooden = 0; ///< Also left behind as a decoy.
inline constexpr int clay = 1;
inline constexpr int stone = 2;
inline constexpr int iron = 3;
inline constexpr int copper = 4;
inline constexpr int silver = 5;
inline constexpr int golden = 6;
inline constexpr int ivory = 7;
inline constexpr int jade = 8;
inline constexpr int ornate = 9;
inline constexpr int pillow = 10; ///< Goes on a bed.
inline constexpr int painting = 11;
inline constexpr int indecent_figure = 12;
inline constexpr int gaudy_figure = 13;
inline constexpr int gaudy_poster = 14;
// Stands apart from the unbroken run of 0 to 14, so a loop or random pick over that run leaves
// photographs out.
inline constexpr int photograph = 50;
} // namespace statue

namespace corpse {
inline constexpr int skeleton = 0;
inline constexpr int corpse = 1;
} // namespace corpse

namespace capture_ball {
inline constexpr int plain = 0;
} // namespace capture_ball

/// Shots, arrows and bolts.
namespace ammo {
// One set serves three object classes: 2 can be a heavy shot, arrow or bolt, and only the class
// tells which.
inline constexpr int light = 0;
inline constexpr int normal = 1;
inline constexpr int heavy = 2;
} // namespace ammo

namespace launcher {
inline constexpr int sling = 2;
inline constexpr int short_bow = 12;
inline constexpr int long_bow = 13;
inline constexpr int light_crossbow = 23;
inline constexpr int heavy_crossbow = 24;
inline constexpr int rocket_launcher = 50; ///< Activated, never fired.
// The bows do not form one range: 12 and 13 are followed by the crossbows at 23 and 24, and this
// one is 63. A test from `short_bow` to `long_bow` misses it.
inline constexpr int swift_bow = 63;
} // namespace launcher

namespace digger {
inline constexpr int shovel = 1;
inline constexpr int pick = 4;
} // namespace digger

namespace hafted {
inline constexpr int whip = 2;
// The staves used as weapons are scattered over the class, at 3, 14, 21 and 63, so no range picks
// them out and a rule has to name each one it means. Magic staffs are a different class, with
// their numbers in `staff`.
inline constexpr int quarterstaff = 3;
inline constexpr int nunchaku = 4;
inline constexpr int mace = 5;
inline constexpr int ball_and_chain = 6;
inline constexpr int war_hammer = 8;
inline constexpr int morning_star = 12;
inline constexpr int flail = 13;
inline constexpr int long_staff = 14;
inline constexpr int heavy_mace = 15;
inline constexpr int iron_club = 16;
inline constexpr int ruinous_mace = 20;
inline constexpr int wizard_staff = 21;
inline constexpr int giant_club = 22;
inline constexpr int great_hammer = 50; ///< Base of the tyrant's hammer.
inline constexpr int sage_staff = 63;
} // namespace hafted

namespace polearm {
inline constexpr int hatchet = 1;
inline constexpr int spear = 2;
inline constexpr int awl_pike = 4;
inline constexpr int trident = 5;
inline constexpr int broad_spear = 7;
inline constexpr int pike = 8;
inline constexpr int naginata = 9;
inline constexpr int beaked_axe = 10;
inline constexpr int broad_axe = 11;
inline constexpr int lance = 20;
inline constexpr int battle_axe = 22;
inline constexpr int heavy_lance = 29;
inline constexpr int reaping_scythe = 30;
inline constexpr int fishing_rod = 40;
inline constexpr int death_scythe = 50;
} // namespace polearm

namespace sword {
// The two broken blades come before all the other named swords, so `sval <= broken_sword`
// separates them: 2 passes and a dagger, 4, does not.
inline constexpr int broken_dagger = 1;
inline constexpr int broken_sword = 2;
inline constexpr int dagger = 4;
inline constexpr int parrying_dagger = 5;
inline constexpr int tanto = 6;
inline constexpr int rapier = 7;
inline constexpr int small_sword = 8;
inline constexpr int dirk = 9;
inline constexpr int short_sword = 10;
inline constexpr int sabre = 11;
inline constexpr int cutlass = 12;
inline constexpr int wakizashi = 13;
inline constexpr int sickle_sword = 14;
inline constexpr int curved_sword = 15;
inline constexpr int broad_sword = 16;
inline constexpr int long_sword = 17;
inline constexpr int scimitar = 18;
inline constexpr int ninja_sword = 19;
inline constexpr int katana = 20;
inline constexpr int bastard_sword = 21;
inline constexpr int great_scimitar = 22;
inline constexpr int claymore = 23;
inline constexpr int war_sword = 24;
inline constexpr int two_handed_sword = 25;
inline constexpr int flamberge = 26;
inline constexpr int nodachi = 27;
inline constexpr int headsman_sword = 28;
inline constexpr int giant_sword = 29;
inline constexpr int chaos_blade = 30;
inline constexpr int diamond_blade = 31; ///< Takes no ego bonus and no brand.
inline constexpr int poison_needle = 32;
inline constexpr int falcon_sword = 33; ///< Gives extra blows.
} // namespace sword

namespace boots {
inline constexpr int soft_leather = 2;
inline constexpr int hard_leather = 3;
// The name `dragon` recurs in boots, gloves, helms and shields, with the values 4, 3, 7 and 6.
// Using the constant of the wrong class still compiles, since all are plain integers, but matches
// something else: 3 means dragon gloves, yet hard leather boots.
inline constexpr int dragon = 4;
} // namespace boots

namespace gloves {
inline constexpr int leather = 1;
inline constexpr int gauntlets = 2;
inline constexpr int dragon = 3;
} // namespace gloves

namespace helm {
inline constexpr int leather_cap = 2;
inline constexpr int metal_cap = 3;
inline constexpr int iron = 5;
inline constexpr int dragon = 7;
} // namespace helm

namespace crown {
inline constexpr int massive = 50;
} // namespace crown

namespace shield {
inline constexpr int small_leather = 2;
inline constexpr int small_metal = 3;
inline constexpr int large_leather = 4;
inline constexpr int dragon = 6;
inline constexpr int mirror = 10;
} // namespace shield

namespace cloak {
inline constexpr int plain = 1;
inline constexpr int elven = 2; ///< Rolls its own pval.
inline constexpr int fur = 3;
inline constexpr int ethereal = 5;
inline constexpr int shadow = 6;
} // namespace cloak

namespace soft_armour {
inline constexpr int robe = 2;
inline constexpr int soft_leather = 4;
inline constexpr int hard_leather = 6;
inline constexpr int studded_leather = 7;
inline constexpr int hide = 8;
inline constexpr int leather_scale = 11;
inline constexpr int padded = 12;
inline constexpr int black_garb = 13; ///< Rolls its own pval.
inline constexpr int swimsuit = 50;   ///< Not for males.
inline constexpr int twilight_robe = 60;
} // namespace soft_armour

namespace hard_armour {
inline constexpr int scale_mail = 3;
inline constexpr int chain_mail = 4;
inline constexpr int ring_mail = 5;
inline constexpr int augmented_chain_mail = 6;
inline constexpr int double_chain_mail = 7;
inline constexpr int bar_mail = 8;
inline constexpr int brigandine = 9;
inline constexpr int splint_mail = 10;
} // namespace hard_armour

namespace dragon_armour {
// The order of the elements differs between classes. Here acid, lightning, cold and fire are 1 to
// 4, while the rings have acid, fire and cold at 17 to 19 and lightning at 25. No fixed offset
// converts one into the other: adding 16 takes acid to 17, but lightning to 18, which is the ring
// of fire.
inline constexpr int acid = 1;
inline constexpr int lightning = 2;
inline constexpr int cold = 3;
inline constexpr int fire = 4;
inline constexpr int poison = 5;
inline constexpr int many_hued = 6;
inline constexpr int light_and_dark = 10;
inline constexpr int sound_and_shards = 12;
inline constexpr int confusion = 14;
inline constexpr int sound = 16;
inline constexpr int chaos = 18;
inline constexpr int balance = 20;
inline constexpr int elements = 30;
} // namespace dragon_armour

namespace light {
// This namespace shares its name with constants in `ammo`, `staff`, `wand`, `rod` and `scroll`.
// The two uses do not clash, because a name before `::` is looked up only as a scope or type, so a
// number called `light` does not hide `light::torch`.
inline constexpr int torch = 0;
inline constexpr int lantern = 1;
inline constexpr int everlasting_lamp = 2;
inline constexpr int demon_flame = 11;
} // namespace light

namespace amulet {
inline constexpr int charisma = 4;
inline constexpr int searching = 5;
inline constexpr int slow_digestion = 7;
// Both this and `resistance` also exist as rings, at 54 and 48, so a rule about the effect needs
// one comparison for each class.
inline constexpr int esp = 8;
inline constexpr int resistance = 15;
} // namespace amulet

namespace ring {
inline constexpr int levitation = 7;
inline constexpr int resist_fire = 8;
inline constexpr int resist_cold = 9;
inline constexpr int sustain_strength = 10;
inline constexpr int sustain_intelligence = 11;
inline constexpr int protection = 16;
inline constexpr int acid = 17;
inline constexpr int fire = 18;
inline constexpr int cold = 19;
inline constexpr int lightning = 25;
inline constexpr int speed = 31;
inline constexpr int resist_fear = 38;
inline constexpr int resistance = 48;
inline constexpr int esp = 54;
} // namespace ring

namespace staff {
inline constexpr int darkness = 0;
inline constexpr int slowness = 1;
inline constexpr int haste_monsters = 2;
inline constexpr int summoning = 3;
inline constexpr int teleport = 4;
inline constexpr int identify = 5;
inline constexpr int remove_curse = 6;
inline constexpr int starlight = 7;
// From here to `detect_invisible` the staffs keep the order of the scrolls, 16 lower: light is 8
// here and 24 there, and detecting the invisible is 14 and 30. The match ends there, since 15 + 16
// = 31 has no named scroll.
inline constexpr int light = 8;
inline constexpr int mapping = 9;
inline constexpr int detect_treasure = 10;
inline constexpr int detect_objects = 11;
inline constexpr int detect_traps = 12;
inline constexpr int detect_doors = 13;
inline constexpr int detect_invisible = 14;
inline constexpr int detect_evil = 15; ///< Has no effect.
inline constexpr int cure_light_wounds = 16;
inline constexpr int curing = 17;
inline constexpr int healing = 18;
inline constexpr int magi = 19;
inline constexpr int sleep_monsters = 20;
inline constexpr int slow_monsters = 21;
inline constexpr int speed = 22;
inline constexpr int probing = 23;
inline constexpr int dispel_evil = 24;
inline constexpr int power = 25;
inline constexpr int holiness = 26;
inline constexpr int genocide = 27;
inline constexpr int earthquake = 28;
inline constexpr int destruction = 29;
inline constexpr int animate_dead = 30;
inline constexpr int mana_storm = 31;
inline constexpr int nothing = 32;
} // namespace staff

namespace wand {
inline constexpr int heal_monster = 0;
inline constexpr int haste_monster = 1;
inline constexpr int clone_monster = 2;
inline constexpr int teleport_other = 3;
inline constexpr int disarming = 4;
inline constexpr int door_destruction = 5;
inline constexpr int stone_to_mud = 6;
inline constexpr int light = 7;
inline constexpr int sleep_monster = 8;
inline constexpr int slow_monster = 9;
inline constexpr int confuse_monster = 10;
inline constexpr int scare_monster = 11;
inline constexpr int drain_life = 12;
inline constexpr int polymorph = 13;
inline constexpr int stinking_cloud = 14;
inline constexpr int magic_missile = 15;
inline constexpr int acid_bolt = 16;
// Sits among the bolts, at the place that lightning has among the balls. Adding 4 leads from the
// acid, fire and cold bolts to their balls, 16 to 20, 18 to 22 and 19 to 23, but from this wand to
// the lightning ball, 21.
inline constexpr int charm_monster = 17;
inline constexpr int fire_bolt = 18;
inline constexpr int cold_bolt = 19;
inline constexpr int acid_ball = 20;
inline constexpr int lightning_ball = 21;
inline constexpr int fire_ball = 22;
inline constexpr int cold_ball = 23;
inline constexpr int wonder = 24;
inline constexpr int disintegrate = 25;
inline constexpr int fire_breath = 26;
inline constexpr int cold_breath = 27;
inline constexpr int dragon_breath = 28;
inline constexpr int rocket = 29;
inline constexpr int striking = 30;
inline constexpr int genocide = 31;
} // namespace wand

namespace rod {
inline constexpr int detect_traps = 0;
inline constexpr int detect_doors = 1;
inline constexpr int identify = 2;
inline constexpr int recall = 3;
inline constexpr int illumination = 4;
inline constexpr int mapping = 5;
inline constexpr int detection = 6;
inline constexpr int probing = 7;
inline constexpr int curing = 8;
inline constexpr int healing = 9;
inline constexpr int restoration = 10;
inline constexpr int speed = 11;
inline constexpr int pesticide = 12;
inline constexpr int teleport_other = 13;
inline constexpr int disarming = 14;
inline constexpr int light = 15;
inline constexpr int sleep_monster = 16;
inline constexpr int slow_monster = 17;
inline constexpr int drain_life = 18;
inline constexpr int polymorph = 19;
// Bolts and balls both run acid, lightning, fire, cold, so a ball is its bolt plus 4: fire is 22
// and 26. The wands use 20 to 23 for balls, so 22 is a fire bolt as a rod but a fire ball as a
// wand.
inline constexpr int acid_bolt = 20;
inline constexpr int lightning_bolt = 21;
inline constexpr int fire_bolt = 22;
inline constexpr int cold_bolt = 23;
inline constexpr int acid_ball = 24;
inline constexpr int lightning_ball = 25;
inline constexpr int fire_ball = 26;
inline constexpr int cold_ball = 27;
inline constexpr int havoc = 28;
inline constexpr int stone_to_mud = 29;
inline constexpr int aggravate = 30;
} // namespace rod

namespace scroll {
inline constexpr int darkness = 0;
inline constexpr int aggravate_monsters = 1;
inline constexpr int curse_armour = 2;
inline constexpr int curse_weapon = 3;
inline constexpr int summon_monsters = 4;
inline constexpr int summon_undead = 5;
inline constexpr int summon_pet = 6;
inline constexpr int trap_creation = 7;
inline constexpr int short_teleport = 8;
inline constexpr int teleport = 9;
inline constexpr int teleport_level = 10;
inline constexpr int recall = 11;
inline constexpr int identify = 12;
inline constexpr int full_identify = 13;
inline constexpr int remove_curse = 14;
inline constexpr int remove_heavy_curse = 15;
inline constexpr int enchant_armour = 16;
inline constexpr int enchant_to_hit = 17;
inline constexpr int enchant_to_damage = 18;
// Three plain enchanting scrolls, 16 to 18, face two great ones, because the great weapon scroll
// is not split into hit and damage. No fixed offset pairs them.
inline constexpr int great_enchant_armour = 20;
inline constexpr int great_enchant_weapon = 21;
inline constexpr int recharging = 22;
inline constexpr int mundanity = 23;
inline constexpr int light = 24;
inline constexpr int mapping = 25;
inline constexpr int detect_treasure = 26;
inline constexpr int detect_objects = 27;
inline constexpr int detect_traps = 28;
inline constexpr int detect_doors = 29;
inline constexpr int detect_invisible = 30;
inline constexpr int satisfy_hunger = 32;
inline constexpr int blessing = 33;
inline constexpr int holy_chant = 34;
inline constexpr int holy_prayer = 35;
inline constexpr int confusing_touch = 36;
inline constexpr int protection_from_evil = 37;
inline constexpr int warding_glyph = 38;
inline constexpr int destroy_doors = 39;
inline constexpr int destruction = 41;
inline constexpr int dispel_undead = 42;
inline constexpr int extra_spell = 43;
inline constexpr int genocide = 44;
inline constexpr int mass_genocide = 45;
inline constexpr int acquirement = 46;
inline constexpr int great_acquirement = 47;
inline constexpr int fire = 48;
inline constexpr int ice = 49;
inline constexpr int chaos = 50;
inline constexpr int rumour = 51;
inline constexpr int artifact_creation = 52;
inline constexpr int reset_recall = 53;
inline constexpr int summon_kin = 54;
} // namespace scroll

namespace potion {
inline constexpr int water = 0;
inline constexpr int sweet_juice = 1;
inline constexpr int murky_juice = 2;
inline constexpr int slowness = 4;
inline constexpr int salt_water = 5;
inline constexpr int poison = 6;
inline constexpr int blindness = 7;
inline constexpr int booze = 9;
inline constexpr int sleep = 11;
inline constexpr int lose_memories = 13;
inline constexpr int ruination = 15;
// These six follow the order of `Stat`, as do the restoring potions from 42 and the gaining ones
// from 48. A stat's number, 0 to 5, can thus be added to the first of each group: dexterity is 3,
// which gives 19, 45 and 51. Reordering one group would break its match with `Stat` and with the
// other two.
inline constexpr int lose_strength = 16;
inline constexpr int lose_intelligence = 17;
inline constexpr int lose_wisdom = 18;
inline constexpr int lose_dexterity = 19;
inline constexpr int lose_constitution = 20;
inline constexpr int lose_charisma = 21;
inline constexpr int detonation = 22;
inline constexpr int death = 23;
inline constexpr int infravision = 24;
inline constexpr int see_invisible = 25;
inline constexpr int slow_poison = 26;
inline constexpr int cure_poison = 27;
inline constexpr int boldness = 28;
inline constexpr int speed = 29;
inline constexpr int resist_fire = 30;
inline constexpr int resist_cold = 31;
inline constexpr int heroism = 32;
inline constexpr int berserk = 33;
inline constexpr int cure_light_wounds = 34;
inline constexpr int cure_serious_wounds = 35;
inline constexpr int cure_critical_wounds = 36;
inline constexpr int healing = 37;
inline constexpr int great_healing = 38;
inline constexpr int life = 39;
inline constexpr int restore_mana = 40;
inline constexpr int restore_experience = 41;
inline constexpr int restore_strength = 42;
inline constexpr int restore_intelligence = 43;
inline constexpr int restore_wisdom = 44;
inline constexpr int restore_dexterity = 45;
inline constexpr int restore_constitution = 46;
inline constexpr int restore_charisma = 47;
inline constexpr int gain_strength = 48;
inline constexpr int gain_intelligence = 49;
inline constexpr int gain_wisdom = 50;
inline constexpr int gain_dexterity = 51;
inline constexpr int gain_constitution = 52;
inline constexpr int gain_charisma = 53;
// Number 54 is skipped, so this is not a seventh member of the gaining group: `gain_strength + 6`
// gives 54, which has no name.
inline constexpr int augmentation = 55;
inline constexpr int enlightenment = 56;
inline constexpr int great_enlightenment = 57;
inline constexpr int self_knowledge = 58;
inline constexpr int experience = 59;
inline constexpr int resistance = 60;
inline constexpr int curing = 61;
inline constexpr int invulnerability = 62;
inline constexpr int new_life = 63;
inline constexpr int joke_strength = 64;
inline constexpr int joke_hangover = 65;
inline constexpr int mutation = 66;
} // namespace potion

namespace flask {
inline constexpr int oil = 0;
} // namespace flask

namespace food {
// The first four ills and their cures are 12 apart: poison is 0 and 12, blindness 1 and 13, fear 2
// and 14, confusion 3 and 15. The pattern stops there, since 4 + 12 is `cure_wounds`, not a cure
// for hallucination.
inline constexpr int poison = 0;
inline constexpr int blindness = 1;
inline constexpr int fear = 2;
inline constexpr int confusion = 3;
inline constexpr int hallucination = 4;
inline constexpr int paralysis = 5;
inline constexpr int weakness = 6;
inline constexpr int sickness = 7;
inline constexpr int stupidity = 8;
inline constexpr int naivety = 9;
inline constexpr int unhealth = 10;
inline constexpr int disease = 11;
inline constexpr int cure_poison = 12;
inline constexpr int cure_blindness = 13;
inline constexpr int cure_fear = 14;
inline constexpr int cure_confusion = 15;
inline constexpr int cure_wounds = 16;
inline constexpr int restore_strength = 17;
inline constexpr int restore_constitution = 18;
inline constexpr int restoring = 19;
// With this as the boundary, `sval < biscuit` holds for the last named mushroom, 19, and fails for
// a ration, 35. A new mushroom has to stay below 32 to count as one.
inline constexpr int biscuit = 32; ///< The first that is no mushroom.
inline constexpr int jerky = 33;
inline constexpr int ration = 35;
inline constexpr int fruit = 36;
inline constexpr int waybread = 37;
inline constexpr int ale = 38;
inline constexpr int wine = 39;
} // namespace food

/// The books of every realm.
namespace book {
// The books count from 0, so the fourth is 3 and `books_per_realm`, 4, is one past the end. The
// number does not tell the realm, since the books of every realm share these four.
inline constexpr int first = 0;
inline constexpr int second = 1;
inline constexpr int third = 2;
inline constexpr int fourth = 3;
} // namespace book

} // namespace sval
