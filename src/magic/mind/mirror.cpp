/*
 * Carries out the mirror powers and builds the short texts that describe them. A power number
 * indexes mirror_powers, which pairs an effect function with an optional text function;
 * mirror_power_effect and mirror_power_info are the ways in. Several effects depend on mirrors
 * already on the floor: some ask whether the player stands on one, others act on the mirrors
 * themselves. Aimed powers ask for a direction before doing anything, and a cancelled prompt
 * returns false with the player unchanged. Dice and damage formulas used by both an effect and its
 * text sit in shared helpers so that the two agree.
 */
#include <optional>

#include "core/format.h"
#include "core/message.h"
#include "core/random.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/in_view.h"
#include "effect/area/lighting.h"
#include "effect/detection.h"
#include "effect/mirrors.h"
#include "effect/projection/projection.h"
#include "effect/teleport/jump.h"
#include "effect/teleport/level_teleport.h"
#include "effect/teleport/recall.h"
#include "effect/teleport/teleport.h"
#include "effect/wards.h"
#include "game/target/direction_prompt.h"
#include "magic/mind/mind_power.h"
#include "magic/mind/mind_power_row.h"
#include "magic/power_info.h"
#include "model/creature.h"
#include "world/grid_terrain.h"
#include "world/sight/mapping.h"

namespace {

constexpr int detection_range = 30;
/// What standing on a mirror adds to the level for the detections.
constexpr int mirror_sight_bonus = 4;

bool on_mirror(const creature_record& player) {
    return grid_is_mirror(cell_at(player.pos()));
}

/// The powers that complete end by clearing the first word of the class work area.
bool finish(creature_record& player) {
    player.class_ints[0] = 0;
    return true;
}

// Integer division adds a die every five levels: 3 at level 1, 4 at level 6, 12 at level 50.
int drop_of_light_dice(int level) {
    return (level - 1) / 5 + 3;
}
// At level 15 this is 10 / 4 + 8, or 10 dice; the next die comes at level 17.
int shard_ball_dice(int level) {
    return (level - 5) / 4 + 8;
}
int seeker_ray_dice(int level) {
    return (level - 5) / 4 + 11;
}
int binding_field_damage(int level) {
    return level * 11 + 5;
}

// A mirror underfoot raises only the thresholds, not the length of the telepathy, which stays at
// the real level. At level 1 on a mirror the effective level is 5, just enough to reveal monsters.
bool true_sight(creature_record& player) {
    const bool mirrored = on_mirror(player);
    const int effective = player.level + (mirrored ? mirror_sight_bonus : 0);
    if (effective > 4) reveal_monsters(player, detection_range);
    if (effective > 18) reveal_invisible_monsters(player, detection_range);
    if (effective > 28) set_timed_telepathy(player, player.level);
    if (effective > 38) map_surroundings(player, detection_range);
    // Without a mirror the effective level equals the real one, so this message appears exactly
    // when none of the detections above ran. The power still finishes as used.
    if (!mirrored && player.level < 5) show_message("鏡がなくて集中できなかった！");
    return finish(player);
}

bool make_mirror(creature_record& player) {
    // The limit grows by one every ten levels. At level 25 it is 6, so a sixth mirror may be made
    // when five exist, and a seventh is refused. A refusal still returns true.
    if (count_floor_mirrors() < player.level / 10 + 4) {
        set_mirror_on_player_grid();
    } else {
        show_message("これ以上鏡は制御できない！");
    }
    return finish(player);
}

bool drop_of_light(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    const int damage = roll_dice(drop_of_light_dice(player.level), 4);
    // Both conditions are needed for a beam: from level 10 a player off a mirror still fires a
    // plain bolt with the same damage roll.
    const bool beam = player.level >= 10 && on_mirror(player);
    aim_bolt_from_player(*direction, beam ? beam_flags : bolt_flags, GF_LITE, damage);
    return finish(player);
}

bool short_warp(creature_record& player) {
    teleport_player_by_distance(player, 10);
    return finish(player);
}

// Two separate rolls are added, which favours middling damage. At level 5 each gives 1 to 2, so
// the total is 2 to 4 with radius 1. The level must be at least 2, or the range passed to
// random_below becomes zero.
bool light_mirror(creature_record& player) {
    int damage = 1 + random_below(player.level / 2);
    damage += 1 + random_below(player.level / 2);
    light_surroundings(player, damage, player.level / 10 + 1);
    return finish(player);
}

bool long_warp(creature_record& player) {
    teleport_player_by_distance(player, player.level * 5);
    return finish(player);
}

// Lasts 21 to 40 turns, which twenty_turns_info writes as 20+d20.
bool mirror_aura(creature_record& player) {
    set_timed_mirror_aura(player, 21 + random_below(20));
    return finish(player);
}

bool banishing_mirror(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    aim_bolt_from_player(*direction, beam_flags, GF_AWAY_ALL, player.level);
    return finish(player);
}

bool mirror_shatter(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    // The radius is 0 up to level 20, then 1 from 21, 2 from 28 and 4 at level 50. The test is
    // needed because the formula alone would already give 1 at level 20.
    const int radius = player.level > 20 ? (player.level - 20) / 8 + 1 : 0;
    launch_ball(player, *direction, GF_SHARDS, roll_dice(shard_ball_dice(player.level), 8), radius);
    return finish(player);
}

// Sets off a burst of radius 2 at every mirror on the floor, whether or not the player can see it.
// Bursts of neighbouring mirrors overlap, so one creature can be reached several times.
bool sleeping_mirrors(creature_record& player) {
    constexpr projection_flags flags =
        PROJ_NO_TRACK | PROJ_AFFECT_GRIDS | PROJ_AFFECT_OBJECTS | PROJ_AFFECT_CREATURES | PROJ_HIDE_ORIGIN;
    for (int x = 0; x < floor_width; ++x) {
        for (int y = 0; y < floor_height; ++y) {
            const Pos pos{y, x};
            if (grid_is_mirror(cell_at(pos))) launch_projection(&player, 2, pos, player.level, GF_OLD_SLEEP, flags);
        }
    }
    return finish(player);
}

bool seeker_ray(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    aim_bolt_from_player(*direction, beam_flags, GF_SEEKER, roll_dice(seeker_ray_dice(player.level), 8));
    return finish(player);
}

bool seal_of_mirror(creature_record& player) {
    banish_creatures_on_mirrors(player.level * 4 + 100);
    return finish(player);
}

bool water_mirror_shield(creature_record& player) {
    // One roll serves every protection granted here, so they are all set to the same number of
    // turns. Reflection joins from level 32 and magic resistance from level 40.
    const int turns = 21 + random_below(20);
    set_timed_stone_skin(player, turns);
    if (player.level > 31) set_timed_reflection(player, turns);
    if (player.level > 39) set_timed_magic_resistance(player, turns);
    return finish(player);
}

bool super_ray(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    // Adding 1 to 150 turns the zero-based roll into 150+d(2 * level), the form super_ray_info
    // shows. At level 29 the damage is 151 to 208.
    aim_bolt_from_player(*direction, beam_flags, GF_SUPER_RAY, 151 + random_below(player.level * 2));
    return finish(player);
}

// The stun goes out twice, before and after the fear.
bool illusion_light(creature_record& player) {
    // The position is read once, so all five projections share one strength: at level 31 it is 93,
    // or 124 on a mirror.
    const int damage = (on_mirror(player) ? 4 : 3) * player.level;
    slow_all_in_view(player);
    for (const effect_type effect : {GF_STUN, GF_OLD_CONF, GF_TURN_ALL, GF_STUN, GF_STASIS})
        project_all_in_view(effect, damage);
    return finish(player);
}

// Away from a mirror there is just the message, yet the power ends like a completed one and
// returns true.
bool mirror_land(creature_record& player) {
    if (on_mirror(player)) {
        schedule_reality_shift(player);
    } else {
        show_message("鏡の国の場所がわからない！");
    }
    return finish(player);
}

// This and return_mirror pass on the result of the call they make and do not go through finish, so
// they leave class_ints[0] as it was.
bool mirror_walk(creature_record&) {
    show_message("鏡の世界を通り抜け…  ");
    return mirror_walk_to_chosen_grid();
}

bool return_mirror(creature_record& player) {
    return start_recall_with_random_delay(player);
}

bool shadow_double(creature_record& player) {
    set_timed_multi_shadow(player, 7 + random_below(6));
    return finish(player);
}

bool binding_field(creature_record& player) {
    // A false result means no barrier was raised. That is reported to the player but not to the
    // caller, who still gets true.
    if (!mirror_triangle_barrier(binding_field_damage(player.level))) show_message("適当な鏡を選べなかった！");
    return finish(player);
}

bool great_mirror(creature_record& player) {
    set_timed_invulnerable(player, 5 + random_below(4));
    return finish(player);
}

std::string drop_of_light_info(const creature_record& player) {
    return format_text(" %s%dd4", info_label::damage, drop_of_light_dice(player.level));
}
std::string short_warp_info(const creature_record&) {
    return format_text(" %s10", info_label::range);
}
std::string long_warp_info(const creature_record& player) {
    return format_text(" %s%d", info_label::range, player.level * 5);
}
std::string twenty_turns_info(const creature_record&) {
    return format_text(" %s20+d20", info_label::duration);
}
std::string shard_ball_info(const creature_record& player) {
    return format_text(" %s%dd8", info_label::damage, shard_ball_dice(player.level));
}
std::string seeker_ray_info(const creature_record& player) {
    return format_text(" %s%dd8", info_label::damage, seeker_ray_dice(player.level));
}
std::string super_ray_info(const creature_record& player) {
    return format_text(" %s150+d%d", info_label::damage, player.level * 2);
}
// The walk itself takes no distance argument, so this range is worked out separately and has to be
// kept in step with it by hand. At level 36 it shows 28.
std::string mirror_walk_info(const creature_record& player) {
    return format_text(" %s%d", info_label::range, player.level / 2 + 10);
}
std::string shadow_double_info(const creature_record&) {
    return format_text(" %s6+d6", info_label::duration);
}
std::string binding_field_info(const creature_record& player) {
    return format_text(" %s%d", info_label::damage, binding_field_damage(player.level));
}
std::string great_mirror_info(const creature_record&) {
    return format_text(" %s4+d4", info_label::duration);
}

// Entry n belongs to row n of the mirror set in mind_power_table, so the order must not change on
// one side alone. Entries with a single function have no text to show.
constexpr std::array<MindPowerAct, 21> mirror_powers = {{
    {true_sight},
    {make_mirror},
    {drop_of_light, drop_of_light_info},
    {short_warp, short_warp_info},
    {light_mirror},
    {long_warp, long_warp_info},
    {mirror_aura, twenty_turns_info},
    {banishing_mirror},
    {mirror_shatter, shard_ball_info},
    {sleeping_mirrors},
    {seeker_ray, seeker_ray_info},
    {seal_of_mirror},
    {water_mirror_shield, twenty_turns_info},
    {super_ray, super_ray_info},
    {illusion_light},
    {mirror_land},
    {mirror_walk, mirror_walk_info},
    {return_mirror},
    {shadow_double, shadow_double_info},
    {binding_field, binding_field_info},
    {great_mirror, great_mirror_info},
}};

} // namespace

bool mirror_power_effect(creature_record& player, int power) {
    return run_mind_power(mirror_powers, player, power);
}

std::string mirror_power_info(const creature_record& player, int power) {
    return mind_power_info_of(mirror_powers, player, power);
}

// Walks the whole floor on each call instead of keeping a counter, so the result cannot drift when
// mirrors appear or break. make_mirror uses it for its limit.
int count_floor_mirrors() {
    int count = 0;
    // The bool converts to 0 or 1, which makes the sum a count.
    for (const Pos pos : floor_area()) count += grid_is_mirror(cell_at(pos));
    return count;
}
