#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/flags.h"
#include "model/pos.h"

/// The state of one grid. Bits 9 to 14 mean one thing in play and another while a floor is being built.
enum class CellInfo : std::uint16_t {
    remembered = 0x0001,
    glowing = 0x0002,
    vault_grid = 0x0004,
    room_grid = 0x0008,
    player_lit = 0x0010,
    in_view = 0x0020,
    temp_mark = 0x0040, ///< Scratch; clear between updates.
    scan_mark = 0x0080, ///< Scratch; clear between updates.
    monster_lit = 0x0100,
    monster_dark = 0x8000,

    // In play.
    needs_memorise = 0x0400,
    needs_redraw = 0x0800,
    placed_feature = 0x1000, ///< `mimic` holds a mirror, glyph or rune.
    unsafe = 0x2000,         ///< The player does not know whether a trap lies here.
    trap_detected = 0x4000,

    // While building.
    mark_floor = 0x0200,
    mark_extra = 0x0400, ///< Untouched rock between rooms.
    mark_inner = 0x0800,
    mark_outer = 0x1000, ///< Outer wall of a room, which tunnels may pierce.
    mark_solid = 0x2000, ///< Wall that tunnels avoid.
    mark_vault = 0x4000,
};
FLAG_ENUM(CellInfo);

inline constexpr Flags<CellInfo> building_marks = CellInfo::mark_floor | CellInfo::mark_extra | CellInfo::mark_inner |
                                                  CellInfo::mark_outer | CellInfo::mark_solid | CellInfo::mark_vault;

struct grid_cell {
    Flags<CellInfo> info;
    std::int16_t f_idx = 0;
    std::int16_t first_object = 0;
    std::int16_t monster_index = 0; ///< The player is never entered here.
    std::int16_t special = 0;       ///< The saved floor, dungeon, town or quest that the feature leads to.
    std::int16_t mimic = 0;         ///< A feature shown instead of `f_idx`; 0 for none.
    std::uint8_t cost = 0;          ///< Flow cost from the player; 0 for none.
    std::uint8_t dist = 0;          ///< Flow steps from the player; 0 for none.
    std::uint8_t when = 0;          ///< Scent stamp; 0 for none.

    /// Lit by the player's light or by a monster's.
    constexpr bool is_lit_by_creature() const { return info.has(CellInfo::player_lit | CellInfo::monster_lit); }

    /// Permanently lit, and not darkened by a monster.
    constexpr bool is_glowing_undimmed() const {
        return info.has(CellInfo::glowing) && !info.has(CellInfo::monster_dark);
    }

    /// Replaces whatever building marks the cell has.
    constexpr void set_building_mark(Flags<CellInfo> mark) { info = info.without(building_marks) | mark; }
};

inline constexpr int max_floor_height = 240;
inline constexpr int max_floor_width = 240;

/// Every cell there is, also those beyond the current floor.
inline constexpr Area whole_grid = {{0, 0}, {max_floor_height - 1, max_floor_width - 1}};

inline std::array<std::array<grid_cell, max_floor_width>, max_floor_height> floor_grid;
inline std::int16_t floor_height = 0;
inline std::int16_t floor_width = 0;

/// False while a floor is being built or loaded.
inline bool floor_ready = false;

inline grid_cell& cell_at(Pos pos) {
    return floor_grid[pos.y][pos.x];
}

/// The grids of the current floor, border included.
inline Area floor_area() {
    return {{0, 0}, {floor_height - 1, floor_width - 1}};
}

/// The grids of the current floor without its border.
inline Area inner_floor_area() {
    return {{1, 1}, {floor_height - 2, floor_width - 2}};
}

inline bool is_on_floor(Pos pos) {
    return floor_area().contains(pos);
}

inline bool is_inner_grid(Pos pos) {
    return inner_floor_area().contains(pos);
}

/// The texts engraved on the floor. Few grids have one, so they are kept beside the cells.
class Engravings {
public:
    /// In bytes. Whoever engraves cuts the text to this, between whole characters.
    static constexpr int max_length = 250;

    /// Empty when nothing is engraved there.
    std::string_view at(Pos pos) const {
        const auto found = texts_.find(key_of(pos));
        return found == texts_.end() ? std::string_view() : std::string_view(found->second);
    }
    bool has(Pos pos) const { return texts_.contains(key_of(pos)); }

    /// An empty text erases the engraving.
    void set(Pos pos, std::string_view text) {
        if (text.empty()) {
            texts_.erase(key_of(pos));
        } else {
            texts_[key_of(pos)] = text;
        }
    }
    void clear() { texts_.clear(); }

private:
    static constexpr int key_of(Pos pos) { return pos.y * max_floor_width + pos.x; }

    std::map<int, std::string> texts_;
};

inline Engravings engravings;
