/*
 * Runs the smith's menus and hands the chosen action to the functions that do the work. Both the
 * action menu and the category menu are a `Menu`, which `run_menu` draws and reads keys for until
 * a line is chosen or the menu is left. `choose_or_replay` wraps it for real commands, taking the
 * answer from the recorded keys when it can and recording a new one otherwise. Browsing calls
 * `run_menu` directly, so it neither reads nor records repeat keys.
 */
#include "object/smith/smithing.h"

#include "core/command_state.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "model/creature.h"
#include "object/smith/smith_work.h"

namespace {

constexpr int menu_column = 14;
constexpr int first_menu_row = 2;

/// A short list that is answered by letter, or with a cursor when the command came from the command menu.
struct Menu {
    std::vector<std::string> lines; ///< As letter mode shows them: "  a) " and the label.
    std::string letter_prompt;
    std::string cursor_prompt;
    int cursor = 0;

    int size() const { return static_cast<int>(lines.size()); }
};

// Length of the "  a) " prefix, which cursor mode cuts off. Each menu line must be at least this
// long, or `substr` throws.
constexpr int letter_width = 5;

std::string lettered_line(int position, std::string_view label) {
    return format_text("  %c) %s", 'a' + position, label);
}

void draw_menu(const Menu& menu) {
    for (int i = 0; i < menu.size(); ++i) {
        const std::string& line = menu.lines[i];
        const char* marker = i == menu.cursor ? "》" : "  ";
        const std::string text =
            !command_from_menu ? line : format_text(" %s %s", marker, std::string_view(line).substr(letter_width));
        clear_line_and_put_text(menu_column, first_menu_row + i, text);
    }
}

/// The position of the chosen line; none when the menu is left.
std::optional<int> run_menu(Menu& menu) {
    // Redrawing on each pass is what shows a moved cursor. Keys that mean nothing just go round
    // again.
    while (true) {
        draw_menu(menu);
        const auto typed = ask_for_key(command_from_menu ? menu.cursor_prompt : menu.letter_prompt, true);
        if (!typed) return std::nullopt;

        // Lowered first, so capital letters choose too.
        const int code = to_lower(*typed);
        if (!command_from_menu) {
            if (code >= 'a' && code < 'a' + menu.size()) return code - 'a';
        } else if (code == 'x' || is_enter_key(code)) {
            return menu.cursor;
        } else if (is_one_of(code, '2', 'j')) {
            menu.cursor = (menu.cursor + 1) % menu.size();
        } else if (is_one_of(code, '8', 'k')) {
            // The size is added before subtracting so that the remainder is not negative: in a
            // menu of 7, going up from 0 gives (0 + 7 - 1) % 7 = 6.
            menu.cursor = (menu.cursor + menu.size() - 1) % menu.size();
        }
    }
}

/// The chosen line counted from 1, as it is recorded for a repeat of the command.
std::optional<int> choose_or_replay(Menu menu) {
    // A stored key outside the menu is dropped and the player is asked instead. The range check
    // matters because callers use the number as an index or an enum value unchecked.
    if (const auto stored = pop_repeat_key(); stored && *stored >= 1 && *stored <= menu.size()) return stored;

    // Comes after the replay test, so a repeated command draws no menu.
    const SavedScreen saved;
    const auto position = run_menu(menu);
    if (!position) return std::nullopt;
    push_repeat_key(*position + 1);
    return *position + 1;
}

std::optional<EssenceCategory> choose_essence_category() {
    Menu menu = {{}, "何を付加しますか:", "どの種類のエッセンス付加を行いますか？"};
    // The order is fixed by the cast below: the first name stands for the category of value 1, the
    // second for 2, and so on. `menu.size()` grows with each line and so supplies the next letter.
    for (const char* name : {"武器属性", "耐性", "能力", "数値", "スレイ", "ESP", "その他"})
        menu.lines.push_back(lettered_line(menu.size(), name));
    const auto number = choose_or_replay(menu);
    if (!number) return std::nullopt;
    return static_cast<EssenceCategory>(*number);
}

// Asks a second menu after the action menu. A repeat therefore holds two keys, first the action
// and then the category, and they are read back in that order.
void add_essence_of_chosen_category() {
    if (const auto category = choose_essence_category()) add_essence_to_item(*category);
}

struct SmithAction {
    const char* line;
    void (*run)();
    const char* explanation;
};

// The letter is written into each line, while `run_menu` works it out from the position. Moving or
// inserting an action means relettering the lines after it, and it shifts the numbers recorded for
// repeats.
constexpr SmithAction actions[] = {
    {"  a) エッセンス一覧", list_stored_essences, "現在持っているエッセンスの一覧を表示する。"},
    {"  b) エッセンス抽出", extract_essences,
     "アイテムからエッセンスを取り出す。エッセンスを取られたアイテムは全く魔法がかかっていない初期状態に戻る。"},
    {"  c) エッセンス消去", remove_added_essence,
     "既にエッセンスが付加されたアイテムからエッセンスのみ消し去る。エッセンスは手に入らない。"},
    {"  d) エッセンス付加", add_essence_of_chosen_category,
     "アイテムにエッセンスを付加する。既にエッセンスが付加されたアイテムやアーティファクトには付加できない。"},
    {"  e) 武器/防具強化", [] { add_essence_to_item(EssenceCategory::strengthening); },
     "武器や防具を強化したり、攻撃で傷つかないようにしたりする。"
     "エッセンスが付加されたアイテムやアーティファクトに対しても使用できる。"},
};

Menu action_menu(std::string_view verb) {
    Menu menu = {{}, format_text("どの能力を%sますか:", verb), format_text("どの種類の技術を%sますか？", verb)};
    for (const SmithAction& action : actions) menu.lines.emplace_back(action.line);
    return menu;
}

// Clears rows 16 to 21 so that no part of a longer, earlier explanation remains. The text starts
// at row 17, because `row` is raised before each line is put.
void show_explanation(std::string_view explanation) {
    constexpr int top_row = 16;
    constexpr int bottom_row = 21;
    for (int row = top_row; row <= bottom_row; ++row) erase_row(row, menu_column);

    int row = top_row;
    for (const std::string& line : split_text_into_lines(62, explanation))
        put_text_at_default(menu_column + 1, ++row, line);
}

void browse_actions() {
    const SavedScreen saved;
    // The menu lives outside the loop and `run_menu` takes it by reference, so the cursor stays on
    // the line just explained.
    Menu menu = action_menu("調べ");
    while (const auto position = run_menu(menu)) show_explanation(actions[*position].explanation);
}

} // namespace

void command_smithing(bool browse_only) {
    // Browsing is answered before the checks on the player's state, so the explanations can be
    // read even when confused or blind.
    if (browse_only) return browse_actions();
    if (player_creature.timed_confused != 0) return show_message("混乱していて作業できない！");
    if (player_creature.timed_blind != 0) return show_message("目が見えなくて作業できない！");
    if (player_creature.timed_hallucinating != 0) return show_message("うまく見えなくて作業できない！");

    // The number counts from 1 and the table from 0.
    if (const auto number = choose_or_replay(action_menu("使い"))) actions[*number - 1].run();
}
