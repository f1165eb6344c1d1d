/*
 * Decides whether a monster battle is over and settles the bet. `judge_monster_battle` counts the
 * monsters left, leaving out the player's mount: none standing pays nothing, a single one is the
 * winner, and several fight on until the time limit gives the stake back. Each ending then sets up
 * the next battle, while a battle still running returns before that.
 */
#include "game/world_step/battle_watch.h"

#include "core/message.h"
#include "model/game_time.h"
#include "monster/describe.h"
#include "monster/monster_list.h"
#include "monster/pet/riding.h"
#include "town/monster_battle.h"
#include "town/purse.h"

namespace {

constexpr int battle_time_limit = 1500;

// `battle_chosen` counts from 0, so a bet on 2 wins when the monster in slot 3 is left.
void declare_winner(creature_record& spectator, const creature_record& winner) {
    show_message_formatted("%sが勝利した！", describe_creature(winner));
    show_message();
    // The contestants fill the monster list from slot 1.
    if (winner.list_index != battle_chosen + 1) return show_message("残念でした。");
    show_message("おめでとうございます。");
    show_message_formatted("%d＄を受け取った。", battle_payout);
    receive_gold(spectator, battle_payout);
}

} // namespace

void judge_monster_battle(creature_record& spectator) {
    int standing = 0;
    const creature_record* last = nullptr;
    for (const creature_record& monster : living_monsters()) {
        if (is_player_mount(monster)) continue;
        ++standing;
        // Used only when exactly one monster is standing, and then it points to that one.
        last = &monster;
    }

    if (standing == 0) {
        show_message("相打ちに終わりました。");
        show_message();
    } else if (standing == 1) {
        declare_winner(spectator, *last);
    } else if (turn_counter - floor_entry_turn == battle_time_limit) {
        // The limit is tested for equality, so the draw is declared only by a call made when the
        // counter stands exactly 1500 past the floor's entry turn.
        show_message("申し分けありませんが、この勝負は引き分けとさせていただきます。");
        receive_gold(spectator, battle_stake);
        show_message();
    } else {
        return;
    }
    spectator.energy_to_act = 0;
    choose_battle_monsters();
}
