#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/colour.h"
#include "core/flags.h"
#include "model/info_table.h"

/// A row of `f_info`.
using FeatureId = std::int16_t;

/// The properties of a terrain feature. They also name the actions that change one feature into another.
enum class Terrain : std::uint8_t {
    los = 0,
    project = 1,
    move = 2,
    place = 3,
    drop = 4,
    secret = 5,
    notice = 6,
    remember = 7,
    open = 8,
    close = 9,
    bash = 10,
    spike = 11,
    disarm = 12,
    store = 13,
    tunnel = 14,
    may_have_gold = 15,
    has_gold = 16,
    has_item = 17,
    door = 18,
    trap = 19,
    stairs = 20,
    glyph = 21,
    less = 22,
    more = 23,
    avoid_run = 24,
    floor = 25,
    wall = 26,
    permanent = 27,
    xxx00 = 28,
    xxx01 = 29,
    xxx02 = 30,
    hit_trap = 31,
    bridge = 32,
    river = 33,
    lake = 34,
    bridged = 35,
    covered = 36,
    glow = 37,
    ensecret = 38,
    water = 39,
    lava = 40,
    shallow = 41,
    deep = 42,
    filled = 43,
    hurt_rock = 44,
    hurt_fire = 45,
    hurt_cold = 46,
    hurt_acid = 47,
    ice = 48,
    acid = 49,
    oil = 50,
    xxx04 = 51,
    can_climb = 52,
    can_fly = 53,
    can_swim = 54,
    can_pass = 55,
    can_ooze = 56,
    can_dig = 57,
    hide_item = 58,
    hide_sneak = 59,
    hide_swim = 60,
    hide_dig = 61,
    kill_huge = 62,
    kill_move = 63,
    pick_trap = 64,
    pick_door = 65,
    alloc = 66,
    chest = 67,
    drop_1d2 = 68,
    drop_2d2 = 69,
    drop_good = 70,
    drop_great = 71,
    hurt_pois = 72,
    hurt_elec = 73,
    hurt_water = 74,
    hurt_bwater = 75,
    use_feat = 76,
    get_feat = 77,
    ground = 78,
    outside = 79,
    easy_hide = 80,
    easy_climb = 81,
    must_climb = 82,
    tree = 83,
    need_tree = 84,
    blood = 85,
    dust = 86,
    slime = 87,
    plant = 88,
    xxx2 = 89,
    instant = 90,
    explode = 91,
    timed = 92,
    erupt = 93,
    strike = 94,
    spread = 95,
    special = 96,
    hurt_disi = 97,
    quest_enter = 98,
    quest_exit = 99,
    quest = 100,
    shaft = 101,
    mountain = 102,
    bldg = 103,
    minor_glyph = 104,
    pattern = 105,
    town = 106,
    entrance = 107,
    mirror = 108,
    unperm = 109,
    teleportable = 110,
    convert = 111,
    glass = 112,
    chaos_tainted = 113,
    poison_swamp = 114,
    acid_swamp = 115,
    /// Marks a free entry of a feature's `states`; no feature has it as a property.
    no_action = 116,
};
using TerrainFlags = FlagSet<Terrain, 4>;

/// The subtype of a `Terrain::trap` feature.
enum class TrapKind : std::uint8_t {
    trap_door = 0,
    pit = 1,
    spiked_pit = 2,
    poison_pit = 3,
    summoning = 4,
    teleport = 5,
    fire = 6,
    acid = 7,
    slow_dart = 8,
    strength_dart = 9,
    dexterity_dart = 10,
    constitution_dart = 11,
    blinding_gas = 12,
    confusion_gas = 13,
    poison_gas = 14,
    sleep_gas = 15,
    make_traps = 16,
    alarm = 17,
    break_walls = 18,
    celestial_war = 19,
    piranha_flood = 20,
    acid_flood = 21,
    poison_flood = 22,
};

/// The subtype of a `Terrain::pattern` feature.
enum class PatternTile : std::uint8_t {
    start = 0,
    first = 1,
    second = 2,
    third = 3,
    fourth = 4,
    end = 5,
    used = 6,
    teleport = 7,
    wrecked = 8,
};

/// The subtype of a `Terrain::convert` feature: the terrain of the current dungeon that it stands for.
enum class ConvertKind : std::uint8_t {
    floor = 0,
    fill_wall = 1,
    inner_wall = 2,
    outer_wall = 3,
    solid_wall = 4,
    stream_1 = 5,
    stream_2 = 6,
};

/// Indexes a feature's colours and symbols.
namespace lighting {
inline constexpr int normal = 0;
inline constexpr int lit = 1;
inline constexpr int dark = 2;
inline constexpr int count = 3;
} // namespace lighting

using FeatureColours = std::array<Colour, lighting::count>;
using FeatureSymbols = std::array<char, lighting::count>;

/// What a feature becomes when `action` happens to it.
struct FeatureState {
    Terrain action = Terrain::no_action;
    FeatureId result = 0;
};

struct Feature {
    std::string name;
    std::string tag;
    FeatureId mimic = 0; ///< The feature shown in its place; usually itself.
    TerrainFlags flags;
    std::int16_t priority = 0; ///< Decides which grid a cell of the reduced map shows.
    FeatureId destroyed = 0;
    std::array<FeatureState, 8> states{};
    std::uint8_t subtype = 0; ///< A shop or building number, or one of the kinds above.
    std::uint8_t power = 0;   ///< Strength of a lock, trap or rock.
    FeatureColours colour{};
    FeatureSymbols symbol{};
    FeatureColours current_colour{};
    FeatureSymbols current_symbol{};

    bool has(Terrain flag) const { return flags.has(flag); }
    TrapKind trap_kind() const { return static_cast<TrapKind>(subtype); }
    PatternTile pattern_tile() const { return static_cast<PatternTile>(subtype); }
    ConvertKind convert_kind() const { return static_cast<ConvertKind>(subtype); }
};

inline InfoTable<Feature> f_info;
