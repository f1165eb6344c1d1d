#pragma once

#include <cstdint>

#include "core/flags.h"

// Code that changes something sets a bit and goes on; the passes of creature/pending.h do the work later, once.

/// Pack housekeeping, in a creature's `notice_word`.
enum class Notice : std::uint32_t {
    combine = 0x1,
    reorder = 0x2,
    auto_destroy = 0x4,
};
FLAG_ENUM(Notice);

/// Recalculations, in a creature's `update_word`.
enum class Update : std::uint32_t {
    bonuses = 0x1,
    light_radius = 0x2,
    hit_points = 0x10,
    mana = 0x20,
    spells = 0x40,
    forget_view = 0x10000,
    forget_light = 0x20000,
    view = 0x100000,
    light = 0x200000,
    monster_light = 0x400000,
    noted_grids = 0x800000,
    monsters = 0x1000000,
    monster_distance = 0x2000000,
    flow = 0x10000000,
};
FLAG_ENUM(Update);

/// Fields of the main screen.
enum class Redraw : std::uint32_t {
    unused = 0x1,
    title = 0x2,
    level = 0x4,
    experience = 0x8,
    stats = 0x10,
    armour = 0x20,
    hit_points = 0x40,
    mana = 0x80,
    gold = 0x100,
    depth = 0x200,
    equipment = 0x400,
    health = 0x800,
    cut = 0x1000,
    stun = 0x2000,
    hunger = 0x4000,
    effects = 0x8000,
    mount_health = 0x20000,
    action = 0x100000,
    speed = 0x200000,
    study = 0x400000,
    imitation = 0x800000,
    extras = 0x1000000,
    basic = 0x2000000,
    map = 0x4000000,
    wipe = 0x8000000,
};
FLAG_ENUM(Redraw);

/// Contents of the sub-windows.
enum class Window : std::uint32_t {
    inventory = 0x1,
    equipment = 0x2,
    spells = 0x4,
    character = 0x8,
    messages = 0x40,
    overhead = 0x80,
    monster_recall = 0x100,
    object_recall = 0x200,
    dungeon_view = 0x400,
    snapshot = 0x800,
    auto_messages = 0x4000,
    auto_status = 0x8000,
};
FLAG_ENUM(Window);

inline Flags<Redraw> redraw_word;
inline Flags<Window> window_word;
