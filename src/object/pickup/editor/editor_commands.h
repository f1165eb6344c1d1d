/*
 * Numbers the commands of the rule editor and ties a run of them to rule keywords. Keyword
 * commands have no names of their own: a command's distance from `first_keyword` is its index in
 * `editor_keywords`, and `keyword_command` does the reverse at compile time. The entry function
 * takes such a number and answers with an `EditorResult`.
 */
#pragma once

#include <array>
#include <cstdint>

#include "object/pickup/editor/editor_state.h"
#include "object/pickup/pickup_rule.h"

struct creature_record;

/// The commands of the rule editor, by the numbers that its menu gives them.
enum class EditorCommand : std::int8_t {
    submenu = -1, ///< A menu entry that opens the entries below it.
    none = 0,
    quit = 1,
    save_and_quit = 2,
    revert = 3,
    help = 4,
    new_line = 5,
    left = 6,
    down = 7,
    up = 8,
    right = 9,
    line_start = 10,
    line_end = 11,
    page_up = 12,
    page_down = 13,
    first_line = 14,
    last_line = 15,
    cut = 16,
    copy = 17,
    paste = 18,
    mark = 19,
    kill_line = 20,
    delete_char = 21,
    backspace = 22,
    search = 23,
    search_forward = 24,
    search_backward = 25,
    search_by_item = 26,
    search_by_destroyed = 27,
    insert_item = 28,
    insert_destroyed = 29,
    insert_block = 30,
    insert_macro = 31,
    insert_keymap = 32,
    pick_up = 33,
    destroy = 34,
    leave = 35,
    ask = 36,
    no_display = 37,
    // The numbers from here to `last_keyword` belong to keywords without gaps: 38 to 81 makes 44,
    // as many as the array below holds.
    first_keyword = 38,
    last_keyword = 81,
};

/// The keyword of each keyword command, from the first on.
inline constexpr std::array editor_keywords = {
    PickupKeyword::collecting,
    PickupKeyword::unaware,
    PickupKeyword::unidentified,
    PickupKeyword::identified,
    PickupKeyword::fully_identified,
    PickupKeyword::boosted_dice,
    PickupKeyword::dice_at_least,
    PickupKeyword::bonus_at_least,
    PickupKeyword::worthless,
    PickupKeyword::artifact,
    PickupKeyword::ego,
    PickupKeyword::good,
    PickupKeyword::nameless,
    PickupKeyword::average,
    PickupKeyword::rare,
    PickupKeyword::common,
    PickupKeyword::wanted,
    PickupKeyword::unique,
    PickupKeyword::human,
    PickupKeyword::unreadable,
    PickupKeyword::first_realm,
    PickupKeyword::second_realm,
    PickupKeyword::first_book,
    PickupKeyword::second_book,
    PickupKeyword::third_book,
    PickupKeyword::fourth_book,
    PickupKeyword::weapons,
    PickupKeyword::favourite_weapons,
    PickupKeyword::armour,
    PickupKeyword::missiles,
    PickupKeyword::devices,
    PickupKeyword::lights,
    PickupKeyword::junk,
    PickupKeyword::remains,
    PickupKeyword::books,
    PickupKeyword::shields,
    PickupKeyword::launchers,
    PickupKeyword::rings,
    PickupKeyword::amulets,
    PickupKeyword::body_armour,
    PickupKeyword::cloaks,
    PickupKeyword::helms,
    PickupKeyword::gloves,
    PickupKeyword::boots,
};
// Catches a keyword added or removed without moving `last_keyword`. It does not notice a changed
// order, which would shift the command numbers of the keywords.
static_assert(editor_keywords.size() ==
              index_of(EditorCommand::last_keyword) - index_of(EditorCommand::first_keyword) + 1);

/// The command that toggles `keyword` in the current rule.
consteval EditorCommand keyword_command(PickupKeyword keyword) {
    // `artifact` stands at offset 9 and so gives command 47. A keyword missing from the array runs
    // the index past its end, which stops the compilation, as this is evaluated at compile time.
    int offset = 0;
    while (editor_keywords[offset] != keyword) ++offset;
    return static_cast<EditorCommand>(index_of(EditorCommand::first_keyword) + offset);
}

// Anything but `go_on` asks the caller to leave the editor; `save_and_quit` also leaves the saving
// to it.
enum class EditorResult { go_on = 0, quit = 1, save_and_quit = 2 };

EditorResult pickup_editor_command(creature_record& creature, pickup_editor_state& editor, EditorCommand command);
