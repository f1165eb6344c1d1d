/*
 * Runs the menu with which the player loads preference files and checks, makes, removes and saves
 * macros and keymaps. `macro_command` draws the screen, finds the pressed key in `macro_entries`,
 * puts up that entry's title and prompt, and calls its function. The functions share
 * `macro_buffer`: a query copies an action into it, and a create command lets the player edit it
 * and stores the result. A macro is triggered by a whole burst of codes, a keymap by a single
 * code. The dump functions return 0, or -1 when no file could be opened.
 */
#include "ui/macro_menu.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/colour.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/key_text.h"
#include "core/keymaps.h"
#include "core/keys.h"
#include "core/macros.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "creature/character_name.h"
#include "data/pref_file.h"
#include "term/screen.h"
#include "ui/auto_dump.h"

namespace {

constexpr int longest_text = 80;
constexpr int title_row = 16;
constexpr int prompt_row = 18;
constexpr int buffer_row = 22;

/// The action that the menu shows, and from which it makes macros and keymaps.
std::string macro_buffer;
/// The key set that the menu works on, chosen as it opens: a preference file loaded from it may switch the option.
int menu_keymap_mode = standard_keymap_mode;

// Returns the table's own entry, so a change made through it takes effect at once.
Keymap& menu_keymap() {
    return keymap_table[menu_keymap_mode];
}

// Writes an `A:` line with the action and then a `C:` line with mode and key for each code that
// has a keymap. Codes without one are skipped, so the file does not say that they are empty.
int dump_keymap_set(std::string_view name, int mode) {
    const auto path = user_block_path(name);
    if (!path || !open_auto_dump(*path, "Keymap Dump")) return -1;
    auto_dump_printf("\n# 自動キー配置セーブ\n\n");
    const Keymap& keymap = keymap_table[mode];
    for (int code = 0; code < static_cast<int>(keymap.size()); ++code) {
        if (!keymap[code]) continue;
        auto_dump_printf("A:%s\nC:%d:%s\n", encode_key_text(*keymap[code]), mode,
                         encode_key_text(std::string(1, static_cast<char>(code))));
    }
    close_auto_dump();
    return 0;
}

void show_buffer() {
    clear_line_and_put_text(0, buffer_row, encode_key_text(macro_buffer));
}

// Echoes at the place where the cursor stands, which is why the menu draws the prompt just before
// it calls an action.
void put_at_cursor(std::string_view keys) {
    const auto cursor = term_get_cursor();
    put_text_at(cursor.x, cursor.y, Colour::white, encode_key_text(keys));
}

/// The whole burst of codes that one key press sends.
std::string read_macro_trigger() {
    std::string keys = read_key_burst();
    discard_keys_pending = true;
    put_at_cursor(keys);
    return keys;
}

int read_keymap_key() {
    discard_keys_pending = true;
    const int code = read_key();
    put_at_cursor(std::string(1, static_cast<char>(code)));
    discard_keys_pending = true;
    // The mask is applied before the code is returned, because callers use it directly as an index
    // into the keymap.
    return code & byte_mask;
}

// Offers the character's base name with ".prf" as the starting text. The result is empty when the
// player cancels, and each caller then stops without loading or writing anything.
std::optional<std::string> ask_file_name() {
    return edit_text_line(format_text("%s.prf", player_base_name), longest_text);
}

/// Lets the player edit the buffer as text; false when cancelled.
bool edit_buffer(std::string_view prompt) {
    // The help takes the row in which the buffer was shown, so the old rows are erased first. The
    // prompt is drawn last because `edit_text_line` is given no position of its own.
    erase_rows_from(20);
    put_text_at(0, buffer_row, Colour::light_red,
                "カーソルキーの左右でカーソル位置を移動。BackspaceかDeleteで一文字削除。");
    clear_line_and_put_text(0, 20, prompt);
    // The player edits the encoded form, in which control codes can be read and typed, and the
    // text is decoded only once it is confirmed. The limit of 80 applies to the encoded text, so
    // an action with many such codes holds fewer keys. Cancelling leaves `macro_buffer` as it was.
    const auto text = edit_text_line(encode_key_text(macro_buffer), longest_text);
    if (!text) return false;
    macro_buffer = decode_key_text(*text);
    return true;
}

void load_user_file() {
    const auto name = ask_file_name();
    if (!name) return;
    const PrefResult result = load_pref_file_by_name(*name);
    // `system_copy_only` differs from `ok` but is no failure, so it is tested before the general
    // error case and gets a message of its own.
    if (result == PrefResult::system_copy_only) {
        show_message_formatted("標準の設定ファイル'%s'を読み込みました。", *name);
    } else if (result != PrefResult::ok) {
        show_message_formatted("'%s'の読み込みに失敗しました！", *name);
    } else {
        show_message_formatted("'%s'を読み込みました。", *name);
    }
}

void append_macros() {
    if (const auto name = ask_file_name(); name && dump_macros(*name) == 0) show_message("マクロを追加しました。");
}

void query_macro() {
    const Macro* macro = find_macro_by_pattern(read_macro_trigger());
    if (macro == nullptr) return show_message("そのキーにはマクロは定義されていません。");
    // The action is copied into the buffer, so a create command chosen next starts from it; this
    // is how a macro can be changed or given to another key.
    macro_buffer = macro->action;
    show_buffer();
    show_message("マクロを確認しました。");
}

// The trigger is read before the text, and nothing is added until the text is confirmed, so
// cancelling leaves the macros unchanged.
void create_macro() {
    const std::string trigger = read_macro_trigger();
    if (!edit_buffer("マクロ行動: ")) return show_message();
    add_macro(trigger, macro_buffer);
    show_message("マクロを追加しました。");
}

// Removes by redefining: the trigger becomes its own action, so pressing the key yields the codes
// it sends anyway.
void remove_macro() {
    const std::string trigger = read_macro_trigger();
    add_macro(trigger, trigger);
    show_message("マクロを削除しました。");
}

// Saves the key set that the menu works on, while `dump_keymaps` saves the one that is current
// when it is called. The two can differ after a preference file has been loaded from this menu.
void append_keymaps() {
    const auto name = ask_file_name();
    if (name && dump_keymap_set(*name, menu_keymap_mode) == 0) show_message("キー配置を追加しました。");
}

void query_keymap() {
    // A reference to the optional in the table, so nothing is copied until the action is known to
    // exist.
    const auto& action = menu_keymap()[read_keymap_key()];
    if (!action) return show_message("キー配置は定義されていません。");
    macro_buffer = *action;
    show_buffer();
    show_message("キー配置を確認しました。");
}

void create_keymap() {
    const int code = read_keymap_key();
    if (!edit_buffer("行動: ")) return show_message();
    // Replaces a keymap that the key already had, without asking.
    menu_keymap()[code] = macro_buffer;
    show_message("キー配置を追加しました。");
}

void remove_keymap() {
    // Leaves the optional empty, which is the state that the query reports as undefined and the
    // dump skips.
    menu_keymap()[read_keymap_key()].reset();
    show_message("キー配置を削除しました。");
}

// The answer of `edit_buffer` is not needed: a confirmed text is already in the buffer, ready for
// the next create command, and a cancelled one has changed nothing.
void enter_action() {
    edit_buffer("マクロ行動: ");
}

struct MacroEntry {
    char key;
    const char* label;
    const char* title;
    // Null when the action draws its own prompt; the menu then leaves the prompt row alone.
    const char* prompt;
    void (*action)();
};

// The position in the table gives the screen row, 4 plus the index, so the ten entries fill rows 4
// to 13. Row 16 holds the title, which leaves room for two more entries before they touch it.
constexpr MacroEntry macro_entries[] = {
    {'1', "(1) ユーザー設定ファイルのロード", "コマンド: ユーザー設定ファイルのロード", "ファイル: ", load_user_file},
    {'2', "(2) ファイルにマクロを追加", "コマンド: マクロをファイルに追加する", "ファイル: ", append_macros},
    {'3', "(3) マクロの確認", "コマンド: マクロの確認", "トリガーキー: ", query_macro},
    {'4', "(4) マクロの作成", "コマンド: マクロの作成", "トリガーキー: ", create_macro},
    {'5', "(5) マクロの削除", "コマンド: マクロの削除", "トリガーキー: ", remove_macro},
    {'6', "(6) ファイルにキー配置を追加", "コマンド: キー配置をファイルに追加する", "ファイル: ", append_keymaps},
    {'7', "(7) キー配置の確認", "コマンド: キー配置の確認", "押すキー: ", query_keymap},
    {'8', "(8) キー配置の作成", "コマンド: キー配置の作成", "押すキー: ", create_keymap},
    {'9', "(9) キー配置の削除", "コマンド: キー配置の削除", "押すキー: ", remove_keymap},
    {'0', "(0) マクロ行動の入力", "コマンド: マクロ行動の入力", nullptr, enter_action},
};

void draw_macro_menu() {
    term_clear_all();
    put_text_at_default(0, 2, "[ マクロの設定 ]");
    put_text_at_default(0, 20, "マクロ行動が(もしあれば)下に表示されます:");
    show_buffer();
    for (int entry = 0; entry < static_cast<int>(std::size(macro_entries)); ++entry)
        put_text_at_default(5, 4 + entry, macro_entries[entry].label);
    put_text_at_default(0, title_row, "コマンド: ");
}

} // namespace

// The path is checked before the file is opened, and the file is closed only on the way out that
// opened it. Each macro is written as an action line followed by its pattern line, both encoded so
// that control codes survive as text.
int dump_macros(std::string_view name) {
    const auto path = user_block_path(name);
    if (!path || !open_auto_dump(*path, "Macro Dump")) return -1;
    auto_dump_printf("\n# 自動マクロセーブ\n\n");
    for (const Macro& macro : macro_table())
        auto_dump_printf("A:%s\nP:%s\n\n", encode_key_text(macro.action), encode_key_text(macro.pattern));
    close_auto_dump();
    return 0;
}

int dump_keymaps(std::string_view name) {
    return dump_keymap_set(name, current_keymap_mode());
}

void macro_command() {
    show_message();
    const SavedScreen saved;
    // Read once, before the loop, so that every command in this visit works on the same key set.
    menu_keymap_mode = current_keymap_mode();
    while (true) {
        draw_macro_menu();
        const int key = read_key();
        if (key == key::escape) break;
        const MacroEntry* entry = std::ranges::find(macro_entries, key, &MacroEntry::key);
        // `find` gives the end of the table for a key without an entry, which must not be
        // dereferenced, so the loop beeps and starts again.
        if (entry == std::end(macro_entries)) {
            beep_and_discard_keys();
            continue;
        }
        clear_line_and_put_text(0, title_row, entry->title);
        if (entry->prompt != nullptr) clear_line_and_put_text(0, prompt_row, entry->prompt);
        entry->action();
        show_message();
    }
    show_message();
}

// Cancelling the prompt gives no line, and then no command is carried out.
void pref_line_command() {
    if (const auto line = ask_for_text("設定変更コマンド: ", "", longest_text)) process_pref_command(*line);
}
