/*
 * Shows the pages of the character sheet and lets the player step through them. The viewing loop
 * keeps the current page and redraws it for every key, while the drawing function chooses what
 * belongs on that page and wraps a page number that has run past the end.
 */
#include "creature/character_sheet.h"

#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "creature/calendar.h"
#include "creature/sheet/pages.h"
#include "magic/power/mutation.h"
#include "model/options.h"
#include "object/prompt/item_lists.h"

void display_character_sheet(SheetPage page, creature_record& creature) {
    // Relies on mutations being the last page: without display_mutations the count stops after the
    // slays page, and the remainder below turns the next step back to the first page.
    const int page_count = index_of(display_mutations ? SheetPage::mutations : SheetPage::slays) + 1;
    erase_rows_from(0);
    switch (static_cast<SheetPage>(index_of(page) % page_count)) {
    case SheetPage::main:
        draw_sheet_identity(creature);
        draw_sheet_stats(creature);
        draw_sheet_misc_column(creature);
        draw_skill_ratings(creature);
        break;
    case SheetPage::profile: draw_sheet_profile(creature); break;
    case SheetPage::equipment: show_equipment_menu(creature, {.right_aligned = false}); break;
    case SheetPage::pack: show_pack_menu(creature, {.right_aligned = false}); break;
    case SheetPage::resistances:
        draw_stats_panel(creature);
        draw_resistance_grid(creature);
        break;
    case SheetPage::abilities: draw_ability_grid(creature); break;
    case SheetPage::senses: draw_esp_sustain_grid(creature); break;
    case SheetPage::slays: draw_slay_brand_grid(creature); break;
    case SheetPage::mutations: view_mutation_list(creature); break;
    }
}

void view_character_sheet(creature_record& creature) {
    const SavedScreen saved;
    SheetPage page = SheetPage::main;
    while (true) {
        // Brought up to date before each drawing, because the main page prints the play time.
        update_play_time();
        display_character_sheet(page, creature);
        // The list of mutations has a pager of its own, and is over when that returns.
        if (page == SheetPage::mutations) {
            page = SheetPage::main;
            display_character_sheet(page, creature);
        }
        put_text_at_default(2, 23, "['h'でモード変更, ESCで終了]");

        const int code = read_key();
        if (code == key::escape) return;
        if (code == 'h') {
            // May step beyond the last page; display_character_sheet takes care of the wrap.
            page = static_cast<SheetPage>(index_of(page) + 1);
        } else {
            beep_and_discard_keys();
        }
        // Reached for every key but escape, which has already left the loop.
        show_message();
    }
}
