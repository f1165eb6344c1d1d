/*
 * Carries out the psionic powers and builds the texts that describe them. A power number indexes
 * psionic_powers, which pairs each effect with an optional text function, and the two public
 * functions at the end hand that table on. Many powers change form at a set level, for example
 * from one aimed target to everything in view. Aimed powers ask for the direction before rolling
 * dice, so a cancelled prompt returns false with nothing spent here. Stopping time works through
 * shared state: a flag, the player's energy, and the redraw and update words.
 */
#include <algorithm>
#include <optional>

#include "core/format.h"
#include "core/message.h"
#include "core/random.h"
#include "creature/healing.h"
#include "creature/pending.h"
#include "creature/timed_effects.h"
#include "effect/aim.h"
#include "effect/area/in_view.h"
#include "effect/detection.h"
#include "effect/item/fetch.h"
#include "effect/item/identify.h"
#include "effect/projection/projection.h"
#include "effect/teleport/teleport.h"
#include "game/target/direction_prompt.h"
#include "game/world_step/sensing.h"
#include "magic/mind/mind_power.h"
#include "magic/mind/mind_power_row.h"
#include "magic/power_info.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/player_turn.h"
#include "world/sight/mapping.h"

namespace {

constexpr int detection_range = 30;

// With the sides below, level 2 gives 3d3 and level 30 gives 10d5.
int neural_blast_dice(int level) {
    return (level - 1) / 4 + 3;
}
int neural_blast_sides(int level) {
    return level / 15 + 3;
}
int telekinetic_dice(int level) {
    return (level - 5) / 4 + 8;
}
// The multiplier is a whole number that rises at 25, 35 and 45, so the range jumps there: 34 * 3
// is 102 at level 34, and 35 * 4 is 140 at level 35.
int mind_wave_sides(int level) {
    return level * ((level - 5) / 10 + 1);
}
int adrenaline_sides(int level) {
    return level * 3 / 2;
}

bool precognition(creature_record& player) {
    const int level = player.level;
    // Mapping from level 20 gives way to lighting the whole level from 45. Neither touches found,
    // which records detections alone.
    if (level > 44) {
        light_whole_level(player, false);
    } else if (level > 19) {
        map_surroundings(player, detection_range);
    }
    bool found = false;
    if (level < 30) {
        found = reveal_monsters(player, detection_range);
        // The |= operator evaluates its right side every time, so each detection runs even after
        // an earlier one succeeded. Writing || instead would skip the later ones.
        if (level > 14) found |= reveal_invisible_monsters(player, detection_range);
        if (level > 4) {
            found |= reveal_traps(player, detection_range, true);
            found |= reveal_doors(player, detection_range);
        }
    } else {
        // From level 30 this single call replaces the separate detections above.
        found = reveal_all_nearby(player, detection_range);
    }
    // Telepathy comes only between levels 25 and 39, and lasts as many turns as the level.
    if (level >= 25 && level < 40) set_timed_telepathy(player, level);
    if (!found) show_message("安全な気がする。");
    return true;
}

bool neural_blast(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    // The roll is 1 to 100 and must be below twice the level, so the chance of a beam is 2 * level
    // - 1 percent: 19 at level 10 and 99 at level 50. Otherwise the same damage goes out as a ball
    // of radius 0.
    const bool beam = random_below(100) + 1 < player.level * 2;
    const int damage = roll_dice(neural_blast_dice(player.level), neural_blast_sides(player.level));
    if (beam) {
        aim_bolt_from_player(*direction, beam_flags, GF_PSI, damage);
    } else {
        launch_ball(player, *direction, GF_PSI, damage, 0);
    }
    return true;
}

bool minor_displacement(creature_record& player) {
    teleport_player_by_distance(player, 10);
    return true;
}

bool major_displacement(creature_record& player) {
    teleport_player_by_distance(player, player.level * 5);
    return true;
}

bool domination(creature_record& player) {
    // From level 30 no direction is asked, so the power cannot be cancelled; it tries to charm
    // everything in view at twice the level. Below that, one aimed target faces a different effect
    // at strength equal to the level.
    if (player.level >= 30) {
        project_all_in_view(GF_CHARM, player.level * 2);
        return true;
    }
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    launch_ball(player, *direction, GF_DOMINATION, player.level, 0);
    return true;
}

bool pulverise(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    // Radius 0 through level 20, then 1, growing by one every eight levels from 28 on.
    const int radius = player.level > 20 ? (player.level - 20) / 8 + 1 : 0;
    launch_ball(player, *direction, GF_TELEKINESIS, roll_dice(telekinetic_dice(player.level), 8), radius);
    return true;
}

// Each resistance joins the stone skin five levels after the last, from acid at 15 to poison at
// 35, and all are given the level as their length.
bool character_armour(creature_record& player) {
    const int level = player.level;
    set_timed_stone_skin(player, level);
    if (level > 14) set_timed_resist_acid(player, level);
    if (level > 19) set_timed_resist_fire(player, level);
    if (level > 24) set_timed_resist_cold(player, level);
    if (level > 29) set_timed_resist_elec(player, level);
    if (level > 34) set_timed_resist_poison(player, level);
    return true;
}

bool psychometry(creature_record& player) {
    // Below level 25 an item is sensed, and from 25 on one is chosen and identified. Either way,
    // the result of the call decides whether the power counts as used.
    return player.level < 25 ? sense_one_item() : identify_chosen_item(player);
}

bool mind_wave(creature_record& player) {
    show_message("精神を捻じ曲げる波動を発生させた！");
    const int level = player.level;
    if (level < 25) {
        // The weaker form is a burst around the player: at level 18, radius 3 and strength 54. The
        // later form covers everything in view but rolls its strength from 1 upwards, so it can
        // come out lower.
        launch_projection(&player, level / 10 + 2, player.pos(), level * 3, GF_PSI, PROJ_AFFECT_CREATURES);
    } else {
        project_all_in_view(GF_PSI, 1 + random_below(mind_wave_sides(level)));
    }
    return true;
}

// The test of each state names the other song: heroism is looked for in the song of speed, and the reverse.
bool counts_as_heroic(const creature_record& player) {
    return player.timed_hero != 0 || player.sings(Song::speed) || player.sings(Song::great_heroism);
}
bool counts_as_hasted(const creature_record& player) {
    return player.timed_fast != 0 || player.sings(Song::heroism) || player.sings(Song::great_heroism);
}

bool adrenaline_channeling(creature_record& player) {
    set_timed_afraid(player, 0);
    set_timed_stun(player, 0);
    // Tested before the two timers are set below. Afterwards both would be running, both helpers
    // would return true, and the healing would not happen.
    if (!counts_as_heroic(player) || !counts_as_hasted(player)) heal_hit_points(player, player.level);
    // One roll serves both states. At level 23 it gives 11 to 44 turns, shown as 10+d34.
    const int turns = 11 + random_below(adrenaline_sides(player.level));
    set_timed_hero(player, turns);
    set_timed_fast(player, turns);
    return true;
}

bool telekinesis(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    // The limit is a weight in tenths of a pound: level 26 gives 390, or 39 pounds.
    fetch_object(player, *direction, player.level * 15, true);
    return true;
}

bool psychic_drain(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    if (launch_ball(player, *direction, GF_PSI_DRAIN, roll_dice(player.level / 2, 6), 0)) {
        // Runs only when launch_ball reports true. It adds 1 to 150 to the field that the_world
        // lowers to gain time, so a successful drain puts off the player's next action.
        player.energy_to_act = static_cast<std::int16_t>(player.energy_to_act + 1 + random_below(150));
    }
    return true;
}

bool psycho_spear(creature_record& player) {
    const std::optional<int> direction = ask_aim_direction(player);
    if (!direction) return false;
    // Gives 3 * level + d(3 * level), so at level 35 the damage is 106 to 210.
    const int damage = player.level * 3 + 1 + random_below(player.level * 3);
    aim_bolt_from_player(*direction, beam_flags, GF_PSY_SPEAR, damage);
    return true;
}

/// The energy that stopping time lends: the more mana there is to spend, the longer the world waits.
int stopped_time_energy(const creature_record& player) {
    return 1000 + static_cast<std::int16_t>(player.mana) + 50;
}

bool the_world(creature_record& player) {
    // Time cannot be stopped twice. The refusal comes before any change, so the energy is not
    // lowered again.
    if (player_time_stop) {
        show_message("既に時は止まっている。");
        return false;
    }
    player_time_stop = true;
    show_message("「時よ！」");
    show_message();
    // The subtraction is done in int and clamped before narrowing, so a very low value stops at
    // INT16_MIN instead of wrapping round to a large positive one. With 200 mana the amount taken
    // off is 1250.
    player.energy_to_act = static_cast<std::int16_t>(
        std::max(player.energy_to_act - stopped_time_energy(player), static_cast<int>(INT16_MIN)));
    redraw_word |= Redraw::map;
    player.update_word |= Update::monsters;
    window_word |= Window::overhead | Window::dungeon_view;
    // Called last, after the redraw, update and window flags are set, so that they are already
    // waiting when pending work is processed.
    process_all_pending(player);
    return true;
}

std::string neural_blast_info(const creature_record& player) {
    return format_text(" %s%dd%d", info_label::damage, neural_blast_dice(player.level),
                       neural_blast_sides(player.level));
}
std::string minor_displacement_info(const creature_record&) {
    return format_text(" %s10", info_label::range);
}
std::string major_displacement_info(const creature_record& player) {
    return format_text(" %s%d", info_label::range, player.level * 5);
}
std::string pulverise_info(const creature_record& player) {
    return format_text(" %s%dd8", info_label::damage, telekinetic_dice(player.level));
}
std::string character_armour_info(const creature_record& player) {
    return format_text(" %s%d", info_label::duration, player.level);
}
// Switches at level 25, like the effect. Below that it shows half of the burst's strength, 27 at
// level 18; from there on, the die that is rolled.
std::string mind_wave_info(const creature_record& player) {
    if (player.level < 25) return format_text(" %s%d", info_label::damage, player.level * 3 / 2);
    return format_text(" %sd%d", info_label::damage, mind_wave_sides(player.level));
}
std::string adrenaline_info(const creature_record& player) {
    return format_text(" %s10+d%d", info_label::duration, adrenaline_sides(player.level));
}
// Shown in kilograms, from ten times the pounds of the weight that the power can lift.
std::string telekinesis_info(const creature_record& player) {
    // Works in hundredths of a kilogram to avoid floating point. Level 26 gives 1769, which prints
    // as 17.6kg, the last digit being cut off, not rounded.
    const int weight = player.level * 68040 / 1000;
    return format_text(" 最大重量:%d.%dkg", weight / 100, weight % 100 / 10);
}
std::string psychic_drain_info(const creature_record& player) {
    return format_text(" %s%dd6", info_label::damage, player.level / 2);
}
std::string psycho_spear_info(const creature_record& player) {
    return format_text(" %sd%d+%d", info_label::damage, player.level * 3, player.level * 3);
}
std::string the_world_info(const creature_record& player) {
    return format_text(" 行動:%ld回", static_cast<long>((player.mana - player.energy_to_act + 50) / 100));
}

// The order is that of the first row set in mind_power_table, because one number selects both the
// row with level and cost and the function run here.
constexpr std::array<MindPowerAct, 14> psionic_powers = {{
    {precognition},
    {neural_blast, neural_blast_info},
    {minor_displacement, minor_displacement_info},
    {major_displacement, major_displacement_info},
    {domination},
    {pulverise, pulverise_info},
    {character_armour, character_armour_info},
    {psychometry},
    {mind_wave, mind_wave_info},
    {adrenaline_channeling, adrenaline_info},
    {telekinesis, telekinesis_info},
    {psychic_drain, psychic_drain_info},
    {psycho_spear, psycho_spear_info},
    {the_world, the_world_info},
}};

} // namespace

bool psionics_power_effect(creature_record& player, int power) {
    return run_mind_power(psionic_powers, player, power);
}

std::string psionics_power_info(const creature_record& player, int power) {
    return mind_power_info_of(psionic_powers, player, power);
}
