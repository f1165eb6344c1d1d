/*
 * Runs the screens shown for a dead character. All carried objects are identified first, so that
 * the dumps and the lists after them can describe them in full. Then come the offer to write dump
 * files, the main sheet, the equipment and the pack, and ESC at a step ends the whole sequence.
 */
#include <string>

#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "creature/calendar.h"
#include "creature/character_sheet.h"
#include "creature/pending.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "object/knowledge.h"
#include "object/prompt/item_lists.h"
#include "save/character_dump.h"
#include "save/tombstone.h"
#include "term/screen.h"

namespace {

constexpr int max_dump_name_bytes = 60;

void reveal_carried_objects(creature_record& creature) {
    for (object_record& object : creature.inventory) {
        if (object.kind == 0) continue;
        make_kind_aware(object);
        mark_identified(object);
    }
    // The bonuses are flagged and worked off at once, so the new knowledge is taken in before
    // anything is shown.
    creature.update_word |= Update::bonuses;
    process_update_flags(creature, true);
    process_all_pending(creature);
}

/// False when the player pressed ESC.
bool offer_dumps() {
    while (true) {
        show_message();
        // The tombstone picture may reach these rows; clear them so that no part of it shows after the text.
        clear_line_and_put_text(0, 21, "キャラクターの記録をファイルに書き出すことができます。");
        clear_line_and_put_text(0, 22, "リターンキーでキャラクターを見ます。ESCで中断します。");
        clear_line_and_put_text(0, 23, "ファイルネーム: ");
        const auto name = edit_text_line("", max_dump_name_bytes);
        // ESC gives no name and ends everything; a bare Return gives an empty name and goes on to
        // the sheet. Any other name writes a dump and asks again, so several files can be made.
        if (!name) return false;
        if (name->empty()) return true;
        // Held until the pass ends, because dump_sheet_pages draws its pages on the same terminal.
        const SavedScreen saved;
        save_character_dump_file(*name);
    }
}

/// False when the player pressed ESC.
bool show_list_page(creature_record& creature, int (*show_list)(creature_record&, const ItemMenu&),
                    std::string_view caption) {
    term_clear_all();
    show_list(creature, {});
    put_text_at_default(0, 0, caption);
    return read_key() != key::escape;
}

} // namespace

void show_death_info(creature_record& creature) {
    reveal_carried_objects(creature);
    if (!offer_dumps()) return;

    update_play_time();
    display_character_sheet(SheetPage::main, creature);
    put_text_at_default(0, 23, "何かキーを押すとさらに情報が続きます (ESCで中断): ");
    if (read_key() == key::escape) return;

    if (creature.equip_count != 0 && !show_list_page(creature, show_equipment_menu, "装備していたアイテム: -続く-"))
        return;
    // The result is dropped because no page follows.
    if (creature.pack_count != 0) show_list_page(creature, show_pack_menu, "持っていたアイテム: -続く-");
}
