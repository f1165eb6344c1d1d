/*
 * Lets the player pick an innate power, either to use it or to read about it. A choice left over
 * from a repeated command is tried first and skips the menu; otherwise the usable powers are
 * counted and a list is offered by letter or cursor. A choice made there is recorded for
 * repetition. Browsing runs the same chooser in a loop and prints the description of each pick
 * until the player cancels.
 */
#include <optional>
#include <string>

#include "core/command_state.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/text.h"
#include "creature/pending.h"
#include "magic/mind/mind_power.h"
#include "magic/shown_power_list.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "object/prompt/item_prompt.h"
#include "term/screen.h"

namespace {

constexpr int list_column = 10;
// Five cells right of the list, the width of the letter or cursor prefix. The name is padded to
// 30, which puts the level at 15 + 30 = 45.
constexpr int name_column = 15;
constexpr int level_column = 45;

// The command code holds the same number for the power that empties the mana; the two must agree.
constexpr int perfect_world = 13;

const char* menu_noun(MindKind kind) {
    static constexpr std::array<const char*, mind_kind_count> nouns = {"超能力", "練気術", "技", "鏡魔法", "忍術"};
    return nouns[static_cast<int>(kind)];
}

// The usable count is filled in after the repeat check, so code that runs before then must compare
// levels itself.
struct MindMenu {
    creature_record& player;
    MindKind kind;
    bool browse_only;
    int usable = 0; ///< The powers that the player's level reaches; they are the first ones.

    const mind_power_record& row(int power) const { return mind_power_table[static_cast<int>(kind)][power]; }
};

int usable_power_count(const creature_record& player, MindKind kind) {
    int count = 0;
    // Each comparison adds 0 or 1. Empty rows carry level 99, so they add nothing to a player
    // below that level.
    for (const mind_power_record& row : mind_power_table[static_cast<int>(kind)]) count += row.level <= player.level;
    return count;
}

std::string menu_prompt(const MindMenu& menu) {
    const char* noun = menu_noun(menu.kind);
    // The last letter on offer: three usable powers give 'a' to 'c'.
    const int last = 'a' + menu.usable - 1;
    const std::string text =
        menu.browse_only ? format_text("(%^s %c-%c, '*'で一覧, ESC) どの%sについて知りますか？", noun, 'a', last, noun)
                         : format_text("(%^s %c-%c, '*'で一覧, ESC) どの%sを使いますか？", noun, 'a', last, noun);
    return cut_text(text, max_power_prompt_bytes);
}

std::string power_line(const MindMenu& menu, int power) {
    const mind_power_record& row = menu.row(power);
    // The sign after the cost warns that this power takes all remaining mana, not just the figure
    // shown.
    const bool unbounded = menu.kind == MindKind::psionics && power == perfect_world;
    return format_text("%-30s%2d %4d%s %3d%%%s", row.name, row.level, mind_power_cost(menu.player, menu.kind, power),
                       unbounded ? "～" : "  ", mind_power_fail_chance(menu.player, menu.kind, power),
                       mind_power_info(menu.player, power));
}

void draw_list(const MindMenu& menu, std::optional<int> cursor) {
    erase_row(1, list_column);
    const TermSize size = term_get_size();
    if (size.width > 15 && size.height > 1) put_text_at_default(name_column, 1, "名前");
    if (size.width > 45) {
        put_text_at_default(level_column, 1,
                            format_text("Lv   %s   失率 効果", pays_with_hit_points(menu.kind) ? "HP" : "MP"));
    }
    int power = 0;
    // Stops at the first row above the player's level, which relies on the table being sorted by
    // level. The row limit covers a kind whose every row is within reach.
    for (; power < mind_power_rows && menu.row(power).level <= menu.player.level; ++power) {
        std::string prefix;
        if (cursor) {
            // Without a cursor each row shows its letter; with one, the letters give way to a mark
            // on the chosen row. All prefixes are equally wide, so the columns do not shift.
            prefix = power == *cursor ? "  》 " : "     ";
        } else {
            prefix = format_text("  %c) ", 'a' + power);
        }
        clear_line_and_put_text(list_column, 2 + power, prefix + power_line(menu, power));
    }
    // Clears the line below the list, so that it stands apart from whatever was on the screen.
    erase_row(2 + power, list_column);
}

std::optional<int> read_choice(const MindMenu& menu) {
    const std::string prompt = menu_prompt(menu);
    const int usable = menu.usable;
    return read_power_choice(
        [&menu](std::optional<int> cursor) { draw_list(menu, cursor); },
        {.prompt = prompt,
         .z_cancels = true,
         .takes = [usable](int power) { return power < usable; },
         .question = [&menu](int power) { return format_text("%sを使いますか？", menu.row(power).name); }},
        {.prompt = prompt,
         .move = [usable](int power, int step) { return (power + step + usable) % usable; },
         .empty = usable == 0});
}

/// The power of a repeated command, when it is one that the player can still use.
std::optional<int> repeated_power(const MindMenu& menu) {
    std::optional<int> stored = pop_repeat_key();
    // The marker is not a power itself; the key stored behind it is.
    if (stored == force_choice_repeat_key) {
        if (const std::optional<int> next = pop_repeat_key()) stored = next;
    }
    if (!stored || *stored < 0 || *stored >= mind_power_rows) return std::nullopt;
    // The level is compared here because the player may have changed since the key was stored. The
    // key is used up even when it is turned down, and the menu then opens as usual.
    if (menu.row(*stored).level > menu.player.level) return std::nullopt;
    return stored;
}

} // namespace

std::optional<int> choose_mind_power(bool browse_only) {
    creature_record& player = player_creature;
    const MindKind kind = mind_kind_of(player.class_index);
    MindMenu menu{player, kind, browse_only};
    if (const std::optional<int> repeated = repeated_power(menu)) return repeated;
    menu.usable = usable_power_count(player, kind);

    const std::optional<int> chosen = read_choice(menu);
    window_word |= Window::spells;
    process_window_flags();
    // Only a choice from the menu is stored; a repeated one has already returned above.
    if (chosen) push_repeat_key(*chosen);
    return chosen;
}

void browse_mind_powers() {
    show_message();
    // Paired with the restore at the end, which brings back what the list and the descriptions
    // covered.
    save_screen_nested();
    const MindKind kind = mind_kind_of(player_creature.class_index);
    while (const std::optional<int> power = choose_mind_power(true)) {
        // Clears the previous description, so that a shorter text leaves no old lines behind.
        for (int row = 16; row <= 21; ++row) erase_row(row, 12);
        const std::string_view text = mind_power_descriptions[static_cast<int>(kind)][*power];
        int row = 17;
        for (const std::string& line : split_text_into_lines(62, text)) put_text_at_default(15, row++, line);
        // The loop goes straight back to the menu, whose list puts power 15 on row 17, where the
        // text begins. The pause lets the player read before a long list is drawn over it.
        if (kind == MindKind::mirror || kind == MindKind::ninjutsu) {
            put_text_at_default(0, 0, "何かキーを押して下さい。");
            read_key();
        }
    }
    show_message();
    restore_screen_nested();
}
