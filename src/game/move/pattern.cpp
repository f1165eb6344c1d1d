/*
 * Judges whether a step between two grids keeps to the order of the Pattern, without moving
 * anyone. Both grids become optional tiles, empty off the Pattern, and special tiles are settled
 * before the plain sequence, so the order of the checks matters.
 */
#include <optional>

#include "core/message.h"
#include "core/prompt.h"
#include "game/move/movement.h"
#include "model/game_run.h"
#include "world/grid_terrain.h"

namespace {

constexpr std::string_view must_begin_at_start = "パターンの上を歩くにはスタート地点から歩き始めなくてはなりません。";
constexpr std::string_view must_keep_order = "パターンの上は正しい順序で歩かねばなりません。";
constexpr std::string_view must_stay_on = "パターンを踏み外してはいけません。";

/// Nothing for a grid that is no part of the Pattern.
using Tile = std::optional<PatternTile>;

Tile tile_at(Pos pos) {
    return grid_has(pos, Terrain::pattern) ? Tile(feature_at(pos).pattern_tile()) : std::nullopt;
}

bool needs_no_order(Tile tile) {
    return is_one_of(tile, PatternTile::end, PatternTile::used, PatternTile::wrecked);
}

// The four tiles form a ring, so `fourth` leads back to `first`; other tiles have no successor.
Tile tile_after(PatternTile tile) {
    switch (tile) {
    case PatternTile::first: return PatternTile::second;
    case PatternTile::second: return PatternTile::third;
    case PatternTile::third: return PatternTile::fourth;
    case PatternTile::fourth: return PatternTile::first;
    default: return std::nullopt;
    }
}

bool require(bool allowed, std::string_view refusal) {
    if (!allowed) show_message(refusal);
    return allowed;
}

} // namespace

bool is_pattern_step_allowed(creature_record& creature, Pos from, Pos to) {
    const Tile here = tile_at(from);
    const Tile there = tile_at(to);
    if (!here && !there) return true;

    // Coming from off the Pattern needs a yes, but an unsteady creature is not asked.
    if (there == PatternTile::start) {
        return here || is_unsteady(creature) ||
               ask_yes_no("パターンの上を歩き始めると、全てを歩かなければなりません。いいですか？");
    }
    if (needs_no_order(there)) return require(here.has_value(), must_begin_at_start);
    if (there == PatternTile::teleport || here == PatternTile::teleport) return true;
    if (here == PatternTile::start) return require(there.has_value(), must_keep_order);
    if (needs_no_order(here)) return require(there.has_value(), must_stay_on);
    if (!here) return require(false, must_begin_at_start);

    const Tile next = tile_after(*here);
    if (!next) {
        if (wizard_mode) show_message_formatted("おかしなパターン歩行、%d。", *here);
        return true;
    }
    // From `second`, both `third` and another `second` pass. A `fourth` is refused for its order,
    // and a grid off the Pattern for stepping off.
    return require(there == next || there == here, there ? must_keep_order : must_stay_on);
}
