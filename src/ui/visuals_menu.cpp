/*
 * Runs the menu of looks: visuals_command draws it, reads a key and hands it to
 * run_visuals_choice, which loads, writes, edits or resets. The flag changed gathers over all
 * choices whether looks may differ, and leads to one redraw at the end. The file prompt is shared
 * with the colour menu, and the menu drawing with the number editors, which need the screen back
 * after a browser.
 */
#include "ui/visuals_menu.h"

#include <optional>
#include <string>

#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "creature/character_name.h"
#include "data/pref_file.h"
#include "model/creature.h"
#include "object/visual_mappings.h"
#include "term/screen.h"
#include "ui/auto_dump.h"
#include "ui/knowledge/browsers.h"
#include "ui/screen_commands.h"
#include "ui/visuals/look_editors.h"
#include "ui/visuals/visual_blocks.h"

namespace {

constexpr int longest_file_name = 70;
constexpr int command_row = 15;
constexpr int file_row = 17;

// The eleven lines fill rows 3 to 13 and so stay clear of the command on row 15; more than one
// further line would run into it.
constexpr const char* visuals_menu_lines[] = {
    "(0) ユーザー設定ファイルのロード",
    "(1) モンスターの 色/文字 をファイルに書き出す",
    "(2) アイテムの   色/文字 をファイルに書き出す",
    "(3) 地形の       色/文字 をファイルに書き出す",
    "(4) モンスターの 色/文字 を変更する (数値操作)",
    "(5) アイテムの   色/文字 を変更する (数値操作)",
    "(6) 地形の       色/文字 を変更する (数値操作)",
    "(7) モンスターの 色/文字 を変更する (シンボルエディタ)",
    "(8) アイテムの   色/文字 を変更する (シンボルエディタ)",
    "(9) 地形の       色/文字 を変更する (シンボルエディタ)",
    "(R) 画面表示方法の初期化",
};

struct LookFile {
    const char* command;
    bool (*write)(const std::string& path);
    const char* done;
};

// The order must follow the keys 1 to 3, since the key picks the entry: '2' - '1' is 1, the object
// kinds.
constexpr LookFile look_files[] = {
    {"コマンド: モンスターの[色/文字]をファイルに書き出します", write_species_looks,
     "モンスターの[色/文字]をファイルに書き出しました。"},
    {"コマンド: アイテムの[色/文字]をファイルに書き出します", write_kind_looks,
     "アイテムの[色/文字]をファイルに書き出しました。"},
    {"コマンド: 地形の[色/文字]をファイルに書き出します", write_feature_looks,
     "地形の[色/文字]をファイルに書き出しました。"},
};

void write_look_file(const LookFile& file) {
    clear_line_and_put_text(0, command_row, file.command);
    const auto name = ask_pref_file_name(file_row);
    if (!name) return;
    // The path is tested before the writer is called, and the closing message needs both to
    // succeed.
    if (const auto path = user_block_path(*name); path && file.write(*path)) show_message(file.done);
}

// False means that the name prompt was left. Once a name is given the result is true, whatever the
// load did, so the screen is redrawn to be sure.
bool load_look_file() {
    clear_line_and_put_text(0, command_row, "コマンド: ユーザー設定ファイルのロード");
    const auto name = ask_pref_file_name(file_row);
    if (!name) return false;
    load_pref_file_by_name(*name);
    return true;
}

/// Carries out a key of the menu; false for a key that means nothing.
bool run_visuals_choice(int key, bool& changed) {
    switch (key) {
    // Loading comes first in the expression, so an earlier change cannot keep it from running.
    case '0': changed = load_look_file() || changed; return true;
    case '1':
    case '2':
    case '3': write_look_file(look_files[key - '1']); return true;
    case '4': changed = edit_species_looks_by_number() || changed; return true;
    case '5': changed = edit_kind_looks_by_number() || changed; return true;
    case '6': changed = edit_feature_looks_by_number() || changed; return true;
    // The browsers report through the reference instead of a result, so changed is not assigned
    // here.
    case '7': known_species_browser(changed, BrowseMode::visual, browse_all); return true;
    case '8': known_objects_browser(changed, BrowseMode::visual, browse_all); return true;
    // The last argument is the lighting to start with, where the number editor passes its own
    // lighting_cursor.
    case '9': feature_symbols_browser(changed, BrowseMode::visual, browse_all, 0); return true;
    case 'R':
    case 'r':
        reset_visual_mappings();
        show_message("画面上の[色/文字]を初期値にリセットしました。");
        changed = true;
        return true;
    default: return false;
    }
}

} // namespace

// With a base name of Hero the line starts out as Hero.prf. An empty result means that no name was
// given, and the callers then do nothing.
std::optional<std::string> ask_pref_file_name(int row) {
    put_text_at_default(0, row, "ファイル: ");
    return edit_text_line(format_text("%s.prf", player_base_name), longest_file_name);
}

void draw_visuals_menu(std::optional<std::string_view> command) {
    term_clear_all();
    put_text_at_default(0, 1, "[ 画面表示の設定 ]");
    // The counter lives only for the loop and moves each line one row down, starting at row 3.
    for (int i = 0; const char* line : visuals_menu_lines) put_text_at_default(5, 3 + i++, line);
    // Without a command the label stands alone, as it does while the menu waits for a key.
    put_text_at_default(0, command_row, format_text("コマンド: %s", command.value_or("")));
}

void visuals_command() {
    show_message();
    bool changed = false;
    {
        // The inner block ends the life of the saved screen before redraw_command runs, so the
        // redraw comes last.
        const SavedScreen saved;
        while (true) {
            // Drawn afresh on each round, because the choices write over the menu or replace the
            // whole screen.
            draw_visuals_menu(std::nullopt);
            const int key = read_key();
            if (key == key::escape) break;
            if (!run_visuals_choice(key, changed)) beep_and_discard_keys();
            show_message();
        }
        show_message();
    }
    if (changed) redraw_command(player_creature);
}
