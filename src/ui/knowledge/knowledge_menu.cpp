/*
 * Shows a two-page menu of knowledge lists and runs the chosen one, until Escape closes it. One
 * table holds the key, text and function of each entry; drawing and key lookup both read it, so an
 * entry is added in one place. A single looks_changed flag is handed to each entry's function, and
 * redraw_command runs once at the end if the flag was set.
 */
#include "ui/knowledge/knowledge_menu.h"

#include "core/colour.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "magic/power/mutation.h"
#include "model/creature.h"
#include "term/screen.h"
#include "ui/knowledge/browsers.h"
#include "ui/knowledge/character_pages.h"
#include "ui/knowledge/list_pages.h"
#include "ui/knowledge/quest_pages.h"
#include "ui/screen_commands.h"

namespace {

struct KnowledgeEntry {
    char key;
    const char* text;
    void (*run)(bool& looks_changed);
};

// Gives a page without arguments the signature that KnowledgeEntry::run needs; the flag is left as
// it is.
template <void (*Page)()>
void page(bool&) {
    Page();
}

// The order sets the place on screen: the first ten entries fill page 1 and the rest page 2. Keys
// must differ, as entry_for returns the first match.
constexpr KnowledgeEntry knowledge_entries[] = {
    {'1', "(1) 既知の伝説のアイテム                 の一覧", page<known_artifacts_page>},
    {'2', "(2) 既知のアイテム                       の一覧",
     [](bool& changed) { known_objects_browser(changed, BrowseMode::viewing, browse_all); }},
    {'3', "(3) 既知の生きているユニーク・モンスター の一覧", page<living_uniques_page>},
    {'4', "(4) 既知のモンスター                     の一覧",
     [](bool& changed) { known_species_browser(changed, BrowseMode::viewing, browse_all); }},
    {'5', "(5) 倒した敵の数                         の一覧", page<kill_count_page>},
    {'6', "(6) 賞金首                               の一覧", page<wanted_list_page>},
    {'7', "(7) 現在のペット                         の一覧", page<current_pets_page>},
    {'8', "(8) 我が家のアイテム                     の一覧", page<home_items_page>},
    {'9', "(9) *鑑定*済み装備の耐性                 の一覧", page<equipment_resistance_page>},
    {'0', "(0) 地形の表示文字/タイル                の一覧",
     [](bool& changed) { feature_symbols_browser(changed, BrowseMode::viewing, browse_all, 0); }},
    {'a', "(a) 自分に関する情報                     の一覧", page<self_knowledge_page>},
    {'b', "(b) 突然変異                             の一覧", [](bool&) { view_mutation_list(player_creature); }},
    {'c', "(c) 武器の経験値                         の一覧", page<weapon_proficiency_page>},
    {'d', "(d) 魔法の経験値                         の一覧", page<spell_proficiency_page>},
    {'e', "(e) 技能の経験値                         の一覧", page<skill_proficiency_page>},
    {'f', "(f) プレイヤーの業                       の一覧", page<virtues_page>},
    {'g', "(g) 入ったダンジョン                     の一覧", page<dungeons_page>},
    {'h', "(h) 実行中のクエスト                     の一覧", page<quest_knowledge_page>},
    {'i', "(i) 現在の自動拾い/破壊設定              の一覧", page<autopick_list_page>},
};

constexpr int first_page_entries = 10;
constexpr int first_entry_row = 6;

void draw_knowledge_menu(int page_number) {
    term_clear_all();
    put_text_at_default(65, 2, format_text("%d/2 ページ", page_number));
    put_text_at_default(0, 3, "現在の知識を確認する");
    // Page 1 covers indexes 0 to 9 on rows 6 to 15, above the prompt on row 17. On page 2 index 10
    // lands on row 6 + 10 - 10 = 6.
    const int first = page_number == 1 ? 0 : first_page_entries;
    const int last = page_number == 1 ? first_page_entries : static_cast<int>(std::size(knowledge_entries));
    for (int i = first; i < last; ++i) put_text_at_default(5, first_entry_row + i - first, knowledge_entries[i].text);
    put_text_at_default(8, 17, "-続く-");
    put_text_at_default(0, 20, "コマンド:");
    put_text_at_default(1, 21, "ESC) 抜ける");
    put_text_at_default(30, 21, "SPACE) 次ページ");
}

// Searches both pages, so 'a' works while page 1 is shown. Null means that no entry has the key.
const KnowledgeEntry* entry_for(int key) {
    for (const KnowledgeEntry& entry : knowledge_entries) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

} // namespace

void knowledge_command() {
    show_message();
    bool looks_changed = false;
    {
        // The inner scope ends the life of saved before redraw_command runs.
        const SavedScreen saved;
        int page_number = 1;
        while (true) {
            draw_knowledge_menu(page_number);
            const int key = read_key();
            if (key == key::escape) break;
            if (key == ' ' || key == '-') {
                // 3 - 1 = 2 and 3 - 2 = 1, so both keys switch between the two pages.
                page_number = 3 - page_number;
            } else if (const KnowledgeEntry* entry = entry_for(key)) {
                entry->run(looks_changed);
                show_message();
            } else {
                beep_and_discard_keys();
            }
        }
        show_message();
    }
    if (looks_changed) redraw_command(player_creature);
}
