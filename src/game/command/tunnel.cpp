/*
 * Digs into a neighbouring obstacle, either by the plain digging command or as one choice of the
 * general alter command. Both commands give run_grid_command a handler that judges the grid by its
 * apparent feature, and tunnel_at then tests the grid itself before digging. The bool that travels
 * back up through these calls means that the work is unfinished, so success, refusal and a fight
 * end in false.
 */
#include "game/command/tunnel.h"

#include "core/message.h"
#include "core/random.h"
#include "core/sound_request.h"
#include "game/command/disarm.h"
#include "game/command/doors.h"
#include "game/command/grid_command.h"
#include "game/melee/melee.h"
#include "game/move/search.h"
#include "model/creature.h"
#include "model/player_turn.h"
#include "model/sound.h"
#include "world/feature_change.h"
#include "world/grid_terrain.h"

namespace {

constexpr int search_while_digging_percent = 25;

// Runs before tunnel_at sets the energy or asks for a sound, so neither happens there for a grid
// that is refused.
bool check_tunnel_target(Pos pos) {
    if (!cell_at(pos).info.has(CellInfo::remembered)) return refuse_attempt("そこには何も見当たらない。");
    if (!grid_has(pos, Terrain::tunnel)) return refuse_attempt("そこには掘るものが見当たらない。");
    return true;
}

// These two give true while there is more to dig.

bool clear_rubble(creature_record& digger, Pos pos) {
    const std::string& name = apparent_feature_at(pos).name;
    // With power 10 the draw runs from 0 to 199, so a skill of 50 succeeds on 50 of 200 draws, a
    // quarter of the tries. A skill of 0 never succeeds.
    if (digger.skill_digging <= random_below(20 * feature_at(pos).power)) {
        show_message_formatted("%sをくずしている。", name);
        return true;
    }
    show_message_formatted("%sをくずした。", name);
    alter_grid_by_action(pos, Terrain::tunnel);
    digger.update_word |= Update::flow;
    return false;
}

// Harder than rubble, because the power counts once as a fixed threshold and again in the draw.
// Felling a tree does not ask for the flow update, while opening a wall does.
bool dig_through(creature_record& digger, Pos pos) {
    const Feature& obstacle = feature_at(pos);
    const Feature& look = apparent_feature_at(pos);
    const bool is_tree = look.has(Terrain::tree);

    // With power 10 the number to beat runs from 10 to 409, so a skill of 50 wins on 40 of 400
    // draws. A skill no greater than the power can never get through.
    if (digger.skill_digging <= obstacle.power + random_below(40 * obstacle.power)) {
        show_message_formatted(is_tree ? "%sを切っている。" : "%sに穴を掘っている。", look.name);
        if (is_tree && percent_chance(search_while_digging_percent)) search_adjacent_grids(digger);
        return true;
    }

    if (is_tree) {
        show_message_formatted("%sを切り払った。", look.name);
    } else {
        show_message("穴を掘り終えた。");
        digger.update_word |= Update::flow;
    }
    if (obstacle.has(Terrain::glass)) request_sound_effect(Sound::glass);
    alter_grid_by_action(pos, Terrain::tunnel);
    return false;
}

} // namespace

bool tunnel_at(Pos pos) {
    creature_record& player = player_creature;
    if (!check_tunnel_target(pos)) return false;
    command_energy = normal_action_energy;
    request_sound_effect(Sound::dig);

    bool goes_on = false;
    if (grid_has(pos, Terrain::permanent)) {
        // Permanent rock that shows its nature is called too hard. If the grid looks like
        // something else, the vaguer message is used. Either way the turn is spent and the digging
        // does not go on.
        show_message(apparent_feature_at(pos).has(Terrain::permanent) ? "この岩は硬すぎて掘れないようだ。"
                                                                      : "そこは掘れない!");
    } else {
        goes_on = grid_has(pos, Terrain::can_dig) ? clear_rubble(player, pos) : dig_through(player, pos);
    }

    // Tested after the digging step, on the grid as it is by then. The search leaves the result
    // unchanged.
    if (grid_is_secret_door(cell_at(pos)) && percent_chance(search_while_digging_percent))
        search_adjacent_grids(player);
    return goes_on;
}

void tunnel_command() {
    run_grid_command([](Pos pos, int) {
        const Feature& look = apparent_feature_at(pos);
        if (look.has(Terrain::door)) return refuse_attempt("ドアは掘れない。");
        if (!look.has(Terrain::tunnel)) return refuse_attempt("そこは掘れない。");
        // A monster in the way ends the handler with false before tunnel_at is reached.
        return !attack_monster_in_the_way(pos) && tunnel_at(pos);
    });
}

void alter_command() {
    run_grid_command([](Pos pos, int direction) {
        command_energy = normal_action_energy;
        if (cell_at(pos).monster_index != 0) {
            melee_attack_grid(player_creature, pos);
            return false;
        }

        // The order of the tests decides when a feature has several of these flags: one that can
        // be both bashed and tunnelled is bashed.
        const Feature& look = apparent_feature_at(pos);
        if (look.has(Terrain::open)) return unlock_door(pos);
        if (look.has(Terrain::bash)) return bash_door_at(pos, direction);
        if (look.has(Terrain::tunnel)) return tunnel_at(pos);
        if (look.has(Terrain::close)) return close_door_at(pos);
        if (look.has(Terrain::disarm)) return disarm_trap_at(player_creature, pos, direction);
        return refuse_attempt("何もない空中を攻撃した。");
    });
}
