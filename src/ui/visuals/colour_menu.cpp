/*
 * Lets the player load a preference file, write the palette to one, or change colour_table in
 * place. The editor loop draws the current entry, reads one key, steps either the cursor or one
 * byte of the entry, and then applies the table to the terminal. Edits go straight into the shared
 * table, so leaving with escape keeps them, and they reach a file only through the write command.
 */
#include <optional>
#include <string>

#include "core/colour.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "data/pref_file.h"
#include "term/screen.h"
#include "ui/auto_dump.h"
#include "ui/visuals/visual_blocks.h"
#include "ui/visuals_menu.h"

namespace {

constexpr int command_row = 8;
constexpr int file_row = 10;
constexpr int sample_row = 20;
constexpr int index_row = 22;

/// The entry that the palette editor shows; it stays between calls.
std::uint8_t colour_cursor = 0;

// The request goes out before the redraw, so that the screen is painted again after the terminal
// was told of the settings.
void apply_colours() {
    term_send_request(REQ_APPLY_SETTINGS);
    term_full_redraw();
    term_refresh();
}

void load_colour_file() {
    clear_line_and_put_text(0, command_row, "コマンド: ユーザー設定ファイルをロードします");
    const auto name = ask_pref_file_name(file_row);
    if (!name) return;
    load_pref_file_by_name(*name);
    apply_colours();
}

void write_colour_file() {
    clear_line_and_put_text(0, command_row, "コマンド: カラーの設定をファイルに書き出します");
    const auto name = ask_pref_file_name(file_row);
    if (!name) return;
    // The message appears only when a path was found and the block was written; otherwise the menu
    // simply comes back.
    if (const auto path = user_block_path(*name); path && write_colour_table(*path)) {
        show_message("カラーの設定をファイルに書き出しました。");
    }
}

void draw_palette_editor() {
    erase_rows_from(file_row);
    for (int i = 0; i < colour_count; ++i) {
        // The whole sample row takes the edited colour, while each number below it takes its own,
        // so the entry can be compared with its neighbours.
        put_text_at(4 * i, sample_row, static_cast<Colour>(colour_cursor), "###");
        put_text_at(4 * i, index_row, static_cast<Colour>(i), format_text("%3d", i));
    }
    const ColourEntry& entry = colour_table[colour_cursor];
    // The cursor can pass the named colours, and from colour_count on the fallback text stands for
    // the name.
    put_text_at_default(5, file_row,
                        format_text("カラー = %d, 名前 = %s", colour_cursor, colour_name(colour_cursor, "未定義")));
    put_text_at_default(5, 12,
                        format_text("K = 0x%02x / R,G,B = 0x%02x,0x%02x,0x%02x", entry.simple_index, entry.red,
                                    entry.green, entry.blue));
    put_text_at_default(0, 14, "コマンド (n/N/k/K/r/R/g/G/b/B): ");
}

/// The byte of the entry that a key changes, or null.
std::uint8_t* byte_for(int key, ColourEntry& entry) {
    // Case is dropped here because it only gives the direction, which edit_palette has already
    // read from the key.
    switch (to_lower(key)) {
    case 'k': return &entry.simple_index;
    case 'r': return &entry.red;
    case 'g': return &entry.green;
    case 'b': return &entry.blue;
    default: return nullptr;
    }
}

void edit_palette() {
    clear_line_and_put_text(0, command_row, "コマンド: カラーの設定を変更します");
    while (true) {
        draw_palette_editor();
        const int key = read_key();
        if (key == key::escape) break;
        const int step = is_upper(key) ? -1 : 1;
        if (to_lower(key) == 'n') {
            // The cast to one byte makes the cursor wrap: N on entry 0 leads to 255, and n on 255
            // leads back to 0. The colour bytes below wrap in the same way.
            colour_cursor = static_cast<std::uint8_t>(colour_cursor + step);
        } else if (std::uint8_t* byte = byte_for(key, colour_table[colour_cursor])) {
            *byte = static_cast<std::uint8_t>(*byte + step);
        }
        apply_colours();
    }
}

void draw_colour_menu() {
    term_clear_all();
    put_text_at_default(0, 2, "[ カラーの設定 ]");
    put_text_at_default(5, 4, "(1) ユーザー設定ファイルのロード");
    put_text_at_default(5, 5, "(2) カラーの設定をファイルに書き出す");
    put_text_at_default(5, 6, "(3) カラーの設定を変更する");
    put_text_at_default(0, command_row, "コマンド: ");
}

} // namespace

void colors_command() {
    show_message();
    const SavedScreen saved;
    while (true) {
        draw_colour_menu();
        const int key = read_key();
        if (key == key::escape) break;
        switch (key) {
        case '1': load_colour_file(); break;
        case '2': write_colour_file(); break;
        case '3': edit_palette(); break;
        default: beep_and_discard_keys(); break;
        }
    }
    show_message();
}
