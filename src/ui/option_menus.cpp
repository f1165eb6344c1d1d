/*
 * Runs the options menu from a table in which every entry has its letter, screen row and action.
 * options_command() asks offered_entries() for the entries on each pass, draws them, turns a key
 * into an index and calls that entry's action. The yes/no pages are opened through
 * option_page_menu() and its sister pages, while the single-digit settings are edited here by
 * edit_digit_setting(). The actions take no arguments and work on the global settings, so changes
 * made on a page are seen by the next pass of the menu.
 */
#include "ui/option_menus.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <span>

#include "core/colour.h"
#include "core/file_viewer.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "model/flag_words.h"
#include "model/game_run.h"
#include "model/options.h"
#include "object/pickup/editor.h"
#include "term/screen.h"

namespace {

constexpr const char* birth_title_editable = "初期オプション((*)はスコアに影響)";
constexpr const char* birth_title_read_only = "初期オプション(参照のみ)";
/// The window views that are repainted after the window page.
constexpr std::uint32_t every_window_view = 0xcfcf;

/// One of the settings that take a single digit.
struct DigitSetting {
    // Points at the global setting itself, so an edit takes effect at once.
    std::uint8_t* value;
    const char* title;
    const char* prompt;
    const char* help;
    // Builds the status line from the digit; it is called again after each key to show the new
    // value.
    std::string (*current)(int value);
};

// The delay shown is the cube of the digit, so 5 reads as 125 milliseconds and 9 as 729.
const DigitSetting delay_setting = {
    &base_delay, "コマンド: 基本ウェイト量", "ウェイト (0-9) ESCで決定: ", "joption.txt#BaseDelay",
    [](int value) { return format_text("現在のウェイト: %d (%dミリ秒)", value, value * value * value); }};
// The digit counts tenths: the format puts a literal 0 after it, so 3 is shown as 30%.
const DigitSetting hitpoint_setting = {&hitpoint_warning, "コマンド: 低ヒットポイント警告",
                                       "低ヒットポイント警告 (0-9) ESCで決定: ", "joption.txt#Hitpoint", [](int value) {
                                           return format_text("現在の低ヒットポイント警告: %d0%%", value);
                                       }};
const DigitSetting mana_setting = {&mana_warning, "コマンド: 低魔力色閾値",
                                   "低魔力閾値 (0-9) ESCで決定: ", "joption.txt#Manapoint",
                                   [](int value) { return format_text("現在の低魔力色閾値: %d0%%", value); }};

// Every digit is stored immediately and Escape only leaves the loop, so there is no way back to
// the old value except typing it again.
void edit_digit_setting(const DigitSetting& setting) {
    erase_rows_from(18);
    put_text_at_default(0, 19, setting.title);
    while (true) {
        clear_line_and_put_text(0, 22, setting.current(*setting.value));
        clear_line_and_put_text(0, 20, setting.prompt);
        const int key = read_key();
        if (key == key::escape) return;
        if (key == '?') {
            show_text_file(true, setting.help);
            term_clear_all();
        } else if (key >= '0' && key <= '9') {
            *setting.value = static_cast<std::uint8_t>(key - '0');
        } else {
            beep_and_discard_keys();
        }
    }
}

// This chooses only the title of the birth page. Whether the page accepts changes is decided by
// page_is_read_only() in the option pages, which also allows them until character_ready is set.
bool birth_options_editable() {
    return wizard_mode && allow_debug_opts;
}

struct MenuEntry {
    // Must be lower case, since entry_of_key() compares it with the lowered key; draw_menu() shows
    // it as a capital.
    char letter;
    const char* text;
    // Given explicitly so that the groups can be parted by blank rows; two entries must not share
    // a row.
    int row;
    void (*action)();
};

// The order is that of the cursor movement. The cheat entry has to stay last, because
// offered_entries() hides it by cutting one entry off the end.
const MenuEntry menu_entries[] = {
    {'1', "    キー入力     オプション", 3, [] { option_page_menu(OptionPage::input, "キー入力オプション"); }},
    {'2', "   マップ画面    オプション", 4, [] { option_page_menu(OptionPage::map, "マップ画面オプション"); }},
    {'3', "  テキスト表示   オプション", 5, [] { option_page_menu(OptionPage::text, "テキスト表示オプション"); }},
    {'4', "  ゲームプレイ   オプション", 6,
     [] { option_page_menu(OptionPage::game_play, "ゲームプレイ・オプション"); }},
    {'5', "  行動中止関係   オプション", 7,
     [] { option_page_menu(OptionPage::disturbance, "行動中止関係のオプション"); }},
    {'6', "  簡易自動破壊   オプション", 8,
     [] { option_page_menu(OptionPage::auto_destroy, "簡易自動破壊オプション"); }},
    {'r', "   プレイ記録    オプション", 9, [] { option_page_menu(OptionPage::play_record, "プレイ記録オプション"); }},
    {'p', "自動拾いエディタ", 11, edit_pickup_rules_command},
    {'d', " 基本ウェイト量 ", 12, [] { edit_digit_setting(delay_setting); }},
    {'h', "低ヒットポイント", 13, [] { edit_digit_setting(hitpoint_setting); }},
    {'m', "  低魔力色閾値  ", 14, [] { edit_digit_setting(mana_setting); }},
    {'a', "   自動セーブ    オプション", 15, autosave_options_page},
    {'w', "ウインドウフラグ", 16,
     [] {
         window_flags_page();
         // Adds to the repaint marks already waiting instead of replacing them.
         window_word |= Flags<Window>::from_word(every_window_view);
     }},
    {'b', "      初期       オプション (参照のみ)", 18,
     [] {
         // The title is picked when the entry is run, so it follows the debug settings of that
         // moment.
         option_page_menu(OptionPage::birth, birth_options_editable() ? birth_title_editable : birth_title_read_only);
     }},
    {'c', "      詐欺       オプション", 19, cheat_options_page},
};

/// The entries that the menu offers now: the cheat page only to a game that may cheat.
std::span<const MenuEntry> offered_entries() {
    const bool cheats_offered = noscore_flags.any() || allow_debug_opts;
    // The table has 15 entries: all are offered to a game that may cheat, and the first 14
    // otherwise. The span points into the table, so indices and references stay valid between
    // passes.
    return std::span(menu_entries).first(std::size(menu_entries) - (cheats_offered ? 0 : 1));
}

void draw_menu(std::span<const MenuEntry> entries, int cursor) {
    term_clear_all();
    put_text_at_default(0, 1, "[ オプションの設定 ]");
    for (int entry = 0; entry < static_cast<int>(entries.size()); ++entry) {
        const MenuEntry& shown = entries[entry];
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(shown.letter)));
        put_text_at(5, shown.row, entry == cursor ? Colour::light_blue : Colour::white,
                    format_text("(%c) %s", letter, shown.text));
    }
    put_text_at_default(0, 21, "<方向>で移動, Enterで決定, ESCでキャンセル, ?でヘルプ: ");
}

/// The entry that a key names; none when it names none.
std::optional<int> entry_of_key(std::span<const MenuEntry> entries, int key) {
    // std::tolower is defined only for unsigned char values and EOF, so larger key codes must be
    // turned away first.
    if (key > byte_mask) return std::nullopt;
    const int lower = std::tolower(key);
    for (int entry = 0; entry < static_cast<int>(entries.size()); ++entry) {
        if (entries[entry].letter == lower) return entry;
    }
    return std::nullopt;
}

} // namespace

void options_command() {
    show_message();
    const SavedScreen saved;
    int cursor = 0;
    while (true) {
        // The debug option can be switched on a page of this menu, and offers the cheat page from then on.
        const auto entries = offered_entries();
        const int count = static_cast<int>(entries.size());
        // The list can be shorter than on the last pass, and the cursor must not point past its
        // end: with 14 entries a cursor of 14 becomes 13.
        cursor = std::min(cursor, count - 1);
        draw_menu(entries, cursor);
        const int key = read_menu_key();
        if (key == key::escape) break;
        std::optional<int> chosen;
        if (is_enter_key(key) || key == ' ') {
            chosen = cursor;
        } else if (key == '?') {
            show_text_file(true, "joption.txt");
            term_clear_all();
        } else if (key == key::up || key == key::down) {
            // Moving up adds count - 1 instead of subtracting 1, which keeps the remainder from
            // going negative: with 15 entries, up from 0 gives 14.
            cursor = (cursor + (key == key::up ? count - 1 : 1)) % count;
        } else if (!(chosen = entry_of_key(entries, key))) {
            beep_and_discard_keys();
        }
        // A letter runs its entry without taking the cursor there: the highlight stays on what Enter would choose.
        if (!chosen) continue;
        // The action runs its page to the end before the menu is drawn again.
        entries[*chosen].action();
        show_message();
    }
    show_message();
}

int next_autosave_frequency() {
    constexpr std::array<int, 10> cycle = {0, 50, 100, 250, 500, 1000, 2500, 5000, 10000, 25000};
    const auto at = std::ranges::find(cycle, autosave_frequency);
    // The last choice wraps round to 0, and so does a value that is not in the cycle, such as 300;
    // 250 is followed by 500. The test for a missing value has to come first, because the iterator
    // may not be advanced past the end.
    if (at == cycle.end() || at + 1 == cycle.end()) return 0;
    return at[1];
}
