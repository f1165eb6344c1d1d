/*
 * Lets the player choose one absorbed power, first by group and then from a list of up to 36
 * entries. choose_absorbed_device_spell tries a repeated choice, then asks for the group and hands
 * an AbsorbedList to pick_entry, which draws, reads a key and loops until an entry is accepted or
 * the player leaves. command_from_menu selects between two styles, a moving cursor or lettered
 * lines, and both turn a key into a PromptKey. Positions within a group run from 0 to 35 and
 * become store entries through AbsorbedList::entry.
 */
#include "magic/device/absorbed_menu.h"

#include <array>
#include <optional>
#include <string>

#include "core/command_state.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "magic/device/absorbed_device.h"
#include "magic/device/absorbed_store.h"
#include "magic/shown_power_list.h"
#include "model/creature.h"
#include "model/object_kind.h"
#include "model/options.h"

namespace {

creature_record& player = player_creature;

// Half of the 36 kinds in a group, so that two columns hold them all. The row arithmetic in
// draw_line and the sideways move of the cursor depend on it.
constexpr int entries_per_column = 18;

/// The three groups of the store, in the order of their keys.
constexpr std::array<const char*, 3> group_names = {"杖", "魔法棒", "ロッド"};

int first_entry_of(int group) {
    return group * absorbed_kinds_per_device;
}

// Looks at the number absorbed and not at charges, so a group whose devices are all spent can
// still be opened.
bool group_has_any(int group) {
    for (int index = 0; index < absorbed_kinds_per_device; ++index) {
        if (player.absorbed_device_count(first_entry_of(group) + index) != 0) return true;
    }
    return false;
}

/// The group by its letter, or by a cursor over three lines when the command came from the menu.
std::optional<int> choose_group() {
    if (!command_from_menu) {
        // Other keys ask again; only a missing key or one of the three letters ends the loop.
        while (true) {
            const auto key = ask_for_key("[A] 杖, [B] 魔法棒, [C] ロッド:", true);
            if (!key) return std::nullopt;
            if (*key >= 'a' && *key <= 'c') return *key - 'a';
            if (*key >= 'A' && *key <= 'C') return *key - 'A';
        }
    }
    int cursor = 0;
    while (true) {
        for (int group = 0; group < 3; ++group) {
            put_text_at_default(14, 2 + group,
                                format_text(" %s %s", group == cursor ? "》" : "  ", group_names[group]));
        }
        clear_line_and_put_text(0, 0, "どの種類の魔法を使いますか？");
        const int key = read_key();
        if (key == key::escape || key == 'z' || key == 'Z') return std::nullopt;
        if (key == '2' || key == 'j' || key == 'J') cursor = (cursor + 1) % 3;
        // Adding 2 modulo 3 steps back by one without going negative: from 0 it goes to 2.
        if (key == '8' || key == 'k' || key == 'K') cursor = (cursor + 2) % 3;
        if (key == '\r' || key == '\n' || key == 'x' || key == 'X') return cursor;
    }
}

std::string kind_name(int entry) {
    return k_info[absorbed_entry_kind(entry)].name;
}

/// One group's list, at rows 2 and below, in two columns.
struct AbsorbedList {
    // Counted from 0 as staffs, wands and rods, which matches the order of the store. The value 2
    // therefore switches the display to rods.
    int group;
    bool cursor_mode;
    // Stays at -1 in the lettered list, where it is not read. In cursor mode it must point at an
    // absorbed entry before the first drawing.
    int cursor = -1;

    int entry(int index) const { return first_entry_of(group) + index; }

    void draw() const {
        // Row 1 is the heading and rows 2 to 19 hold the entries. Clearing them first matters
        // because kinds that were never absorbed are skipped and leave their place blank.
        for (int row = 1; row <= 19; ++row) erase_row(row);
        const char* state = group == 2 ? "  状態  " : "使用回数";
        put_text_at_default(
            0, 1, format_text("                           %s 失率                           %s 失率", state, state));
        for (int index = 0; index < absorbed_kinds_per_device; ++index) {
            if (player.absorbed_device_count(entry(index)) != 0) draw_line(index);
        }
    }

    void draw_line(int index) const {
        const int column = index < entries_per_column ? 0 : 40;
        // Index 18 opens the second column at row 2, and index 35 ends it at row 19. The 16 is
        // entries_per_column less the two rows above the list.
        const int row = index < entries_per_column ? index + 2 : index - 16;
        std::string label;
        if (cursor_mode) {
            label = index == cursor ? "》" : "  ";
        } else {
            // Labels follow the position and not the number of lines shown, so a kind keeps its
            // label when others are absorbed. Index 25 is z, 26 is 0 and 35 is 9; index_of_key
            // must stay the inverse of this.
            label = format_text("%c)", index < 26 ? 'a' + index : '0' + index - 26);
        }
        const int e = entry(index);
        const int count = player.absorbed_device_count(e);
        const int fail = absorbed_power_fail_chance(player, e);
        // For rods the first number counts those still charging, for staffs and wands the charges
        // left. The second is the number absorbed in both cases.
        const std::string line = group == 2 ? format_text(" %-22.22s 充填:%2d/%2d%3d%%", kind_name(e),
                                                          absorbed_rods_charging(player, e), count, fail)
                                            : format_text(" %-22.22s    %2d/%2d %3d%%", kind_name(e),
                                                          absorbed_charges(player, e), count, fail);
        put_text_at(column, row, absorbed_entry_usable(player, e) ? Colour::white : Colour::red, label + line);
    }
};

/// The index picked by a key of the lettered list, or nothing for a key that means no entry.
std::optional<int> index_of_key(int key) {
    if (key >= 'a' && key <= 'z') return key - 'a';
    // Capitals give the same index as small letters; read_letter_key looks at the key itself to
    // see whether to ask first.
    if (key >= 'A' && key <= 'Z') return key - 'A';
    if (key >= '0' && key <= '9') return 26 + key - '0';
    return std::nullopt;
}

// Walks in steps of 1 or -1, wrapping at both ends, to the nearest entry that was absorbed. It
// examines all 36 positions, the starting one last, and gives back the start if none has a count.
int next_with_count(const AbsorbedList& list, int from, int step) {
    int index = from;
    for (int tries = 0; tries < absorbed_kinds_per_device; ++tries) {
        // Adding 36 keeps the sum from going negative: from 0 with a step of -1 it gives 35.
        index = (index + step + absorbed_kinds_per_device) % absorbed_kinds_per_device;
        if (player.absorbed_device_count(list.entry(index)) != 0) return index;
    }
    return from;
}

/// Moves the cursor by a key; false when the key is no movement.
bool move_cursor(AbsorbedList& list, int key) {
    if (key == '2' || key == 'j' || key == 'J') {
        list.cursor = next_with_count(list, list.cursor, 1);
    } else if (key == '8' || key == 'k' || key == 'K') {
        list.cursor = next_with_count(list, list.cursor, -1);
    } else if (key == '4' || key == '6' || key == 'h' || key == 'l' || key == 'H' || key == 'L') {
        // Both directions do the same, as there are only two columns: 20 goes to 2, and 2 goes to
        // 20. If that place is empty, the search runs onward from it.
        const int across = (list.cursor + entries_per_column) % absorbed_kinds_per_device;
        list.cursor = player.absorbed_device_count(list.entry(across)) != 0 ? across : next_with_count(list, across, 1);
    } else {
        return false;
    }
    return true;
}

void describe_entry(int entry) {
    for (int row = 20; row <= 23; ++row) erase_row(row, 7);
    const auto lines = split_text_into_lines(62, k_info[absorbed_entry_kind(entry)].text);
    // Text beyond three lines is dropped, which keeps it within rows 21 to 23. AbsorbedList::draw
    // does not clear those rows.
    for (std::size_t line = 0; line < lines.size() && line < 3; ++line) {
        put_text_at_default(10, 21 + static_cast<int>(line), lines[line]);
    }
    clear_line_and_put_text(0, 0, "何かキーを押して下さい。");
    read_key();
}

/// Why a chosen entry cannot be used now, or nothing.
const char* entry_refusal(int entry) {
    if (absorbed_entry_usable(player, entry)) return nullptr;
    return absorbed_entry_tval(entry) == Tval::rod ? "その魔法はまだ充填している最中だ。"
                                                   : "その魔法は使用回数が切れている。";
}

/// What a key does at the prompt: it leaves, picks a position of the list, or neither.
struct PromptKey {
    // With neither field set, pick_entry simply draws and asks again.
    bool leave = false;
    std::optional<int> index;
};

PromptKey read_cursor_key(AbsorbedList& list, int key) {
    // Here 0 leaves, while in the lettered list it picks index 26.
    if (key == key::escape || key == '0') return {.leave = true};
    if (move_cursor(list, key)) return {};
    if (key != '\r' && key != '\n' && key != 'x' && key != 'X') return {};
    return {.index = list.cursor};
}

/// The letters pick an entry that has charges; a capital asks first. The list keys show or hide the list.
PromptKey read_letter_key(const AbsorbedList& list, int key, bool& shown) {
    if (key == key::escape) return {.leave = true};
    // Tested before the letters, so a key that toggles the list can never pick an entry.
    if (is_list_toggle_key(key)) {
        shown = !shown;
        if (!shown) {
            // The loop in pick_entry draws only while the list is shown, so hiding it has to wipe
            // the rows here.
            for (int row = 1; row <= 19; ++row) erase_row(row);
        }
        return {};
    }
    const std::optional<int> index = index_of_key(key);
    if (!index || *index >= absorbed_kinds_per_device || player.absorbed_device_count(list.entry(*index)) == 0) {
        beep_and_discard_keys();
        return {};
    }
    if (key >= 'A' && key <= 'Z' && !ask_yes_no(format_text("%sを使いますか？ ", kind_name(list.entry(*index))))) {
        return {};
    }
    return {.index = index};
}

/// Reads keys until an entry is picked to be used; -1 when the player leaves.
int pick_entry(AbsorbedList& list, bool browse) {
    // The cursor would be invisible without the list, so cursor mode starts with it shown, and
    // read_cursor_key has no way to hide it.
    bool shown = always_show_list || list.cursor_mode;
    while (true) {
        if (shown) list.draw();
        clear_line_and_put_text(0, 0, "('*'で一覧, ESCで中断) どの魔力を使いますか？");
        const int key = read_key();
        const PromptKey answer = list.cursor_mode ? read_cursor_key(list, key) : read_letter_key(list, key, shown);
        if (answer.leave) return -1;
        if (!answer.index) continue;
        const int entry = list.entry(*answer.index);
        if (browse) {
            describe_entry(entry);
            // Reading never returns an entry, so a browsing player stays in the loop until
            // leaving.
            continue;
        }
        // A spent or charging entry is listed in red and can be picked, but is turned down here
        // and the prompt comes back.
        if (const char* refusal = entry_refusal(entry)) {
            show_message(refusal);
            show_message();
            continue;
        }
        return entry;
    }
}

std::optional<int> repeated_entry() {
    const auto stored = pop_repeat_key();
    // The stored key may come from something else, so its range is checked before it is used as an
    // entry. One that is no longer usable falls back to the menu.
    if (!stored || *stored < 0 || *stored >= absorbed_entry_count) return std::nullopt;
    return absorbed_entry_usable(player, *stored) ? stored : std::nullopt;
}

} // namespace

int choose_absorbed_device_spell(bool browse) {
    if (!browse) {
        if (const auto entry = repeated_entry()) return *entry;
    }
    bool any = false;
    for (int entry = 0; entry < absorbed_entry_count; ++entry) any = any || player.absorbed_device_count(entry) != 0;
    if (!any) {
        show_message("魔法を覚えていない！");
        return -1;
    }

    // Held until the function returns, so it spans the group prompt, the list and each way out
    // below.
    const SavedScreen saved;
    const auto group = choose_group();
    if (!group) return -1;
    if (!group_has_any(*group)) {
        show_message("その種類の魔法は覚えていない！");
        return -1;
    }
    AbsorbedList list{.group = *group, .cursor_mode = command_from_menu};
    // Starting from the last position makes index 0 the first one examined. The group is known to
    // have an entry by now, so the cursor lands on a real one.
    if (list.cursor_mode) list.cursor = next_with_count(list, absorbed_kinds_per_device - 1, 1);
    const int entry = pick_entry(list, browse);
    if (entry >= 0) push_repeat_key(entry);
    return entry;
}
