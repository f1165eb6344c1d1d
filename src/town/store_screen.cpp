/*
 * Runs a visit to a store from entry to exit. The stock is first brought up to date, then each
 * round draws the screen, reads one command, runs it and settles its after-effects before deciding
 * whether the visit goes on. Store commands work on the shared StoreView, while ordinary ones are
 * looked up in a table and know nothing of the store. A visit ends when the player presses escape,
 * when an item overflowing the pack finds no place, or when the store counts as closed.
 */
#include "town/store_screen.h"

#include "core/command_state.h"
#include "core/file_viewer.h"
#include "core/input_options.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/scoped_value.h"
#include "core/screen_text.h"
#include "creature/calendar.h"
#include "creature/pending.h"
#include "game/command/item_commands.h"
#include "game/command/symbol_query.h"
#include "game/command/wield.h"
#include "game/loop/class_commands.h"
#include "model/creature.h"
#include "model/player_turn.h"
#include "model/store.h"
#include "object/describe/describe_object.h"
#include "object/item_count.h"
#include "object/prompt/item_lists.h"
#include "save/play_record.h"
#include "term/screen.h"
#include "town/indoors.h"
#include "town/store/prices.h"
#include "town/store/trade.h"
#include "town/store/turnover.h"
#include "town/store/view.h"
#include "town/store_stock.h"
#include "ui/command_reader.h"
#include "ui/knowledge/knowledge_menu.h"
#include "ui/macro_menu.h"
#include "ui/option_menus.h"
#include "ui/screen_commands.h"
#include "ui/screen_photo.h"
#include "ui/visuals_menu.h"

namespace {

creature_record& player = player_creature;

void look_at_shopkeeper() {
    update_play_time();
    put_text_at_default(2, 23, "['h'でモード変更, ESCで終了]");
    const int code = read_key();
    if (code == key::escape) return;
    if (code != 'h') beep_and_discard_keys();
    show_message();
}

void change_options(StoreView& view) {
    options_command();
    // The options can change which objects stack, so the stock is merged under the new rules. That
    // can shorten it, and the page is shown again in a way that allows for fewer entries.
    combine_and_reorder_stock(view.store, StackingOptions::in_force);
    redraw_command(player);
    view.show_remaining_stock();
}

struct OrdinaryCommand {
    int key;
    void (*run)();
};

/// The commands that need no store.
constexpr OrdinaryCommand ordinary_commands[] = {
    {'l', look_at_shopkeeper},
    {control('R'), [] { redraw_command(player); }},
    {'w', wield_command},
    {'t', take_off_command},
    {'k', destroy_command},
    {'e', show_equipment_command},
    {'i', show_inventory_command},
    {'I', observe_command},
    {key::tab, swap_pack_equipment_windows},
    {'b', browse_by_class},
    {'{', inscribe_command},
    {'}', uninscribe_command},
    {'?', show_help},
    {'/', query_symbol_command},
    {'C', character_sheet_command},
    {'!', [] { term_call_user_hook(); }},
    {'"', pref_line_command},
    {'@', macro_command},
    {'%', visuals_command},
    {'&', colors_command},
    {':', note_command},
    {'V', version_command},
    {control('F'), level_feeling_command},
    {control('O'), show_previous_message},
    {control('P'), [] { message_history_command(0); }},
    {'|', play_record_menu},
    {'~', knowledge_command},
    {'(', load_screen_photo_command},
    {')', [] { save_screen_photo_command(player); }},
};

void store_command(StoreView& view) {
    record_repeat_key();
    // With rogue-like keys 'l' examines goods, so the shopkeeper entry for 'l' in the table is
    // reached only with the other key set.
    const int command = rogue_like_commands && current_command_key == 'l' ? 'x' : current_command_key;
    switch (command) {
    case key::escape: return;
    case '-': return view.turn_page(-1);
    case ' ': return view.turn_page(1);
    case 'g': return store_purchase_or_take(view);
    case 'd': return store_sell_or_drop(view);
    case 'x': return store_examine_item(view);
    case '=': return change_options(view);
    default: break;
    }
    // Elsewhere 'r' falls through to the message at the end, as the table has no entry for it.
    if (command == 'r' && view.store.is_museum()) return remove_museum_exhibit(view);
    for (const OrdinaryCommand& ordinary : ordinary_commands) {
        if (ordinary.key == command) return ordinary.run();
    }
    show_message("そのコマンドは店の中では使えません。");
}

/// Only the home catches what falls out of a full pack. False when the player must leave to drop it.
bool settle_pack_overflow(StoreView& view) {
    const ItemRef item = ItemRef::in_inventory(player, slot::overflow);
    if (!item->exists()) return true;

    store_record& store = view.store;
    // On failure the item stays in its overflow slot and the caller ends the visit.
    if (!store.is_home() || store_has_room_for(store, *item) == StoreRoom::full) {
        show_message(store.is_home() ? "ザックからアイテムがあふれそうなので、あわてて家から出た..."
                     : store.is_museum() ? "ザックからアイテムがあふれそうなので、あわてて博物館から出た..."
                                         : "ザックからアイテムがあふれそうなので、あわてて店から出た...");
        return false;
    }

    // A copy, because the pack slot is emptied before the object is put into the home.
    const object_record fallen = *item;
    show_message("ザックからアイテムがあふれてしまった！");
    show_message_formatted("%sが落ちた。(%c)", describe_object(fallen), 'a' + slot::overflow);
    remove_item(item, fallen.number);
    process_all_pending(player);
    if (const auto entry = home_carry(store, fallen)) view.show_page_of(*entry);
    return true;
}

/// False when the visit is over.
bool serve_one_command(StoreView& view) {
    view.draw_store_frame();
    view.draw_command_help();
    read_next_command(true);
    // Noted before the command runs, so that leaving depends on the key read in this round.
    const bool leaving = current_command_key == key::escape;
    store_command(view);

    // Sampled before the pending work below is processed, while the request to recompute bonuses
    // can still be seen.
    const bool prices_may_change = player.update_word.has(Update::bonuses);
    process_notice_flags(player);
    process_all_pending(player);
    // The overflow check stands first so that it runs even when the player is leaving; after a
    // true operand the rest of the condition is skipped.
    const bool leave_store = !settle_pack_overflow(view) || leaving || is_store_closed(view.store);
    if (prices_may_change) view.draw_store_stock_page();
    return !leave_store;
}

} // namespace

void run_store_screen(store_record& store) {
    term_clear_all();
    catch_up_on_turnovers(store);

    // This guard and the next last until the function returns, and so cover the whole visit.
    const Indoors indoors;
    const ScopedValue menu_keys(menu_keys_mode, true);
    StoreView view(store);
    while (serve_one_command(view)) {
    }

    // Set once after the loop, so a visit costs one normal action however many commands were
    // given.
    command_energy = normal_action_energy;
    show_message();
}
