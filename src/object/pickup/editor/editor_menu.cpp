/*
 * Holds one table that serves both as the editor's command menu and as its list of control keys.
 * The menu draws a box of lettered entries, waits for a key, and calls itself one level deeper
 * when a sub-menu is picked. A sub-menu has no list of its own: it is the run of deeper entries
 * that follows its heading in the table. Control keys are looked up in the same table, so they
 * also work while a box is open.
 */
#include "object/pickup/editor/editor_menu.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "term/screen.h"

namespace {

// One row of the menu table. The label and level decide how it is shown, the key and command what
// it does; the row's position decides its letter and the sub-menu it belongs to.
struct MenuEntry {
    std::string_view label;
    int level; ///< 0 a top item, 1 an item of the sub-menu above it, -1 never shown but its key works.
    int key;   ///< A control key, or 0.
    EditorCommand command;
};

using C = EditorCommand;

// Evaluated while compiling, so a keyword entry costs no work at run time.
consteval C keyword(PickupKeyword keyword) {
    return keyword_command(keyword);
}

// The order carries meaning: items must directly follow their sub-menu heading, and moving an
// entry changes the letters of its box. The entry of level -1 has to stay last, because a level
// below that of the box ends the box, and anything after it would not be shown.
constexpr std::array menu_entries = {
    MenuEntry{"ヘルプ", 0, 0, C::help},
    MenuEntry{"セーブ無しで終了", 0, control('Q'), C::quit},
    MenuEntry{"セーブして終了", 0, control('W'), C::save_and_quit},
    MenuEntry{"全ての変更を破棄", 0, control('Z'), C::revert},
    MenuEntry{"編集", 0, 0, C::submenu},
    MenuEntry{"カット", 1, control('X'), C::cut},
    MenuEntry{"コピー", 1, control('C'), C::copy},
    MenuEntry{"ペースト", 1, control('V'), C::paste},
    MenuEntry{"選択範囲の指定", 1, control('G'), C::mark},
    MenuEntry{"行の残りを削除", 1, control('K'), C::kill_line},
    MenuEntry{"1文字削除", 1, control('D'), C::delete_char},
    MenuEntry{"バックスペース", 1, control('H'), C::backspace},
    MenuEntry{"改行", 1, control('J'), C::new_line},
    MenuEntry{"改行", 1, control('M'), C::new_line},
    MenuEntry{"検索", 0, 0, C::submenu},
    MenuEntry{"文字列で検索", 1, control('S'), C::search},
    MenuEntry{"前方へ再検索", 1, 0, C::search_forward},
    MenuEntry{"後方へ再検索", 1, control('R'), C::search_backward},
    MenuEntry{"アイテムを選択して検索", 1, control('Y'), C::search_by_item},
    MenuEntry{"自動破壊されたアイテムで検索", 1, 0, C::search_by_destroyed},
    MenuEntry{"カーソル移動", 0, 0, C::submenu},
    MenuEntry{"左          (←矢印キー)", 1, control('B'), C::left},
    MenuEntry{"下          (↓矢印キー)", 1, control('N'), C::down},
    MenuEntry{"上          (↑矢印キー)", 1, control('P'), C::up},
    MenuEntry{"右          (→矢印キー)", 1, control('F'), C::right},
    MenuEntry{"行の先頭", 1, control('A'), C::line_start},
    MenuEntry{"行の終端", 1, control('E'), C::line_end},
    MenuEntry{"上のページ  (PageUpキー)", 1, control('O'), C::page_up},
    MenuEntry{"下のページ  (PageDownキー)", 1, control('L'), C::page_down},
    MenuEntry{"1行目へ移動 (Homeキー)", 1, control('T'), C::first_line},
    MenuEntry{"最下行へ移動(Endキー)", 1, control('U'), C::last_line},
    MenuEntry{"色々挿入", 0, 0, C::submenu},
    MenuEntry{"選択したアイテムの名前を挿入", 1, control('I'), C::insert_item},
    MenuEntry{"自動破壊されたアイテムの名前を挿入", 1, 0, C::insert_destroyed},
    MenuEntry{"条件分岐ブロックの例を挿入", 1, 0, C::insert_block},
    MenuEntry{"マクロ定義を挿入", 1, 0, C::insert_macro},
    MenuEntry{"キーマップ定義を挿入", 1, 0, C::insert_keymap},
    MenuEntry{"形容詞(一般)の選択", 0, 0, C::submenu},
    MenuEntry{"未判明の", 1, 0, keyword(PickupKeyword::unaware)},
    MenuEntry{"未鑑定の", 1, 0, keyword(PickupKeyword::unidentified)},
    MenuEntry{"鑑定済みの", 1, 0, keyword(PickupKeyword::identified)},
    MenuEntry{"*鑑定*済みの", 1, 0, keyword(PickupKeyword::fully_identified)},
    MenuEntry{"収集中の", 1, 0, keyword(PickupKeyword::collecting)},
    MenuEntry{"アーティファクト", 1, 0, keyword(PickupKeyword::artifact)},
    MenuEntry{"エゴ", 1, 0, keyword(PickupKeyword::ego)},
    MenuEntry{"上質の", 1, 0, keyword(PickupKeyword::good)},
    MenuEntry{"無銘の", 1, 0, keyword(PickupKeyword::nameless)},
    MenuEntry{"並の", 1, 0, keyword(PickupKeyword::average)},
    MenuEntry{"無価値の", 1, 0, keyword(PickupKeyword::worthless)},
    MenuEntry{"レアな (装備)", 1, 0, keyword(PickupKeyword::rare)},
    MenuEntry{"ありふれた (装備)", 1, 0, keyword(PickupKeyword::common)},
    MenuEntry{"形容詞(特殊)の選択", 0, 0, C::submenu},
    MenuEntry{"ダイス目の違う (武器)", 1, 0, keyword(PickupKeyword::boosted_dice)},
    MenuEntry{"ダイス目 # 以上の (武器)", 1, 0, keyword(PickupKeyword::dice_at_least)},
    MenuEntry{"修正値 # 以上の (指輪等)", 1, 0, keyword(PickupKeyword::bonus_at_least)},
    MenuEntry{"賞金首の (死体)", 1, 0, keyword(PickupKeyword::wanted)},
    MenuEntry{"ユニーク・モンスターの (死体)", 1, 0, keyword(PickupKeyword::unique)},
    MenuEntry{"人間の (死体)", 1, 0, keyword(PickupKeyword::human)},
    MenuEntry{"読めない (魔法書)", 1, 0, keyword(PickupKeyword::unreadable)},
    MenuEntry{"第一領域の (魔法書)", 1, 0, keyword(PickupKeyword::first_realm)},
    MenuEntry{"第二領域の (魔法書)", 1, 0, keyword(PickupKeyword::second_realm)},
    MenuEntry{"1冊目の (魔法書)", 1, 0, keyword(PickupKeyword::first_book)},
    MenuEntry{"2冊目の (魔法書)", 1, 0, keyword(PickupKeyword::second_book)},
    MenuEntry{"3冊目の (魔法書)", 1, 0, keyword(PickupKeyword::third_book)},
    MenuEntry{"4冊目の (魔法書)", 1, 0, keyword(PickupKeyword::fourth_book)},
    MenuEntry{"名詞の選択", 0, 0, C::submenu},
    MenuEntry{"武器", 1, 0, keyword(PickupKeyword::weapons)},
    MenuEntry{"得意武器", 1, 0, keyword(PickupKeyword::favourite_weapons)},
    MenuEntry{"防具", 1, 0, keyword(PickupKeyword::armour)},
    MenuEntry{"矢", 1, 0, keyword(PickupKeyword::missiles)},
    MenuEntry{"魔法アイテム", 1, 0, keyword(PickupKeyword::devices)},
    MenuEntry{"光源", 1, 0, keyword(PickupKeyword::lights)},
    MenuEntry{"がらくた", 1, 0, keyword(PickupKeyword::junk)},
    MenuEntry{"死体や骨", 1, 0, keyword(PickupKeyword::remains)},
    MenuEntry{"魔法書", 1, 0, keyword(PickupKeyword::books)},
    MenuEntry{"盾", 1, 0, keyword(PickupKeyword::shields)},
    MenuEntry{"弓", 1, 0, keyword(PickupKeyword::launchers)},
    MenuEntry{"指輪", 1, 0, keyword(PickupKeyword::rings)},
    MenuEntry{"アミュレット", 1, 0, keyword(PickupKeyword::amulets)},
    MenuEntry{"鎧", 1, 0, keyword(PickupKeyword::body_armour)},
    MenuEntry{"クローク", 1, 0, keyword(PickupKeyword::cloaks)},
    MenuEntry{"兜", 1, 0, keyword(PickupKeyword::helms)},
    MenuEntry{"籠手", 1, 0, keyword(PickupKeyword::gloves)},
    MenuEntry{"靴", 1, 0, keyword(PickupKeyword::boots)},
    MenuEntry{"拾い/破壊/放置の選択", 0, 0, C::submenu},
    MenuEntry{"「 」 (自動拾い)", 1, 0, C::pick_up},
    MenuEntry{"「!」 (自動破壊)", 1, 0, C::destroy},
    MenuEntry{"「~」 (放置)", 1, 0, C::leave},
    MenuEntry{"「;」 (確認して拾う)", 1, 0, C::ask},
    MenuEntry{"「(」 (マップコマンドで表示しない)", 1, 0, C::no_display},
    MenuEntry{"1文字削除", -1, key::del, C::delete_char},
};

// Entries are picked with the letters a to z, so a box cannot offer more.
constexpr int most_letters = 26;

/// The entries that one box shows: those of its level from `first` on, up to the end of its sub-menu.
std::vector<int> entries_of_box(int level, int first) {
    std::vector<int> shown;
    for (int at = first; at < static_cast<int>(menu_entries.size()) && shown.size() < most_letters; ++at) {
        const int entry_level = menu_entries[at].level;
        // Deeper entries are passed over, but a shallower one closes the box. With level 0 and
        // first 0, the top box gets the 12 headings and plain commands of level 0. With level 1
        // and first 5, it gets entries 5 to 13, cut to the second new-line entry, and stops at the
        // search heading, entry 14.
        if (entry_level < level) break;
        if (entry_level == level) shown.push_back(at);
    }
    return shown;
}

std::string key_note(const MenuEntry& entry) {
    if (entry.command == C::submenu) return "▼";
    // Adding '@' turns a control code back into its letter: 24 + 64 is 88, so the cut entry shows
    // ^X. This does not suit the delete key, whose entry is never drawn.
    if (entry.key != 0) return format_text("^%c", entry.key + '@');
    return "";
}

void draw_box(int level, const std::vector<int>& shown) {
    int widest = 0;
    // The widest label sets the width for every row, so that the key notes and the right edge line
    // up.
    for (const int at : shown) widest = std::max(widest, text_width(menu_entries[at].label));
    // Each level is shifted right and down so that the headings of the box beneath stay partly
    // visible: level 0 starts at column 5, row 1, and level 1 at column 12, row 4.
    const int x = 7 * level + 5;
    const int y = 3 * level + 1;
    // The 8 covers what a row holds besides its label between the edges. For a widest label of 10
    // the border is 20 columns, and so is a row up to its closing bar; the blank after the bar
    // lies outside the box.
    const std::string border = "+" + std::string(widest + 8, '-') + "+";
    put_text_at(x, y, Colour::white, border);
    for (std::size_t row = 0; row < shown.size(); ++row) {
        const MenuEntry& entry = menu_entries[shown[row]];
        const std::string text =
            format_text("| %c) %-*s %2s | ", static_cast<int>('a' + row), widest, entry.label, key_note(entry));
        put_text_at(x, y + 1 + static_cast<int>(row), Colour::white, text);
    }
    put_text_at(x, y + 1 + static_cast<int>(shown.size()), Colour::white, border);
}

} // namespace

// Entries without a key are skipped explicitly; otherwise a code of 0 would match the first of
// them and give the help command.
EditorCommand editor_command_for_key(int code) {
    for (const MenuEntry& entry : menu_entries)
        if (entry.key != 0 && entry.key == code) return entry.command;
    return C::none;
}

// Gives none when the player leaves with escape or the box would be empty. In a nested call, none
// means only that the sub-menu was left, and the level above carries on.
EditorCommand pickup_editor_command_menu(int level, int first_entry) {
    const std::vector<int> shown = entries_of_box(level, first_entry);
    if (shown.empty()) return C::none;
    draw_box(level, shown);
    while (true) {
        // The last letter follows from the number of entries: 12 of them give 'a' + 11, shown as
        // (a-l).
        clear_line_and_put_text(0, 0, format_text("(a-%c) コマンド:", static_cast<int>('a' + shown.size() - 1)));
        const int code = read_menu_key();
        if (code == key::escape) return C::none;
        const int letter = code - 'a';
        if (letter >= 0 && letter < static_cast<int>(shown.size())) {
            const int at = shown[letter];
            if (menu_entries[at].command != C::submenu) return menu_entries[at].command;
            // The sub-menu's items begin right after its heading. Pressing e in the top box picks
            // entry 4, so the next box starts at entry 5, where c then picks entry 7, paste.
            const EditorCommand chosen = pickup_editor_command_menu(level + 1, at + 1);
            if (chosen != C::none) return chosen;
            // The deeper box was drawn over part of this one, so this one is drawn again before
            // the next key.
            draw_box(level, shown);
            continue;
        }
        // Codes that are not a letter of this box are tried as control keys of the whole table,
        // whatever box is open. A code that matches nothing just brings the prompt back.
        if (const EditorCommand command = editor_command_for_key(code); command != C::none) return command;
    }
}
