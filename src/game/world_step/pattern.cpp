/*
 * Applies what a Pattern tile does to the player who stands on it during one world step. The way
 * in is walk_pattern_effects: a bleeding Amberite may first spoil the tiles around, then the tile
 * underfoot is read and picks one outcome, from a little damage to healing or teleportation. A
 * move to another level is only prepared here, through current_level, floor_change_mode and the
 * player's leaving_floor.
 */
#include "game/world_step/pattern.h"

#include <algorithm>

#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/text.h"
#include "creature/damage.h"
#include "creature/experience.h"
#include "creature/healing.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "effect/teleport/teleport.h"
#include "game/quest_abandon.h"
#include "model/creature.h"
#include "model/dungeon_id.h"
#include "model/fixed_features.h"
#include "model/floor_change_mode.h"
#include "model/location.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "save/play_record.h"
#include "save/save_command.h"
#include "world/current_dungeon.h"
#include "world/feature_change.h"
#include "world/geometry.h"
#include "world/grid_terrain.h"

namespace {

// An Amberite who has taken another shape does not count: the blood then leaves the Pattern whole,
// but ordinary steps hurt every time.
bool is_true_amberite(const creature_record& player) {
    return player.race1 == Race::amberite && player.shape_kind == Shape::none;
}

bool is_intact_pattern(Pos pos) {
    return grid_has(pos, Terrain::pattern) && feature_at(pos).pattern_tile() != PatternTile::wrecked;
}

void hurt_unless_shielded(creature_record& player, int damage, std::string_view cause) {
    if (!player.is_invulnerable()) damage_creature(nullptr, player, DamageKind::hazard, damage, cause);
}

void corrupt_pattern(creature_record& player) {
    // A wrecked tile cannot be spoiled again, so bleeding on one costs no damage here and spreads
    // nothing.
    if (!is_intact_pattern(player.pos())) return;
    show_message("パターンを血で汚してしまった！");
    show_message("何か恐ろしい事が起こった！");
    hurt_unless_shielded(player, roll_dice(10, 8), "パターン損壊");

    // Makes 36 to 80 draws near the player. A draw may repeat a grid or miss the Pattern, so fewer
    // tiles may be lost than draws are made.
    for (int tries = 36 + random_below(45); tries > 0; --tries) {
        const Pos pos = random_grid_near(player.pos(), 4);
        if (is_intact_pattern(pos)) set_grid_feature(player, terrain_pattern_corrupted, pos);
    }
    // The draws may have missed the player's own tile, so it is corrupted here for certain.
    set_grid_feature(player, terrain_pattern_corrupted, player.pos());
}

void reach_pattern_end(creature_record& player) {
    for (const auto set_ailment : {set_timed_poisoned, set_timed_hallucination, set_timed_stun, set_timed_cut,
                                   set_timed_blind, set_timed_afraid}) {
        set_ailment(player, 0);
    }
    for (const Stat stat : all_stats) restore_stat(player, stat);
    restore_experience_level(player);
    heal_hit_points(player, 1000);
    set_grid_feature(player, terrain_pattern_old, player.pos());
    show_message("「パターン」のこの部分は他の部分より強力でないようだ。");
}

/// The shallowest and the deepest. The Pattern never carries anyone past level 99 or 100 of the labyrinth.
std::pair<int, int> reachable_levels() {
    if (dungeon_type != dungeon_id::labyrinth) return {current_dungeon().min_depth, current_dungeon().max_depth};
    // From level 50 the limit is 99, from level 100 it is 100, and from level 101 it is 127.
    const int deepest = current_level > 100 ? 127 : current_level == 100 ? 100 : 99;
    return {ironman_downward ? current_level : 0, deepest};
}

void teleport_to_chosen_level(creature_record& player) {
    const auto [shallowest, deepest] = reachable_levels();
    const auto answer = ask_for_number(format_text("テレポート先:(%d-%d)", shallowest, deepest), current_level, 10);
    if (!answer) return;

    // An answer out of range is clamped, not refused: with a range of 1 to 40, typing 60 leads to
    // level 40.
    const int level = std::min(std::max(*answer, shallowest), deepest);
    show_message_formatted("%d 階にテレポートしました。", level);
    // Saving before current_level changes keeps the saved game on the level being left.
    if (autosave_l) save_game_with_message(player, SaveReason::automatic);

    current_level = static_cast<std::int16_t>(level);
    // This must run while current_quest still tells which quest was under way; the number is
    // cleared below.
    abandon_current_quest(player);
    if (record_stair) record_play_event(PlayEvent::pattern_teleport);
    floor_change_mode |= FloorChange::first_floor;
    current_quest = 0;
    command_energy = 0;
    player.leaving_floor = true;
}

void pattern_teleport(creature_record& player) {
    if (ask_yes_no("他の階にテレポートしますか？")) {
        teleport_to_chosen_level(player);
    } else if (ask_yes_no("通常テレポート？")) {
        teleport_player_by_distance(player, 200);
    }
}

} // namespace

bool walk_pattern_effects(creature_record& player) {
    if (!grid_has(player.pos(), Terrain::pattern)) return false;
    if (is_true_amberite(player) && player.timed_cut > 0 && one_in(10)) corrupt_pattern(player);

    // The tile is read only now because corrupt_pattern may just have replaced it.
    switch (feature_at(player.pos()).pattern_tile()) {
    case PatternTile::end: reach_pattern_end(player); break;
    case PatternTile::used: break;
    case PatternTile::teleport: pattern_teleport(player); break;
    case PatternTile::wrecked: hurt_unless_shielded(player, 200, "壊れた「パターン」を歩いたダメージ"); break;
    default:
        // A true Amberite is spared the 1 to 3 points on half of the steps, anyone else on none.
        if (!is_true_amberite(player) || !one_in(2))
            hurt_unless_shielded(player, roll_die(3), "「パターン」を歩いたダメージ");
        break;
    }
    return true;
}
