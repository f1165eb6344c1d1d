/*
 * Carries out the services a building sells. run_building_action checks the player's rights and
 * gold, then dispatch_action finds the slot's code in action_table and runs its handler. The
 * handler returns an Outcome, and the price of the slot is paid only when that says charged.
 * Services that handle money themselves report free, so nothing is paid twice. Unless the action
 * was refused or aborted, the check for a winner follows.
 */
#include <algorithm>
#include <span>

#include "core/file_viewer.h"
#include "core/format.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "creature/experience.h"
#include "creature/healing.h"
#include "creature/stats.h"
#include "creature/timed_effects.h"
#include "effect/item/identify.h"
#include "effect/teleport/recall.h"
#include "magic/power/mutation.h"
#include "magic/realm/spell_commands.h"
#include "model/building.h"
#include "model/creature.h"
#include "model/dungeon.h"
#include "model/dungeon_id.h"
#include "model/game_run.h"
#include "model/options.h"
#include "model/quest.h"
#include "model/species.h"
#include "model/wilderness.h"
#include "save/play_record.h"
#include "save/score_screen.h"
#include "town/arena.h"
#include "town/bounty.h"
#include "town/building.h"
#include "town/casino.h"
#include "town/indoors.h"
#include "town/inn.h"
#include "town/item_services.h"
#include "town/monster_battle.h"
#include "town/purse.h"
#include "town/quest.h"
#include "town/species_lookup.h"
#include "town/store_screen.h"
#include "town/store_stock.h"
#include "town/town_teleport.h"

namespace {

namespace code = building_action;

creature_record& player = player_creature;

/// What an action leaves for the building to do.
enum class Outcome {
    free,    ///< Nothing to pay, or the service took its own money.
    charged, ///< The price of the slot is due.
    aborted, ///< Nothing happened, not even the winner check.
};

struct ActionCall {
    building_record& building;
    int slot;
    int code;
    int price;
};

// A false result costs nothing but is free, not aborted, so the winner check still follows.
Outcome charged_if(bool done) {
    return done ? Outcome::charged : Outcome::free;
}

void show_building_help() {
    const SavedScreen saved;
    show_text_file(true, "jbldg.txt");
}

// The price is due whatever state the player was in, since nothing here reports whether there was
// anything to cure.
Outcome heal_completely(const ActionCall&) {
    heal_hit_points(player, 200);
    set_timed_poisoned(player, 0);
    set_timed_blind(player, 0);
    set_timed_confused(player, 0);
    set_timed_cut(player, 0);
    set_timed_stun(player, 0);
    return Outcome::charged;
}

Outcome restore_all_stats(const ActionCall&) {
    bool restored = false;
    // The |= calls restore_stat for every stat, where || would stop at the first one restored. One
    // restored stat costs as much as several.
    for (const Stat stat : all_stats) restored |= restore_stat(player, stat);
    return charged_if(restored);
}

Outcome identify_pack(const ActionCall&) {
    if (!ask_yes_no("持ち物を全て鑑定してよろしいですか？")) return Outcome::free;
    identify_entire_pack(player);
    show_message(" 持ち物全てが鑑定されました。");
    return Outcome::charged;
}

// Upper bound for the level prompt. The labyrinth answers 99 until the gatekeeper quest is
// finished; otherwise the dungeon's max_depth holds.
int teleport_level_bound(int dungeon) {
    const bool gate_open = quest_list[quest_id::gatekeeper].status == QuestStatus::finished;
    if (dungeon == dungeon_id::labyrinth && !gate_open) return 99;
    return d_info[dungeon].max_depth;
}

// Changes to the player and the records come after both prompts, so backing out of either one
// leaves them as they were.
Outcome teleport_to_level(const ActionCall& call) {
    clear_building_rows(4, 20);
    const int dungeon = prompt_dungeon_choice("にテレポート", 4, 0);
    // The dungeon choice used rows of the building's screen, so the screen is rebuilt before the
    // result is tested. An aborted choice then leaves it whole too.
    draw_building_screen(call.building);
    if (dungeon == 0) return Outcome::aborted;

    const Dungeon& chosen = d_info[dungeon];
    const int level =
        ask_for_quantity(format_text("%sの何階にテレポートしますか？", chosen.name), teleport_level_bound(dungeon));
    if (level <= 0) return Outcome::aborted;
    player.recall_countdown = 1;
    player.recall_target_dungeon = static_cast<std::uint8_t>(dungeon);
    // The prompt is given only an upper bound, so the level is brought into the dungeon's range
    // here: with depths 10 to 40, an answer of 3 becomes 10. The value is assigned, not raised, so
    // a shallow choice replaces a deeper one.
    deepest_level[dungeon] = static_cast<std::int16_t>(std::clamp<int>(level, chosen.min_depth, chosen.max_depth));
    if (record_maxdepth) record_play_event(PlayEvent::deepest_level_set, dungeon, "トランプタワーで");
    show_message("回りの大気が張りつめてきた...");
    redraw_word |= Redraw::effects;
    return Outcome::charged;
}

// The slot's action_extras entry selects the store. When find_store returns null, nothing opens
// and the action is still free.
Outcome open_store(const ActionCall& call) {
    if (store_record* store = find_store(call.building.action_extras[call.slot])) {
        run_store_screen(*store);
        draw_building_screen(call.building);
    }
    return Outcome::free;
}

// The price is handed to the service, so the outcome is free; returning charged would make
// run_building_action pay as well. Weapons and ammunition share the default branch.
Outcome enchant(const ActionCall& call) {
    switch (call.code) {
    case code::enchant_armour: enchant_item_action(0, call.price, 0, 1); break;
    case code::enchant_launcher: enchant_launcher_action(call.price); break;
    default: enchant_item_action(1, call.price, 1, 0); break;
    }
    return Outcome::free;
}

// The arrays behind the lists live as long as the table because they are written in its own
// initializer. A row filled from a temporary list would point at dead storage.
struct ActionRow {
    std::initializer_list<int> codes;
    Outcome (*run)(const ActionCall&);
};

// In the lambdas with a comma, the service runs first and the outcome after it is the result. A
// new code needs a row here, or choosing it does nothing.
const ActionRow action_table[] = {
    {{code::fully_identify}, [](const ActionCall&) { return charged_if(fully_identify_chosen_item(player, false)); }},
    {{code::building_help}, [](const ActionCall&) { return show_building_help(), Outcome::free; }},
    {{code::race_scores}, [](const ActionCall&) { return list_best_by_race(), Outcome::free; }},
    {{code::notables, code::heroes_records, code::records_of_all_ages},
     [](const ActionCall&) { return show_best_scores(), Outcome::free; }},
    {{code::castle_quest}, [](const ActionCall&) { return castle_quest_action(), Outcome::free; }},
    {{code::next_opponent, code::arena_rules, code::arena_fight},
     [](const ActionCall& call) { return arena_action(call.code), Outcome::free; }},
    {{code::in_between, code::casino_help, code::craps, code::roulette, code::dice_slots, code::poker},
     [](const ActionCall& call) { return casino_action(call.code), Outcome::free; }},
    {{code::night_at_the_inn, code::meal, code::rumour},
     [](const ActionCall& call) { return charged_if(inn_action(call.code)); }},
    {{code::species_lookup}, [](const ActionCall&) { return charged_if(building_species_lookup()); }},
    {{code::compare_weapons}, [](const ActionCall&) { return charged_if(compare_weapons_action()); }},
    {{code::enchant_weapon, code::enchant_armour, code::enchant_ammunition, code::enchant_launcher}, enchant},
    {{code::recharge_one}, [](const ActionCall&) { return recharge_item_action(), Outcome::free; }},
    {{code::identify_pack}, identify_pack},
    {{code::study}, [](const ActionCall&) { return study_command(), Outcome::free; }},
    {{code::heal}, heal_completely},
    {{code::restore_stats}, restore_all_stats},
    {{code::recall}, [](const ActionCall&) { return charged_if(toggle_recall(player, 1)); }},
    {{code::teleport_to_level}, teleport_to_level},
    {{code::unfinished}, [](const ActionCall&) { return show_message("(再実装中)"), Outcome::free; }},
    {{code::monster_battle}, [](const ActionCall&) { return monster_battle_bets(), Outcome::free; }},
    {{code::rare_beast_bounty}, [](const ActionCall&) { return show_rare_beast_bounty(), Outcome::free; }},
    {{code::today_target}, [](const ActionCall&) { return show_today_target(), Outcome::free; }},
    {{code::wanted_uniques}, [](const ActionCall&) { return show_wanted_uniques(), Outcome::free; }},
    {{code::exchange_corpses}, [](const ActionCall&) { return exchange_bounty_corpses(), Outcome::free; }},
    {{code::balance_ritual},
     [](const ActionCall&) { return show_message("平衡化の儀式を行なった。"), Outcome::charged; }},
    {{code::town_teleport}, [](const ActionCall&) { return charged_if(choose_town_teleport(player)); }},
    {{code::identify_one}, [](const ActionCall&) { return charged_if(identify_chosen_item(player, false)); }},
    {{code::recharge_all}, [](const ActionCall&) { return recharge_all_action(), Outcome::free; }},
    {{code::armour_class_info},
     [](const ActionCall&) { return charged_if(armour_class_info_action(player.armour_class + player.armour_bonus)); }},
    {{code::resize_item}, [](const ActionCall&) { return resize_item_action(), Outcome::free; }},
    {{code::open_store}, open_store},
};

Outcome dispatch_action(const ActionCall& call) {
    for (const ActionRow& row : action_table) {
        if (std::ranges::find(row.codes, call.code) != row.codes.end()) return row.run(call);
    }
    return Outcome::free;
}

// The contains test comes before the lookup, so a patron without a species entry stays silent.
void hear_patron() {
    const bool patron_watches =
        player.class_index == Class::chaos_warrior || creature_has_mutation(player, Trait::mut_patron_attention);
    if (!patron_watches || !species_info.contains(player.patron)) return;
    show_message_formatted("%sからの声が響いた。", species_info[player.patron].name);
    show_message("『よくやった、定命の者よ！』");
}

/// The character who has settled the winning quest is the winner, and hears so after every action.
void check_for_winner() {
    if (quest_list[quest_id::winning].status != QuestStatus::rewarded) return;
    redraw_word |= Redraw::title;
    winner_flag = 1;
    record_play_event(PlayEvent::free_text, 0, "見事にQuellmireの勝利者となった！");
    hear_patron();
    show_message("*** おめでとう ***");
    show_message("あなたはゲームをコンプリートしました。");
    show_message("準備が整ったら引退(自殺コマンド)しても結構です。");
    // Marks the nine squares around row 27, column 70 as known. The bounds test skips those that
    // lie off the map.
    for (int row = 26; row <= 28; ++row) {
        for (int column = 69; column <= 71; ++column) {
            if (is_in_wilderness({row, column})) wilderness_at({row, column}).known = true;
        }
    }
    // The rank raises the level limit, and a character held at the old limit takes the levels it now allows.
    player.divine_rank = 1;
    check_experience_level(player);
}

// A member passes the customer test too, since any standing but none makes a customer. A
// restriction of none opens the slot to everybody.
bool may_choose(const building_record& building, int slot) {
    switch (building.action_restrictions[slot]) {
    case Membership::customer: return is_building_customer(building);
    case Membership::member: return is_building_member(building);
    case Membership::none: break;
    }
    return true;
}

} // namespace

// Rights are checked before gold, and both before the service runs, so a refused player gets
// neither service nor winner check. The price is fixed at the start by the player's standing.
void run_building_action(building_record& building, int slot) {
    message_line_pending = false;
    show_message();
    const int price = building_action_price(building, slot);
    if (!may_choose(building, slot)) {
        show_message("それを選択する権利はありません！");
        return;
    }
    const int code = building.action_codes[slot];
    // The purse is not tested for recharge_one: its row in the table reports free, so the slot's
    // price is never taken for it.
    if (code != building_action::recharge_one && !can_afford(price)) {
        show_message("お金が足りません！");
        return;
    }

    const Outcome outcome = dispatch_action({building, slot, code, price});
    if (outcome == Outcome::aborted) return;
    // Gold for the slot leaves the purse only after the service has reported success.
    if (outcome == Outcome::charged) pay_gold(price);
    check_for_winner();
}
