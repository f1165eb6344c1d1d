/*
 * Runs the arena's counter, where `arena_action` turns a building action code into an
 * announcement, the rules or a fight. Progress lives in `arena_fight_index`: 0 to 38 are ladder
 * fights, 39 is the ceremony, 40 the last challenger, and anything higher means that no fight is
 * left. A fight does not happen here: `start_fight` sets the flags for leaving the building and
 * the floor, and control then returns to the caller.
 */
#include "town/arena.h"

#include "core/file_viewer.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "creature/timed_effects.h"
#include "model/building.h"
#include "model/creature.h"
#include "model/floor_change_mode.h"
#include "model/location.h"
#include "model/species.h"
#include "town/building.h"
#include "town/indoors.h"
#include "town/purse.h"

namespace {

creature_record& player = player_creature;

// The ceremony's text spells this sum out, so the two must change together.
constexpr std::int32_t champion_prize = 1000000;

void announce_next_opponent() {
    if (arena_fight_index == arena_ceremony_index) {
        show_message("あなたは勝利者だ。 アリーナでのセレモニーに参加しなさい。");
    } else if (arena_fight_index > arena_ceremony_index) {
        show_message("あなたはすべての敵に勝利した。");
    } else {
        show_message_formatted("%s に挑戦するものはいないか？",
                               species_info[arena_table[arena_fight_index].species].name);
    }
}

void show_rules() {
    const SavedScreen saved;
    show_text_file(true, "arena_j.txt");
}

// Pays the prize and moves the index from 39 to 40, so it can't be paid twice and the next request
// for a fight meets the challenger.
void hold_ceremony() {
    clear_building_rows(5, 19);
    put_text_at_default(0, 5, "アリーナの優勝者！");
    put_text_at_default(0, 7, "おめでとう！あなたは全ての敵を倒しました。");
    put_text_at_default(0, 8, "賞金として $1,000,000 が与えられます。");
    erase_row(10);
    erase_row(11);
    receive_gold(champion_prize);
    show_message("スペースキーで続行");
    discard_keys_pending = true;
    ++arena_fight_index;
}

// On foot anyone may enter; a rider needs to be of one of the two classes named here.
bool may_ride_in() {
    return !player.is_riding() || player.class_index == Class::beastmaster || player.class_index == Class::cavalry;
}

// Only sets state. `leaving_floor` and `leave_building` work as a pair, as the player has to get
// out of both the building and the present floor.
void start_fight() {
    player.arena_exit_open = false;
    clear_player_timed_effects();
    floor_change_mode |= FloorChange::keep;
    in_arena = true;
    player.leaving_floor = true;
    leave_building = true;
}

// The order of the tests matters: the ceremony comes first because its index has no opponent. Past
// 40 there is only a message, and at 40 the player may still decline, which leaves the index as it
// was.
void enter_arena() {
    if (arena_fight_index == arena_ceremony_index) return hold_ceremony();
    if (arena_fight_index > arena_challenger_index) {
        show_message("あなたはアリーナに入り、しばらくの間栄光にひたった。");
        discard_keys_pending = true;
        return;
    }
    if (arena_fight_index == arena_challenger_index) {
        show_message("君のために最強の挑戦者を用意しておいた。");
        discard_keys_pending = true;
        if (!ask_yes_no("挑戦するかね？")) return show_message("残念だ。");
    } else if (!may_ride_in()) {
        show_message("ペットに乗ったままではアリーナへ入れさせてもらえなかった。");
        discard_keys_pending = true;
        return;
    }
    start_fight();
}

} // namespace

// Indexed by `arena_fight_index`. Entry 39 has species 0 because the ceremony takes that turn, and
// entry 40 is the challenger. Adding a fight to the ladder means raising both index constants in
// the header.
const std::array<ArenaFight, arena_challenger_index + 1> arena_table = {{
    {1059, Tval::none, 0},    {1060, Tval::none, 0},   {1097, Tval::none, 0},   {230, Tval::none, 0},
    {241, Tval::none, 0},     {255, Tval::potion, 29}, {270, Tval::none, 0},    {285, Tval::none, 0},
    {293, Tval::none, 0},     {321, Tval::none, 0},    {348, Tval::potion, 37}, {367, Tval::none, 0},
    {395, Tval::none, 0},     {396, Tval::none, 0},    {403, Tval::none, 0},    {417, Tval::rod, 29},
    {436, Tval::none, 0},     {453, Tval::none, 0},    {464, Tval::none, 0},    {471, Tval::none, 0},
    {479, Tval::scroll, 46},  {490, Tval::none, 0},    {504, Tval::scroll, 38}, {539, Tval::none, 0},
    {569, Tval::rod, 18},     {593, Tval::none, 0},    {621, Tval::scroll, 21}, {623, Tval::none, 0},
    {1061, Tval::scroll, 44}, {1062, Tval::none, 0},   {657, Tval::wand, 30},   {666, Tval::none, 0},
    {702, Tval::potion, 57},  {720, Tval::none, 0},    {768, Tval::rod, 2},     {786, Tval::staff, 26},
    {798, Tval::scroll, 47},  {988, Tval::staff, 19},  {847, Tval::rod, 9},     {0, Tval::none, 0},
    {871, Tval::scroll, 52},
}};

void arena_action(int code) {
    switch (code) {
    case building_action::next_opponent: return announce_next_opponent();
    case building_action::arena_rules: return show_rules();
    case building_action::arena_fight: return enter_arena();
    default: return;
    }
}
