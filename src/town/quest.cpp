/*
 * Runs the castle's quest desk, the entrance to a quest level and the search for the quest that
 * belongs to a level. The castle action takes a quest number from the grid under the player and
 * acts on that quest's status: an untaken one is offered, a completed or failed one is shown and
 * moved to its closing status. Entering puts the grid's number into current_quest and requests a
 * floor change. Progress is kept in the shared quest_list records, some of whose fields are filled
 * by reading the quest file.
 */
#include "town/quest.h"

#include <array>

#include "core/format.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/scoped_value.h"
#include "core/screen_text.h"
#include "creature/exclamation.h"
#include "data/map_file.h"
#include "game/quest_abandon.h"
#include "model/creature.h"
#include "model/dungeon_id.h"
#include "model/floor_change_mode.h"
#include "model/grid.h"
#include "model/location.h"
#include "model/player_turn.h"
#include "model/quest.h"
#include "model/species.h"
#include "monster/placement/species_choice.h"
#include "town/indoors.h"
#include "world/grid_terrain.h"

namespace {

creature_record& player = player_creature;

constexpr int first_text_row = 8;

// Returns a reference into quest_list, so changes made through it last. With number 0 the
// reference is to entry 0, which stands for no quest; callers test the number before using the
// record.
quest_record& quest_on_grid(int& number) {
    number = cell_at(player.pos()).special;
    return quest_list[number];
}

/// Any common species near the quest's level.
int draw_quest_species(int level) {
    while (true) {
        // A quest of level 20 draws with a level from 25 to 30. Draws are repeated until a species
        // passes, so the allocation must already be prepared.
        const int species = choose_species_by_level(level + 5 + random_below(6));
        if (species != 0 && !species_info[species].is_unique() && species_info[species].rarity == 1) return species;
    }
}

// Fills only what the quest leaves open: a species or target of 0 means not chosen yet, and a
// value already set is kept. The kill count restarts in either case.
void settle_kill_order(quest_record& quest) {
    if (quest.species == 0) {
        prepare_species_allocation({});
        quest.species = static_cast<std::int16_t>(draw_quest_species(quest.level));
    }
    if (quest.kill_target == 0) {
        // The comparison takes in the whole sum: rolls of 8, 9 and 10 give a single kill, three
        // times in ten, and the others a target of 2 to 4.
        quest.kill_target = static_cast<std::int16_t>(1 + random_below(10) > 7 ? 1 : 2 + random_below(3));
    }
    quest.killed = 0;
}

void offer_quest(int number, quest_record& quest) {
    // The quest's type decides the branch below, so a record still without one is read from the
    // quest file first.
    if (quest.type == QuestType::none) process_quest_file(number, MapFileMode::quest_data);
    if (quest.type == QuestType::kill_species) {
        settle_kill_order(quest);
        put_text_at_default(
            0, first_text_row,
            format_text("クエスト: %sを %d体倒す", species_info[quest.species].name, quest.kill_target));
    } else {
        show_quest_info(number);
    }
    if (ask_yes_no("このクエストを受諾しますか？")) {
        quest.status = QuestStatus::taken;
        all_pets_follow = true;
        show_message_formatted("クエスト『%s』を受諾しました。", quest.name);
    }
    clear_building_rows(4, 18);
}

void refuse_second_quest() {
    put_text_at_default(3, 8, "あなたは現在のクエストを終了させていません！");
    put_text_at_default(3, 9, "CTRL-Qを使えばクエストの状態がチェックできます。");
    put_text_at_default(3, 12, "クエストを終わらせたら戻って来て下さい。");
}

constexpr std::array<const char*, 5> guardian_notices = {
    "床にメッセージが刻まれている:", "壁にメッセージが刻まれている:", "メッセージを見つけた:",
    "何かが階段の上に書いてある:", "巻物を見つけた。メッセージが書いてある:"};

} // namespace

void show_quest_info(int number) {
    // The reading comes first because it supplies the text lines printed below.
    process_quest_file(number, MapFileMode::quest_texts);
    const quest_record& quest = quest_list[number];
    put_text_at_default(0, 5, format_text("クエスト情報 (危険度: %d 階相当)", quest.level));
    put_text_at_default(0, 7, quest.name);
    // At most ten lines are shown, on rows 8 to 17, within the rows that the castle action clears.
    for (int line = 0; line < std::ssize(quest_text_lines) && line < 10; ++line) {
        put_text_at(0, first_text_row + line, Colour::yellow, quest_text_lines[line]);
    }
}

void castle_quest_action() {
    clear_building_rows(4, 18);
    int number = 0;
    quest_record& quest = quest_on_grid(number);
    if (number == 0) {
        put_text_at_default(3, 8, "今のところクエストはありません。");
        return;
    }
    switch (quest.status) {
    case QuestStatus::untaken: return offer_quest(number, quest);
    case QuestStatus::taken: return refuse_second_quest();
    case QuestStatus::completed:
        // The status changes before the quest file is read, while the failed case below changes it
        // afterwards. The file is thus read as rewarded here and as failed there; keep both orders
        // if its contents depend on the status.
        quest.status = QuestStatus::rewarded;
        show_quest_info(number);
        all_pets_follow = true;
        return;
    case QuestStatus::failed:
        show_quest_info(number);
        quest.status = QuestStatus::failure_reported;
        all_pets_follow = true;
        return;
    // A quest already rewarded or reported as failed gets no text, only the cleared rows.
    default: return;
    }
}

void enter_quest_command() {
    // Set before the checks, so the action's energy is also set on a wrong grid or after a
    // refusal.
    command_energy = normal_action_energy;
    if (!grid_has(player.pos(), Terrain::quest_enter)) {
        show_message("ここにはクエストの入口はない。");
        return;
    }
    show_message("ここにはクエストへの入口があります。");
    if (!ask_yes_no("クエストに入りますか？")) return;
    if (exclaims_at_events(player)) show_message("『とにかく入ってみようぜぇ。』");
    if (player.personality == Personality::chargeman) show_message("『全滅してやるぞ！』");

    player.set_surface_pos({});
    abandon_current_quest(player);
    // Has to precede the next assignment: the type tested must not be that of the quest being
    // entered.
    if (quest_list[current_quest].type != QuestType::random) current_level = 1;
    current_quest = cell_at(player.pos()).special;
    player.leaving_floor = true;
}

void announce_quest_guardians(int number) {
    if (number == 0) return;
    quest_record& quest = quest_list[number];
    show_message(guardian_notices[random_below(std::ssize(guardian_notices))]);
    show_message();
    const Species& guardian = species_info[quest.species];
    if (quest.kill_target != 1) {
        show_message_formatted("注意しろ！この階は%d体の%sによって守られている！", quest.kill_target, guardian.name);
    } else if (guardian.is_unique() && guardian.max_alive == 0) {
        show_message("この階は以前は誰かによって守られていたようだ…。");
        quest.status = QuestStatus::finished;
    } else {
        show_message_formatted("注意せよ！この階は%sによって守られている！", guardian.name);
    }
}

int quest_index_for_level(int level) {
    // A quest the player is inside wins over any match by level. After it come the fixed quests,
    // then the random ones.
    if (current_quest != 0) return current_quest;
    for (int number = 1; number < quest_list.count(); ++number) {
        const quest_record& quest = quest_list[number];
        if (quest.status == QuestStatus::taken && quest.type == QuestType::kill_on_level &&
            !quest.flags.has(QuestFlag::own_map) && quest.level == level && quest.dungeon == dungeon_type) {
            return number;
        }
    }
    return random_quest_index_for_level(level);
}

int random_quest_index_for_level(int level) {
    if (dungeon_type != dungeon_id::random_quests) return 0;
    // The range of random quest numbers is also bounded by the table's size, so a shorter table is
    // not read past its end.
    for (int number = quest_id::first_random; number <= quest_id::last_random && number < quest_list.count();
         ++number) {
        const quest_record& quest = quest_list[number];
        if (quest.type == QuestType::random && quest.status == QuestStatus::taken && quest.level == level &&
            quest.dungeon == dungeon_id::random_quests) {
            return number;
        }
    }
    return 0;
}
