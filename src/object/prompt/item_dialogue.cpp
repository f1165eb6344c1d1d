/*
 * Runs the item prompt as a loop of drawing, reading a key and acting on it until an answer is
 * stored. Letter mode and menu mode have separate key handlers, but both work on the same current
 * list and end through the same take and give-up steps. The saved screen doubles as the flag that
 * a list is shown, so drawing and the header both follow it. Sub-windows may be swapped on the
 * way, and the destructor undoes that.
 */
#include "object/prompt/item_dialogue.h"

#include <algorithm>

#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/pending.h"
#include "creature/sub_windows.h"
#include "model/creature.h"
#include "model/options.h"
#include "object/object_list.h"
#include "object/prompt/item_lists.h"

namespace {

constexpr std::string_view confirmation_lead = "本当に";

// A window without a terminal does not count, whatever its mask says.
bool some_window_shows(Window content) {
    for (int window = 0; window < window_count; ++window) {
        if (window_terminals[window] != nullptr && window_masks[window].has(content)) return true;
    }
    return false;
}

// Equipment comes first only if a list is already shown and was last on equipment; otherwise the
// order is pack, equipment, floor. If nothing is offered and there is no floor list, the pack is
// the fallback.
ItemSource starting_list(const ItemChoices& choices) {
    if (item_list_shown && item_list_current == ItemSource::equipment && choices.offers(ItemSource::equipment)) {
        return ItemSource::equipment;
    }
    if (choices.offers(ItemSource::pack)) return ItemSource::pack;
    if (choices.offers(ItemSource::equipment)) return ItemSource::equipment;
    return choices.with_floor_list ? ItemSource::floor : ItemSource::pack;
}

class ItemDialogue {
public:
    explicit ItemDialogue(ItemChoices& choices) : choices_(choices), list_(starting_list(choices)) {
        if (item_list_shown || always_show_list || choices.menu_mode) map_under_list_.emplace(WhenNested::put_back);
    }

    // The flag flips with each swap, so it is true only after an odd number of them, when one more
    // swap is needed to undo the exchange.
    ~ItemDialogue() {
        if (windows_swapped_) swap_pack_equipment_windows();
    }

    ItemAnswer run() {
        while (!answer_) {
            show_list_in_windows();
            draw();
            const int code = read_key();
            if (code == key::escape) {
                give_up();
            } else if (code == 'w' && item_prompt_offers_force) {
                // Tested before either key handler, so while force is offered this key cannot
                // select an item by tag or letter.
                answer_ = ItemAnswer{{std::nullopt, true}};
            } else if (choices_.menu_mode) {
                handle_menu_key(code);
            } else {
                handle_letter_key(code);
            }
        }
        return *answer_;
    }

private:
    /// Borrows the windows of the other list when none shows the current one.
    void show_list_in_windows() {
        const bool pack_shown = some_window_shows(Window::inventory);
        const bool equipment_shown = some_window_shows(Window::equipment);
        // Swaps only when exactly one of the two kinds is on view and it is the wrong one. With
        // just the pack on view and equipment as the current list, the windows change over; with
        // both or neither on view, or on the floor list, they stay.
        if (pack_shown != equipment_shown && list_ == (pack_shown ? ItemSource::equipment : ItemSource::pack)) {
            swap_pack_equipment_windows();
            windows_swapped_ = !windows_swapped_;
        }
        window_word |= Window::inventory | Window::equipment;
        process_window_flags();
    }

    void draw() {
        if (map_under_list_) {
            // The cursor counts rows from 0 but the menu counts from 1, since 0 tells it to draw
            // letters: the first row is passed as 1.
            const ItemMenu menu = {.cursor_line = choices_.menu_mode ? cursor_ + 1 : 0, .hook = choices_.prompt.hook};
            switch (list_) {
            case ItemSource::pack: show_pack_menu(choices_.creature, menu); break;
            case ItemSource::equipment: show_equipment_menu(choices_.creature, menu); break;
            case ItemSource::floor: floor_item_menu(choices_.creature.pos(), floor_list_width_, menu); break;
            }
        }
        const std::string header = item_prompt_header(choices_, list_, map_under_list_.has_value());
        clear_line_and_put_text(0, 0, format_text("(%s) %s", header, choices_.prompt.question));
    }

    // The order of the tests sets the priority: command keys hide equal tags, and tags win over
    // list letters.
    void handle_letter_key(int code) {
        if (is_one_of(code, ' ', '*', '?')) {
            toggle_list();
        } else if (code == '/') {
            switch_to_other_list();
        } else if (code == '-') {
            choices_.with_floor_list ? turn_to_floor() : take_first_from_floor();
        } else if (choices_.with_floor_list && (is_enter_key(code) || code == '+')) {
            rotate_pile();
        } else if (const auto tagged = choices_.item_with_tag(list_, code)) {
            // A tag that is no digit names this very command, so it needs no guard.
            is_digit(code) ? take_if_unguarded(*tagged, code) : take(*tagged, code);
        } else {
            take_by_letter(code);
        }
    }

    void handle_menu_key(int code) {
        const std::vector<ItemRef> rows = choices_.rows_of(list_);
        // At least 1, so that the remainders below do not divide by zero on an empty list. With
        // three rows, moving up from row 0 gives (0 + 3 - 1) % 3 = 2.
        const int count = std::max(static_cast<int>(rows.size()), 1);
        switch (to_lower(code)) {
        case '0':
        case 'z': give_up(); break;
        case '2':
        case 'j': cursor_ = (cursor_ + 1) % count; break;
        case '8':
        case 'k': cursor_ = (cursor_ + count - 1) % count; break;
        case '4':
        // Both other lists are tried, the nearer one in the key's direction first. From the pack,
        // left tries the floor and then the equipment, so a list that is not offered is passed
        // over.
        case 'h': switch_to_first_of({list_to_the_left(list_), list_to_the_right(list_)}); break;
        case '6':
        case 'l': switch_to_first_of({list_to_the_right(list_), list_to_the_left(list_)}); break;
        case 'x':
        case key::enter:
        case key::line_feed: rows.empty() ? beep_and_discard_keys() : take_menu_row(rows[cursor_]); break;
        default: beep_and_discard_keys();
        }
    }

    void toggle_list() {
        if (map_under_list_) {
            map_under_list_.reset();
        } else {
            map_under_list_.emplace(WhenNested::put_back);
        }
    }

    void wipe_list() {
        if (map_under_list_) map_under_list_->restore_and_keep();
    }

    // Turns to the first of the lists that is offered; if none is, it beeps and leaves the list
    // and cursor alone.
    void switch_to_first_of(std::initializer_list<ItemSource> lists) {
        const auto found = std::ranges::find_if(lists, [&](ItemSource list) { return choices_.offers(list); });
        if (found == lists.end()) return beep_and_discard_keys();

        list_ = *found;
        const int last_row = static_cast<int>(choices_.rows_of(list_).size()) - 1;
        // Keeps the cursor on a row of the new list: row 5 becomes 2 in a list of three, and an
        // empty list, whose last row is -1, gives 0.
        cursor_ = std::max(std::min(cursor_, last_row), 0);
        // Drawing erases little more than the rows it fills, so a shorter list would leave rows of
        // the longer one below it.
        wipe_list();
    }

    void switch_to_other_list() {
        switch (list_) {
        case ItemSource::pack: switch_to_first_of({ItemSource::equipment}); break;
        case ItemSource::equipment: switch_to_first_of({ItemSource::pack}); break;
        case ItemSource::floor: switch_to_first_of({ItemSource::pack, ItemSource::equipment}); break;
        }
    }

    void turn_to_floor() {
        // A lone object is taken at once if the floor list is already open or `carry_query_flag`
        // is off. Otherwise the first press opens the list and a second one takes the object.
        if (choices_.floor.size() == 1 && (list_ == ItemSource::floor || !carry_query_flag)) {
            take_if_unguarded(ItemRef::on_floor(choices_.floor.front()));
        } else {
            switch_to_first_of({ItemSource::floor});
        }
    }

    void take_first_from_floor() {
        if (!choices_.offers(ItemSource::floor)) return beep_and_discard_keys();

        creature_record& creature = choices_.creature;
        for (const object_record& object : objects_at(creature.pos())) {
            const ItemRef item = floor_item(object);
            if (!object_passes_filter(object, choices_.prompt.hook, creature)) continue;
            if (other_query_flag && !confirm_item_choice(confirmation_lead, creature, item)) continue;
            // Unlike in `take_if_unguarded`, a refusal here moves on to the next object of the
            // pile instead of ending the prompt.
            if (check_inscription_guard(creature, item)) return take(item);
        }
        beep_and_discard_keys();
    }

    void rotate_pile() {
        if (list_ != ItemSource::floor || choices_.floor.size() < 2) return;
        move_top_object_to_bottom(choices_.creature.pos());
        // The stored indexes follow the order of the pile, so they must be read again after it has
        // turned.
        choices_.scan_floor();
        wipe_list();
    }

    void take_by_letter(int code) {
        const auto item = choices_.item_with_letter(list_, to_lower(code));
        if (!item) return beep_and_discard_keys();
        // An upper-case letter asks for confirmation, and a refusal ends the whole prompt. A
        // letter that selects nothing has already beeped, and the prompt goes on.
        if (is_upper(code) && !confirm_item_choice(confirmation_lead, choices_.creature, *item)) return give_up();
        take_if_unguarded(*item);
    }

    void take_menu_row(ItemRef item) {
        if (item.is_on_floor()) return take(item);
        // A drawn row need not be selectable: the equipment list includes an idle hand even if it
        // fails the filter.
        choices_.accepts_slot(item.slot()) ? take_if_unguarded(item) : beep_and_discard_keys();
    }

    void take_if_unguarded(ItemRef item, int tag = 0) {
        check_inscription_guard(choices_.creature, item) ? take(item, tag) : give_up();
    }

    void take(ItemRef item, int tag = 0) { answer_ = ItemAnswer{{item}, tag}; }
    // The stored answer is empty but present, which is what ends the loop in `run`.
    void give_up() { answer_ = ItemAnswer{}; }

    ItemChoices& choices_;
    ItemSource list_;
    /// Held exactly while the list is shown.
    std::optional<SavedScreen> map_under_list_;
    int cursor_ = 0;
    // Kept between draws, because `floor_item_menu` takes it as the least width and writes back
    // the width used.
    int floor_list_width_ = 0;
    bool windows_swapped_ = false;
    std::optional<ItemAnswer> answer_;
};

} // namespace

ItemAnswer run_item_dialogue(ItemChoices& choices) {
    // The dialogue is a temporary, so its destructor has put the windows back by the time the
    // caller has the answer.
    return ItemDialogue(choices).run();
}
