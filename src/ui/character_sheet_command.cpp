#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "creature/calendar.h"
#include "creature/character_name.h"
#include "creature/character_sheet.h"
#include "creature/pending.h"
#include "game/loop/passes.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/options.h"
#include "save/character_dump.h"
#include "ui/screen_commands.h"

namespace {

constexpr int longest_file_name = 80;

/// The list of mutations is a page of its own only while the option asks for it.
int sheet_page_count() {
    return index_of(display_mutations ? SheetPage::mutations : SheetPage::slays) + 1;
}

/// Draws a page. The list of mutations has a pager of its own and is over when that returns, so the first page
/// follows it at once.
int show_sheet_page(int mode, creature_record& player) {
    display_character_sheet(static_cast<SheetPage>(mode), player);
    if (static_cast<SheetPage>(mode) != SheetPage::mutations) return mode;
    display_character_sheet(SheetPage::main, player);
    return index_of(SheetPage::main);
}

void write_dump_on_request() {
    show_message();
    clear_line_and_put_text(0, 0, "ファイル名: ");
    const auto name = edit_text_line(format_text("%s.txt", player_base_name), longest_file_name);
    erase_row(0);
    if (name && !name->empty() && name->front() != ' ') save_character_dump_file(*name);
}

} // namespace

void character_sheet_command() {
    creature_record& player = player_creature;
    show_message();
    {
        const SavedScreen saved;
        int mode = 0;
        while (true) {
            update_play_time();
            mode = show_sheet_page(mode, player);
            put_text_at_default(2, 23, "['c'で名前変更, 'f'でファイルへ書出, 'h'でモード変更, ESCで終了]");
            const int key = read_key();
            if (key == key::escape) break;
            if (key == 'c') {
                ask_character_name(player);
                process_character_name(player, false);
            } else if (key == 'f') {
                write_dump_on_request();
            } else if (key == 'h') {
                mode = (mode + 1) % sheet_page_count();
            } else {
                beep_and_discard_keys();
            }
            show_message();
        }
        show_message();
    }
    redraw_word |= whole_main_screen;
    process_all_pending(player);
}
