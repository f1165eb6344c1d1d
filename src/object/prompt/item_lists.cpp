/*
 * Draws the pack, equipment and floor lists of the item prompt, and the player's pack and
 * equipment sub-windows. Each menu collects the accepted slots or objects, turns them into entries
 * with letters, adds up the width of the columns and passes all this to one shared drawing
 * routine. That routine also finds the answer that belongs to the cursor line. The sub-windows
 * work differently: they keep a row for a slot that fails the filter and merely leave out its
 * letter.
 */
#include "object/prompt/item_lists.h"

#include <algorithm>

#include "core/screen_text.h"
#include "core/text.h"
#include "creature/sub_windows.h"
#include "data/pref_file.h"
#include "model/creature.h"
#include "model/object_list.h"
#include "model/options.h"
#include "object/describe/describe_object.h"
#include "object/equipment_slots.h"
#include "object/prompt/item_tags.h"
#include "object/weight_text.h"
#include "term/screen.h"
#include "world/map/appearance.h"

namespace {

constexpr int letter_width = 3;
constexpr int symbol_width = 2;
// Matches the format in `draw_entry`: seven columns for the label and two for the colon and blank.
// Change them together.
constexpr int label_width = 9;
constexpr int weight_width = 9;
constexpr int max_list_rows = 23;
constexpr int min_floor_list_width = 20;

/// One line of a list.
struct Entry {
    // Points into the inventory or the object list, so an entry is good only as long as that
    // object stays in place.
    const object_record* object;
    std::string name;
    Colour colour;
    int answer = 0; ///< Its slot or object index.
    char letter = ' ';
    std::string label = {};
};

struct ListLayout {
    int width = 0;
    int margin = 4; ///< A list that leaves fewer columns free starts at the left edge.
    bool with_symbols = false;
};

Colour list_colour(const object_record& object) {
    if (object.timeout != 0) return Colour::light_dark;
    // The remainder keeps the index inside the colour table.
    const Colour colour = tval_colours[index_of(object.tval) % tval_colours.size()];
    return colour == Colour::dark ? Colour::white : colour;
}

Entry object_entry(const creature_record& creature, const object_record& object) {
    return {&object, describe_object(creature, object), list_colour(object)};
}

Entry slot_entry(const creature_record& creature, int which, bool marks_idle_hand) {
    const object_record& object = creature.inventory[which];
    // Only the name and colour are replaced; the entry still points to the object of the slot.
    if (marks_idle_hand && which == idle_hand_slot(creature)) return {&object, "(武器を両手持ち)", Colour::white};
    return object_entry(creature, object);
}

// Drops empty slots from the end only. With slots 0, 1 and 3 filled the count is 4, so callers may
// still meet an empty slot on the way.
int used_pack_slots(const creature_record& creature) {
    int count = slot::pack_size;
    while (count > 0 && !creature.inventory[count - 1].exists()) --count;
    return count;
}

int longest_name(const std::vector<Entry>& entries) {
    int width = 0;
    for (const Entry& entry : entries) width = std::max(width, text_width(entry.name));
    return width;
}

int list_column(const ListLayout& layout, const ItemMenu& menu) {
    if (!menu.right_aligned) return 1;
    const int terminal_width = term_get_size().width;
    // On a terminal of 80 columns with a margin of 4, a list 30 wide starts at column 49, while
    // one 77 wide exceeds 76 and starts at 0.
    return layout.width > terminal_width - layout.margin ? 0 : terminal_width - layout.width - 1;
}

void draw_entry(const Entry& entry, int column, int row, const ListLayout& layout, const ItemMenu& menu) {
    // Either the letter or the cursor mark fills the first columns, and `letter_width` covers
    // both.
    if (menu.cursor_line == 0) {
        put_text_at_default(column, row, format_text("%c)", entry.letter));
    } else {
        put_text_at_default(column, row, row == menu.cursor_line ? "》" : "  ");
    }

    int x = column + letter_width;
    if (layout.with_symbols) {
        // An empty slot has nothing to picture.
        if (entry.object->exists()) {
            const Look look = object_look(*entry.object);
            term_set_cell_wide(x, row, look.colour, look.symbol);
        }
        // Advances even when no picture was drawn, so that the names stay in line.
        x += symbol_width + bigtile_active;
    }
    if (!entry.label.empty()) {
        put_text_at_default(x, row, format_text("%-7s: ", entry.label));
        x += label_width;
    }
    put_text_at(x, row, entry.colour, entry.name);

    if (show_weights && entry.object->tval != Tval::gold) {
        // In a right-aligned list the weights are placed from the terminal's edge, so they line up
        // whatever the width of the list; otherwise they follow from the list's width.
        const int weight_column = menu.right_aligned ? term_get_size().width - weight_width : layout.width + 3;
        clear_line_and_put_text(weight_column, row, weight_text(entry.object->total_weight()));
    }
}

/// Draws the entries from row 1 down, and gives the answer of the cursor line.
int draw_list(const std::vector<Entry>& entries, const ListLayout& layout, const ItemMenu& menu) {
    const int column = list_column(layout, menu);
    // Clears two more columns on the left as a gap to the map, or as many as there are: from
    // column 49 it erases from 47, from column 1 it erases from 0.
    const int erased_from = std::max(column - 2, 0);
    int row = 0;
    int answer = 0;
    for (const Entry& entry : entries) {
        erase_row(++row, erased_from);
        draw_entry(entry, column, row, layout, menu);
        // The answer stays 0 if no row matches, as in letter mode, where the cursor line is 0 and
        // rows start at 1.
        if (row == menu.cursor_line) answer = entry.answer;
    }
    // Leaves a blank row under the list unless it already fills all its rows. For an empty list
    // this clears row 1.
    if (row < max_list_rows) erase_row(row + 1, erased_from);
    return answer;
}

/// Drawn over an empty list, on a terminal with room below the prompt line.
void draw_empty_list_note(std::string_view note, const ItemMenu& menu) {
    const int column = menu.right_aligned ? term_get_size().width - text_width(note) - 2 : 1;
    if (column >= 0 && term_get_size().height > 1) put_text_at_default(column, 1, note);
}

void draw_window_row(int which, int row, int weight_column) {
    const Entry entry = slot_entry(player_creature, which, slot::is_equipment(which));
    erase_row(row);
    // The hook plays no part here, so a slot can have a letter in the window though the prompt's
    // list leaves it out.
    if (object_passes_class_filter(*entry.object, player_creature)) {
        put_text_at_default(0, row, format_text("%c)", slot_letter(which, player_creature)));
    }
    put_text_at(letter_width, row, entry.colour, entry.name);
    if (show_weights) clear_line_and_put_text(weight_column, row, weight_text(entry.object->total_weight()));
}

} // namespace

// Rows and slots need not agree: if only slots 1 and 3 pass, they become rows 0 and 1.
std::vector<int> listed_pack_slots(creature_record& creature, const ItemHook& hook) {
    std::vector<int> slots;
    const int used = used_pack_slots(creature);
    for (int which = 0; which < used; ++which) {
        if (object_passes_filter(creature.inventory[which], hook, creature)) slots.push_back(which);
    }
    return slots;
}

std::vector<int> listed_equipment_slots(creature_record& creature, const ItemHook& hook) {
    // With all hands included no slot counts as idle, and each has to pass the filter. Otherwise
    // the idle hand gets a row regardless, to show the two-handed grip.
    const int idle_hand = item_prompt_include_all_hands ? slot::none : idle_hand_slot(creature);
    std::vector<int> slots;
    for (int which = slot::first_equipment; which < slot::count; ++which) {
        if (!creature_has_body_slot(which, creature)) continue;
        if (which == idle_hand || slot_passes_filter(which, creature, hook)) slots.push_back(which);
    }
    return slots;
}

int show_pack_menu(creature_record& creature, const ItemMenu& menu) {
    const menu_letter_table letters = assign_menu_letters(creature, ItemSource::pack);
    std::vector<Entry> entries;
    for (const int which : listed_pack_slots(creature, menu.hook)) {
        Entry& entry = entries.emplace_back(object_entry(creature, creature.inventory[which]));
        entry.answer = which;
        // The pack's letter table is indexed by slot; the equipment's starts at the first
        // equipment slot, and the floor's goes by row.
        entry.letter = letters[which];
    }

    // The width must cover the columns that `draw_entry` fills. A longest name of 20 with weights
    // and no pictures gives 20 + 3 + 2 + 9 = 34.
    int width = longest_name(entries) + letter_width + 2;
    if (show_weights) width += weight_width;
    if (show_item_graph) width += symbol_width + bigtile_active;
    const int answer = draw_list(entries, {.width = width, .with_symbols = show_item_graph}, menu);
    // Has to follow `draw_list`, which erases the row that the note is written on.
    if (entries.empty()) draw_empty_list_note("[何も持っていない]", menu);
    return answer;
}

int show_equipment_menu(creature_record& creature, const ItemMenu& menu) {
    const menu_letter_table letters = assign_menu_letters(creature, ItemSource::equipment);
    std::vector<Entry> entries;
    for (const int which : listed_equipment_slots(creature, menu.hook)) {
        // The flag is the reverse of the one in `listed_equipment_slots`, so the hand listed there
        // as idle is also described as such here.
        Entry& entry = entries.emplace_back(slot_entry(creature, which, !item_prompt_include_all_hands));
        entry.answer = which;
        entry.letter = letters[which - slot::first_equipment];
        if (show_labels) entry.label = equip_slot_label(creature, which);
    }

    int width = longest_name(entries) + letter_width;
    if (show_labels) width += label_width;
    if (show_weights) width += weight_width;
    if (show_item_graph) width += symbol_width;
    const int answer = draw_list(entries, {.width = width, .margin = 6, .with_symbols = show_item_graph}, menu);
    if (entries.empty()) draw_empty_list_note("[何も装備していない]", menu);
    return answer;
}

int floor_item_menu(Pos pos, int& width, const ItemMenu& menu) {
    const std::vector<int> indexes = listed_floor_items(pos, player_creature, menu.hook);
    const menu_letter_table letters = assign_floor_menu_letters(indexes);
    std::vector<Entry> entries;
    bool only_gold = true;
    for (const int index : indexes) {
        Entry& entry = entries.emplace_back(object_entry(player_creature, object_list[index]));
        entry.answer = index;
        // The entry has just been added, so its row is the size less one.
        entry.letter = letters[entries.size() - 1];
        only_gold = only_gold && object_list[index].tval == Tval::gold;
    }

    const int needed = longest_name(entries) + letter_width + 2 + (show_weights ? weight_width : 0);
    // The caller's width can widen the list but not narrow it: a passed width of 30 wins over a
    // needed 26.
    width = std::max({width, needed, min_floor_list_width});
    // Gold is drawn without a weight, so a pile of nothing else gives that column back: 26 becomes
    // 17.
    if (show_weights && only_gold) width -= weight_width;
    return draw_list(entries, {.width = width}, menu);
}

void draw_pack_window() {
    const int used = used_pack_slots(player_creature);
    for (int which = 0; which < used; ++which) draw_window_row(which, which, term_get_size().width - weight_width);
    // Clears the rows left over from a time when the pack was fuller.
    erase_rows_from(used);
}

void draw_equipment_window() {
    const int width = term_get_size().width;
    for (int row = 0; row < slot::equipment_count; ++row) {
        const int which = slot::first_equipment + row;
        // With labels the weight moves left to make room. At a width of 80 it starts at column 52,
        // the arrow at 60 and the label at 65.
        draw_window_row(which, row, width - (show_labels ? 28 : weight_width));
        if (!show_labels) continue;
        put_text_at_default(width - 20, row, " <-- ");
        clear_line_and_put_text(width - 15, row, equip_slot_label(player_creature, which));
    }
    erase_rows_from(slot::equipment_count);
}

// A second call undoes the first for a window that shows one of the two, which `ItemDialogue`
// relies on. The masks change at once, but the redraw is merely requested through `window_word`
// and waits for `process_window_flags`.
void swap_pack_equipment_windows() {
    for (int window = 0; window < window_count; ++window) {
        Flags<Window>& mask = window_masks[window];
        if (window_terminals[window] == nullptr || !mask.has(Window::inventory | Window::equipment)) continue;

        // Read before the mask changes, since both updates below depend on it.
        const bool shows_pack = mask.has(Window::inventory);
        const Window wanted = shows_pack ? Window::equipment : Window::inventory;
        mask.clear(shows_pack ? Window::inventory : Window::equipment);
        mask |= wanted;
        window_word |= wanted;
    }
}
