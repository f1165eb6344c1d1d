/*
 * Lets the player choose a learned monster power, first by category and then from a list of that
 * category. select_learned_spell first tries the power stored by a repeated command and opens the
 * menus only without one. An entry keeps its place and letter whether or not it is learned, so
 * entry numbers index the category's powers directly. Before the list opens, at least one power
 * must be learned, since next_learned searches until it finds one.
 */
#include <optional>
#include <string>
#include <vector>

#include "core/command_state.h"
#include "core/format.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/pending.h"
#include "magic/monster_power/learned_power.h"
#include "magic/monster_power/monster_power_table.h"
#include "magic/shown_power_list.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "term/screen.h"

namespace {

constexpr int list_column = 18;
// Indexed by the value of PowerCategory, so the order must match that enumeration and also the
// letters in read_category_by_letter.
constexpr std::array<const char*, power_category_count> category_names = {"ボルト", "ボール", "ブレス", "召喚",
                                                                          "その他"};

std::optional<PowerCategory> read_category_by_cursor() {
    show_message();
    SavedScreen saved;
    int cursor = 0;
    while (true) {
        for (int row = 0; row < power_category_count; ++row) {
            clear_line_and_put_text(14, 2 + row,
                                    format_text(" %s %s", row == cursor ? "》" : "  ", category_names[row]));
        }
        const std::optional<int> answer = ask_for_key("どの種類の魔法を使いますか？", true);
        if (!answer) return std::nullopt;
        // The cursor row is the category's number, so no lookup is needed.
        if (is_one_of(*answer, key::enter, 'x', 'X')) return static_cast<PowerCategory>(cursor);
        if (is_one_of(*answer, '2', 'j', 'J')) cursor = (cursor + 1) % power_category_count;
        // Adding the count before taking the remainder keeps the value from going negative: with
        // five categories, up from row 0 gives (0 + 5 - 1) % 5 = 4. Other keys just redraw the
        // rows and ask again.
        if (is_one_of(*answer, '8', 'k', 'K')) cursor = (cursor + power_category_count - 1) % power_category_count;
    }
}

std::optional<PowerCategory> read_category_by_letter() {
    while (true) {
        const std::optional<int> answer = ask_for_key("[A]ボルト, [B]ボール, [C]ブレス, [D]召喚, [E]その他:", true);
        if (!answer) return std::nullopt;
        const int index = to_lower(*answer) - 'a';
        // Upper and lower case both work: C and c give index 2. Anything outside the categories
        // asks the question again.
        if (is_letter(*answer) && index >= 0 && index < power_category_count) return static_cast<PowerCategory>(index);
    }
}

// Holds a reference and a span, so the creature and the category's powers must outlive the menu.
struct LearnedMenu {
    creature_record& player;
    std::span<const MonsterPower> powers;

    // Does not check the range; callers that take an entry from a key test it against size()
    // first.
    bool learned(int entry) const { return player.has_learned_power(index_of(powers[entry])); }
    int size() const { return static_cast<int>(powers.size()); }
};

void draw_list(const LearnedMenu& menu, std::optional<int> cursor) {
    erase_row(1, list_column);
    const TermSize size = term_get_size();
    if (size.width > 23) put_text_at_default(23, 1, "名前");
    if (size.width > 51) put_text_at_default(51, 1, "MP 失率 効果");
    for (int entry = 0; entry < menu.size(); ++entry) {
        // The row of an unlearned power is blanked, not closed up. With the first and third
        // learned, the list shows a) and c) with a gap between.
        if (!menu.learned(entry)) {
            erase_row(2 + entry, list_column);
            continue;
        }
        const MonsterPower power = menu.powers[entry];
        std::string prefix;
        // With a cursor the entries carry a marker instead of letters. Each prefix fills four
        // columns, so the names stay in line.
        if (cursor) {
            prefix = entry == *cursor ? "  》" : "    ";
        } else {
            prefix = format_text("  %c)", 'a' + entry);
        }
        clear_line_and_put_text(list_column, 2 + entry,
                                prefix + format_text(" %-26s %3d %3d%%%s", monster_power_row(power).name,
                                                     learned_spell_cost(menu.player, power),
                                                     learned_spell_fail_chance(menu.player, power),
                                                     learned_spell_info_text(menu.player, power)));
    }
    erase_row(2 + menu.size(), list_column);
}

std::string menu_prompt(const LearnedMenu& menu) {
    return cut_text(format_text("(%c-%c, '*'で一覧, ESC) どの%sを唱えますか？", 'a', 'a' + menu.size() - 1, "魔法"),
                    max_power_prompt_bytes);
}

/// The next learned entry from `entry` in steps of `step`, wrapping; there is always one.
int next_learned(const LearnedMenu& menu, int entry, int step) {
    // Steps before it tests, so a sole learned entry is found again after a full circle. With none
    // learned the loop would not end.
    do {
        // Adding the size first lets a step of -1 from entry 0 wrap to the last entry.
        entry = (entry + step + menu.size()) % menu.size();
    } while (!menu.learned(entry));
    return entry;
}

std::optional<int> read_choice(const LearnedMenu& menu) {
    const std::string prompt = menu_prompt(menu);
    // The cursor starts at the first learned entry, found by stepping forward from the last one,
    // which wraps to entry 0. In takes, the size test must come before learned(), which would
    // otherwise read past the span.
    return read_power_choice(
        [&menu](std::optional<int> cursor) { draw_list(menu, cursor); },
        {.prompt = prompt,
         .z_cancels = true,
         .takes = [&menu](int entry) { return entry < menu.size() && menu.learned(entry); },
         .question =
             [&menu](int entry) {
                 return format_text("%sの魔法を唱えますか？", monster_power_row(menu.powers[entry]).name);
             }},
        {.prompt = prompt, .first = next_learned(menu, menu.size() - 1, 1), .move = [&menu](int entry, int step) {
             return next_learned(menu, entry, step);
         }});
}

/// A repeated command casts its power again while it is still a learned one.
std::optional<MonsterPower> repeated_power(const creature_record& player) {
    const std::optional<int> stored = pop_repeat_key();
    // The stored key is a power number and not a menu letter. It is checked for range before it is
    // used to look up the learned powers.
    if (!stored || *stored < 0 || *stored >= monster_power_count || !player.has_learned_power(*stored))
        return std::nullopt;
    return static_cast<MonsterPower>(*stored);
}

} // namespace

std::optional<MonsterPower> select_learned_spell() {
    creature_record& player = player_creature;
    // A valid repeat skips both menus.
    if (const std::optional<MonsterPower> repeated = repeated_power(player)) return repeated;

    const std::optional<PowerCategory> category =
        command_from_menu ? read_category_by_cursor() : read_category_by_letter();
    if (!category) return std::nullopt;
    const LearnedMenu menu{player, powers_in_category(*category)};
    bool any = false;
    // Keeps read_choice from opening on a category with nothing learned, where next_learned could
    // not stop.
    for (int entry = 0; entry < menu.size(); ++entry) any |= menu.learned(entry);
    if (!any) {
        show_message("その種類の魔法は覚えていない！");
        return std::nullopt;
    }

    const std::optional<int> chosen = read_choice(menu);
    if (!chosen) return std::nullopt;
    window_word |= Window::spells;
    process_window_flags();
    const MonsterPower power = menu.powers[*chosen];
    // Stored only after a real choice. The power's number is kept because an entry number would
    // mean nothing without its category; repeated_power reads it back.
    push_repeat_key(index_of(power));
    return power;
}
