/*
 * Draws a two-level menu over the map and turns the player's choice into a command key. The
 * entries of the top box are groups, each pointing at a table of commands; choosing a group opens
 * a second box, and choosing there returns the key of that entry. Leaving the second box goes back
 * to the top one, whose cursor keeps its place, while leaving the top box gives ESC. Labels are
 * looked up at each drawing, so they follow the player's class and whereabouts without changing
 * the keys behind them.
 */
#include "ui/command_menu.h"

#include <span>

#include "core/command_state.h"
#include "core/key_input.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "game/panel.h"
#include "model/creature.h"
#include "model/location.h"
#include "term/screen.h"
#include "world/map/drawing.h"

namespace {

struct MenuEntry;
using Menu = std::span<const MenuEntry>;

// Either a command or a group. A group keeps `key::none` and points at its table, a command leaves
// the pointer null. The tables have static storage, so the pointers stay valid.
struct MenuEntry {
    std::string_view label;
    int command = key::none;
    const MenuEntry* submenu = nullptr;
    std::size_t submenu_size = 0;
};

constexpr MenuEntry submenu(std::string_view label, Menu entries) {
    return {label, key::none, entries.data(), entries.size()};
}

constexpr MenuEntry magic_menu[] = {
    {"使う(m)", 'm'},
    {"調べる(b/P)", 'b'},
    {"覚える(G)", 'G'},
    {"特殊能力を使う(U/O)", 'U'},
};
constexpr MenuEntry action_menu[] = {
    {"休息する(R)", 'R'},         {"トラップ解除(D)", 'D'},         {"探す(s)", 's'},       {"周りを調べる(l/x)", 'l'},
    {"ターゲット指定(*)", '*'},   {"穴を掘る(T/^t)", 'T'},          {"階段を上る(<)", '<'}, {"階段を下りる(>)", '>'},
    {"ペットに命令する(p)", 'p'}, {"探索モードのON/OFF(S/#)", 'S'},
};
constexpr MenuEntry item_use_menu[] = {
    {"読む(r)", 'r'},           {"飲む(q)", 'q'},     {"杖を使う(u/Z)", 'u'}, {"魔法棒で狙う(a/z)", 'a'},
    {"ロッドを振る(z/a)", 'z'}, {"始動する(A)", 'A'}, {"食べる(E)", 'E'},     {"飛び道具で撃つ(f/t)", 'f'},
    {"投げる(v)", 'v'},
};
constexpr MenuEntry item_handling_menu[] = {
    {"拾う(g)", 'g'},     {"落とす(d)", 'd'}, {"壊す(k/^d)", 'k'},      {"銘を刻む({)", '{'},
    {"銘を消す(})", '}'}, {"調査(I)", 'I'},   {"アイテム一覧(i)", 'i'},
};
constexpr MenuEntry equipment_menu[] = {
    {"装備する(w)", 'w'},
    {"装備を外す(t/T)", 't'},
    {"燃料を補給(F)", 'F'},
    {"装備一覧(e)", 'e'},
};
constexpr MenuEntry door_menu[] = {
    {"開ける(o)", 'o'},
    {"閉じる(c)", 'c'},
    {"体当たりする(B/f)", 'B'},
    {"くさびを打つ(j/S)", 'j'},
};
constexpr MenuEntry information_menu[] = {
    {"ダンジョンの全体図(M)", 'M'},
    {"位置を確認(L/W)", 'L'},
    {"階の雰囲気(^f)", control('F')},
    {"ステータス(C)", 'C'},
    {"文字の説明(/)", '/'},
    {"メッセージ履歴(^p)", control('P')},
    {"現在の時刻(^t/')", control('T')},
    {"現在の知識(~)", '~'},
    {"プレイ記録(|)", '|'},
};
constexpr MenuEntry settings_menu[] = {
    {"オプション(=)", '='},        {"マクロ(@)", '@'},           {"画面表示(%)", '%'}, {"カラー(&)", '&'},
    {"設定変更コマンド(\")", '"'}, {"自動拾いをロード($)", '$'}, {"システム(!)", '!'},
};
constexpr MenuEntry system_menu[] = {
    {"セーブ&中断(^x)", control('X')},
    {"セーブ(^s)", control('S')},
    {"ヘルプ(?)", '?'},
    {"再描画(^r)", control('R')},
    {"メモ(:)", ':'},
    {"記念撮影())", ')'},
    {"記念撮影の表示(()", '('},
    {"バージョン情報(V)", 'V'},
    {"引退する(Q)", 'Q'},
};
constexpr MenuEntry top_menu[] = {
    submenu("魔法/特殊能力", magic_menu),        submenu("行動", action_menu),    submenu("道具(使用)", item_use_menu),
    submenu("道具(その他)", item_handling_menu), submenu("装備", equipment_menu), submenu("扉/箱", door_menu),
    submenu("情報", information_menu),           submenu("設定", settings_menu),  submenu("その他", system_menu),
};

struct ClassLabel {
    Class owner;
    std::string_view label;
};

constexpr ClassLabel magic_menu_labels[] = {
    {Class::mindcrafter, "超能力/特殊能力"},
    {Class::imitator, "ものまね/特殊能力"},
    {Class::bard, "歌/特殊能力"},
    {Class::samurai, "必殺技/特殊能力"},
    {Class::forcetrainer, "練気術/魔法/特殊能力"},
    {Class::berserker, "技/特殊能力"},
    {Class::smith, "技術/特殊能力"},
    {Class::mirror_master, "鏡魔法/特殊能力"},
    {Class::ninja, "忍術/特殊能力"},
};

constexpr int box_inner_width = 52;
// Five rows of two columns hold ten entries, as many as `action_menu` has, so a longer table needs
// a taller box. The width is the indent of 4 plus two columns of 24.
constexpr int box_inner_height = 5;
constexpr int column_width = 24;

std::string_view label_of(const MenuEntry& entry) {
    for (const auto& [owner, label] : magic_menu_labels) {
        // Compares addresses: the entry is recognised by the table it opens, not by its label.
        // Commands have a null pointer and never match.
        if (entry.submenu == magic_menu && player_creature.class_index == owner) return label;
    }
    // On level 0, outside the arena and quests, one of the two stair commands is shown as a change
    // of map. The key returned is still '<' or '>'.
    if (current_level == 0 && !in_arena && current_quest == 0) {
        if (entry.command == '<' && !overview_map_mode) return "広域マップ(<)";
        if (entry.command == '>' && overview_map_mode) return "通常マップ(>)";
    }
    return entry.label;
}

/// A menu in two columns, filled row by row.
class MenuBox {
public:
    MenuBox(Menu entries, TermPoint corner) : entries_(entries), corner_(corner) {}

    /// Null when the player leaves the box.
    const MenuEntry* choose() {
        while (true) {
            draw();
            switch (to_lower(read_key())) {
            case '2':
            case 'j': move_vertically(1); break;
            case '8':
            case 'k': move_vertically(-1); break;
            case '4':
            case '6':
            case 'h':
            case 'l': move_sideways(); break;
            case ' ':
            case 'x':
            case key::enter:
            case key::line_feed: return &entries_[selection_];
            case key::escape:
            case 'z':
            case '0': return nullptr;
            default: break;
            }
        }
    }

private:
    int count() const { return static_cast<int>(entries_.size()); }

    // Wraps within the column. With seven entries the left column has (7 + 1 - 0) / 2 = 4 rows and
    // the right one 3, so a step down from entry 5 gives (2 + 1 + 3) % 3 = 0 and lands on entry 1.
    // Adding `rows` keeps the remainder from being negative on a step up.
    void move_vertically(int step) {
        const int column = selection_ % 2;
        const int rows = (count() + 1 - column) / 2;
        selection_ = (selection_ / 2 + step + rows) % rows * 2 + column;
    }

    // An entry without a right neighbour steps back by one: the last of seven, entry 6, goes to 5,
    // at the right of the row above. The list must have at least two entries.
    void move_sideways() { selection_ += selection_ % 2 == 0 && selection_ + 1 < count() ? 1 : -1; }

    void put_beside_entry(int index, int indent, std::string_view text) const {
        put_text_at_default(corner_.x + indent + column_width * (index % 2), corner_.y + 1 + index / 2, text);
    }

    void draw() const {
        const std::string border = '+' + std::string(box_inner_width, '-') + '+';
        const std::string inside = '|' + std::string(box_inner_width, ' ') + '|';
        // The whole box is painted again each time, which also wipes the mark at the previous
        // selection.
        for (int row = 0; row <= box_inner_height + 1; ++row) {
            put_text_at_default(corner_.x, corner_.y + row, row == 0 || row > box_inner_height ? border : inside);
        }
        for (int index = 0; index < count(); ++index) put_beside_entry(index, 4, label_of(entries_[index]));
        put_beside_entry(selection_, 2, "》");
        move_cursor_to_grid(player_creature.pos());
    }

    Menu entries_;
    TermPoint corner_;
    int selection_ = 0;
};

/// In the half of the screen that the player is not in.
TermPoint top_menu_corner() {
    const bool player_in_upper_half = player_creature.pos().y - panel_first_row < 11;
    // The second box starts two rows lower and is seven rows high, so from row 13 it ends at row
    // 21.
    return {15, player_in_upper_half ? 13 : 2};
}

} // namespace

int show_command_menu() {
    const TermPoint corner = top_menu_corner();
    const SavedScreen saved;
    MenuBox top_box(top_menu, corner);
    while (const MenuEntry* group = top_box.choose()) {
        MenuBox box({group->submenu, group->submenu_size}, {corner.x + 8, corner.y + 2});
        if (const MenuEntry* entry = box.choose()) {
            // Set only when an entry is picked; `read_next_command` clears it before each command.
            command_from_menu = true;
            return entry->command;
        }
        // Takes the second box off the screen; the next `choose` draws the top one again.
        saved.restore_and_keep();
    }
    return key::escape;
}
