#pragma once

#include <cstdint>

#include "core/flags.h"

/// What a projection does to the terrain, objects and creatures that it reaches.
enum effect_type : std::int32_t {
    GF_NONE = 0, ///< No effect; for table rows that launch nothing.
    GF_ELEC = 1,
    GF_POIS = 2,
    GF_ACID = 3,
    GF_COLD = 4,
    GF_FIRE = 5,
    GF_PSY_SPEAR = 9,
    GF_MISSILE = 10,
    GF_ARROW = 11,
    GF_PLASMA = 12,
    GF_WATER = 14,
    GF_LITE = 15,
    GF_DARK = 16,
    GF_LITE_WEAK = 17,
    GF_DARK_WEAK = 18,
    GF_SHARDS = 20,
    GF_SOUND = 21,
    GF_CONFUSION = 22,
    GF_FORCE = 23,
    GF_INERTIA = 24,
    GF_MANA = 26,
    GF_METEOR = 27,
    GF_ICE = 28,
    GF_CHAOS = 30,
    GF_NETHER = 31,
    GF_DISENCHANT = 32,
    GF_NEXUS = 33,
    GF_TIME = 34,
    GF_GRAVITY = 35,
    GF_KILL_WALL = 40,
    GF_KILL_DOOR = 41,
    GF_KILL_TRAP = 42,
    GF_MAKE_WALL = 45,
    GF_MAKE_DOOR = 46,
    GF_MAKE_TRAP = 47,
    GF_MAKE_TREE = 48,
    GF_OLD_CLONE = 51,
    GF_OLD_POLY = 52,
    GF_OLD_HEAL = 53,
    GF_OLD_SPEED = 54,
    GF_OLD_SLOW = 55,
    GF_OLD_CONF = 56,
    GF_OLD_SLEEP = 57,
    GF_OLD_DRAIN = 58,
    GF_AWAY_UNDEAD = 61,
    GF_AWAY_EVIL = 62,
    GF_AWAY_ALL = 63,
    GF_TURN_UNDEAD = 64,
    GF_TURN_EVIL = 65,
    GF_TURN_ALL = 66,
    GF_DISP_UNDEAD = 67,
    GF_DISP_EVIL = 68,
    GF_DISP_ALL = 69,
    GF_DISP_DEMON = 70,
    GF_DISP_LIVING = 71,
    GF_ROCKET = 72,
    GF_NUKE = 73,
    GF_MAKE_GLYPH = 74,
    GF_STASIS = 75,
    GF_STONE_WALL = 76,
    GF_DEATH_RAY = 77,
    GF_STUN = 78,
    GF_HOLY_FIRE = 79,
    GF_HELL_FIRE = 80,
    GF_DISINTEGRATE = 81,
    GF_CHARM = 82,
    GF_CONTROL_UNDEAD = 83,
    GF_CONTROL_ANIMAL = 84,
    GF_PSI = 85,
    GF_PSI_DRAIN = 86,
    GF_TELEKINESIS = 87,
    GF_JAM_DOOR = 88,
    GF_DOMINATION = 89,
    GF_DISP_GOOD = 90,
    GF_DRAIN_MANA = 91,
    GF_MIND_BLAST = 92,
    GF_BRAIN_SMASH = 93,
    GF_CAUSE_1 = 94,
    GF_CAUSE_2 = 95,
    GF_CAUSE_3 = 96,
    GF_CAUSE_4 = 97,
    GF_HAND_DOOM = 98,
    GF_CAPTURE = 99,
    GF_ANIM_DEAD = 100,
    GF_CONTROL_LIVING = 101,
    GF_IDENTIFY = 102,
    GF_ATTACK = 103,
    GF_ENGETSU = 104,
    GF_GENOCIDE = 105,
    GF_PHOTO = 106,
    GF_CONTROL_DEMON = 107,
    GF_LAVA_FLOW = 108,
    GF_BLOOD_CURSE = 109,
    GF_SEEKER = 110,
    GF_SUPER_RAY = 111,
    GF_STAR_HEAL = 112,
    GF_WATER_FLOW = 113,
    GF_CRUSADE = 114,
    GF_STASIS_EVIL = 115,
    GF_WOUNDS = 116,
    GF_ACID_FLOW = 117,
    GF_POISON_FLOW = 118,
};

/// One more than the highest effect type.
inline constexpr int effect_type_limit = GF_POISON_FLOW + 1;

/// How a projection travels and what it may touch.
enum ProjectionFlag : std::uint32_t {
    PROJ_NO_TRACK = 0x1,    ///< A single monster hit does not become the tracked one.
    PROJ_BEAM = 0x2,        ///< Every grid of the path is affected.
    PROJ_PASS_TARGET = 0x4, ///< The path runs on past the target.
    PROJ_STOP_AT_CREATURE = 0x8,
    PROJ_AFFECT_GRIDS = 0x10,
    PROJ_AFFECT_OBJECTS = 0x20,
    PROJ_AFFECT_CREATURES = 0x40,
    PROJ_NO_DRAW = 0x80,
    PROJ_DISINTEGRATE = 0x100,   ///< The path passes whatever can be disintegrated.
    PROJ_HIT_RIDER = 0x200,      ///< On a riding player's grid, the rider is meant.
    PROJ_AIMED_AT_MOUNT = 0x400, ///< On a riding player's grid, only one of the two is hit.
    PROJ_REFLECTABLE = 0x800,
    PROJ_HIDE_ORIGIN = 0x1000, ///< A damaged monster does not turn toward the origin.
    PROJ_IGNORE_WALLS = 0x2000,
    PROJ_NO_BOLT_DRAW = 0x4000, ///< Only the explosion is drawn.
    PROJ_LOS_PATH = 0x8000,     ///< Stopped by what blocks sight instead of what blocks missiles.
    PROJ_NO_FLIGHT = 0x10000,   ///< Bursts on the target grid without flying there; the caster keeps the credit.
};
FLAG_ENUM(ProjectionFlag);

using projection_flags = Flags<ProjectionFlag>;

/// Terrain, objects and creatures alike.
inline constexpr projection_flags PROJ_AFFECT_ALL = PROJ_AFFECT_GRIDS | PROJ_AFFECT_OBJECTS | PROJ_AFFECT_CREATURES;
