/*
 * Lets the samurai use sword techniques and learn them from books. Using one checks that the
 * samurai is fit to fight, picks a technique by repeat, cursor or letter, checks the mana, and
 * then has the technique performed; mana and the turn are charged only if it was not cancelled.
 * Learning takes a book and sets the bits of each technique in it that the level allows. Both
 * commands and the list work on the same learned bits, with the technique's number as the bit's
 * position.
 */
#include "magic/realm/technique_commands.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/command_state.h"
#include "core/flags.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/sound_request.h"
#include "core/text.h"
#include "creature/action.h"
#include "creature/sub_windows.h"
#include "effect/item/failure.h"
#include "magic/realm/realm_functions.h"
#include "magic/realm/spell_table.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/sound.h"
#include "model/tval.h"
#include "object/prompt/item_prompt.h"
#include "world/sight/seeing.h"

namespace {

constexpr const char* technique_noun = "必殺剣";
// The place of a character is the technique's number: 'a' is 0, 'z' is 25, '0' is 26 and '5' is
// 31. There has to be one character for each technique, as the list indexes this directly.
constexpr std::string_view technique_letters = "abcdefghijklmnopqrstuvwxyz012345";

/// The list's two columns: the first sixteen places on the left, the rest on the right, one row lower.
constexpr int list_left_column = 15;
constexpr int list_right_column = 45;
constexpr int places_per_column = 16;
constexpr int list_row_cycle = places_per_column + 1;

spell_row technique_row(int technique) {
    return realm_spell_row(Class::samurai, Realm::hissatsu, technique);
}

bool knows_technique(const creature_record& samurai, int technique) {
    return (samurai.spell_learned_bits[0] >> technique & 1) != 0;
}

/// A learned technique that the samurai's level still allows.
bool may_use_technique(const creature_record& samurai, int technique) {
    return knows_technique(samurai, technique) && technique_row(technique).level <= samurai.level;
}

/// Where a technique stands in the list: by its number, so that those not learned leave gaps.
Pos list_position(int technique) {
    // Place 1 goes to row 2 and place 16 to row 17. Place 17 wraps to 0 and gets the extra row, so
    // the right column starts at row 2 as well, and place 32 ends at row 17. Techniques 16 apart
    // thus share a row.
    const int place = technique + 1;
    const bool right = place > places_per_column;
    return {place % list_row_cycle + 1 + (right ? 1 : 0), right ? list_right_column : list_left_column};
}

void draw_technique_list(creature_record& samurai, std::optional<int> cursor) {
    clear_line_and_put_text(list_left_column, 1, "名前              Lv  MP      名前              Lv  MP ");
    for (int technique = 0; technique < spells_per_realm; ++technique) {
        if (!may_use_technique(samurai, technique)) continue;
        const Pos at = list_position(technique);
        const spell_row row = technique_row(technique);
        const std::string name = sword_technique(samurai, technique, spell_mode::name).value_or("");
        // Without a cursor the comparison is false for each technique, so the letter menu shows no
        // mark.
        const char mark = cursor == technique ? '>' : ' ';
        put_text_at(at.x, at.y, Colour::white,
                    format_text(" %c%c)", mark, technique_letters[technique]) +
                        format_text(" %-18s%2d %3d", name, row.level, row.mana));
    }
}

/// The next or previous technique after `from`, round the list, that the samurai may use; none when there is none.
std::optional<int> step_cursor(const creature_record& samurai, int from, int step) {
    // The last try comes back to the starting technique itself, so a sole usable one is found
    // again rather than reported as none.
    for (int moved = 1; moved <= spells_per_realm; ++moved) {
        // The second remainder brings negative numbers back into range: from 0 with step -1, -1
        // becomes 31.
        const int technique = ((from + step * moved) % spells_per_realm + spells_per_realm) % spells_per_realm;
        if (may_use_technique(samurai, technique)) return technique;
    }
    return std::nullopt;
}

/// With nothing to put the cursor on, the menu rings and leaves at once.
std::optional<int> read_cursor_choice(creature_record& samurai, const std::string& prompt, const SavedScreen& screen) {
    // Starting from the last number makes technique 0 the first one tried.
    const std::optional<int> first = step_cursor(samurai, spells_per_realm - 1, 1);
    if (!first) {
        beep_and_discard_keys();
        return std::nullopt;
    }
    int cursor = *first;
    while (true) {
        draw_technique_list(samurai, cursor);
        const std::optional<int> key = ask_for_key(prompt);
        // Here '0' leaves the menu, whereas in the letter menu it stands for technique 26.
        if (!key || *key == '0') return std::nullopt;
        if (is_one_of(*key, key::enter, key::line_feed, 'x', 'X')) return cursor;
        if (is_one_of(*key, '2', 'j', 'J')) cursor = step_cursor(samurai, cursor, 1).value_or(cursor);
        if (is_one_of(*key, '8', 'k', 'K')) cursor = step_cursor(samurai, cursor, -1).value_or(cursor);
        if (is_one_of(*key, '4', 'h', 'H', '6', 'l', 'L')) {
            // Crosses to the same row of the other column, such as 3 to 19 and back. The cursor
            // stays put when the technique there cannot be used.
            const int across = cursor < places_per_column ? cursor + places_per_column : cursor - places_per_column;
            if (may_use_technique(samurai, across)) cursor = across;
        }
        // Takes the old list and mark off the screen before the next round draws them anew.
        screen.restore_and_keep();
    }
}

std::optional<int> read_letter_choice(creature_record& samurai, const std::string& prompt, const SavedScreen& screen) {
    bool shown = always_show_list;
    while (true) {
        if (shown) draw_technique_list(samurai, std::nullopt);
        const std::optional<int> key = ask_for_key(prompt);
        if (!key) return std::nullopt;
        if (is_one_of(*key, ' ', '*', '?')) {
            shown = !shown;
            if (!shown) screen.restore_and_keep();
            continue;
        }
        const std::optional<int> technique = technique_of_key(*key);
        // A wrong key or an unusable technique only rings and asks again; leaving takes a
        // cancelled prompt.
        if (!technique || !may_use_technique(samurai, *technique)) {
            beep_and_discard_keys();
            continue;
        }
        // A capital letter asks for confirmation, and a refusal returns to the menu. Digits have
        // no capital, so techniques 26 to 31 are taken at once.
        if (is_upper(*key)) {
            const std::string name = sword_technique(samurai, *technique, spell_mode::name).value_or("");
            if (!ask_yes_no(format_text("%sを使いますか？", name))) continue;
        }
        return technique;
    }
}

} // namespace

std::optional<int> technique_of_key(int key) {
    // Key codes outside the printable range are turned away before the cast to char, which could
    // otherwise fold them onto a valid letter.
    if (!is_printable(key)) return std::nullopt;
    const auto found = technique_letters.find(static_cast<char>(to_lower(key)));
    if (found == std::string_view::npos) return std::nullopt;
    return static_cast<int>(found);
}

std::optional<int> choose_technique(creature_record& samurai) {
    // A repeated command skips the menu. The stored number is checked for range and level first,
    // and one that fails leads on to the normal choice.
    if (const std::optional<int> repeated = pop_repeat_key()) {
        if (*repeated >= 0 && *repeated < spells_per_realm && technique_row(*repeated).level <= samurai.level) {
            return repeated;
        }
    }

    const std::string prompt = format_text("(%^s %c-%c, '*'で一覧, ESC) どの%sを使いますか？", technique_noun, 'a',
                                           technique_letters.back(), technique_noun);
    std::optional<int> chosen;
    {
        // The inner block limits how long the saved screen lives, so it is gone before the spell
        // windows are refreshed.
        const SavedScreen screen;
        chosen = command_from_menu ? read_cursor_choice(samurai, prompt, screen)
                                   : read_letter_choice(samurai, prompt, screen);
    }
    if (!chosen) return std::nullopt;
    // Stored only for a real choice, so a cancelled menu leaves nothing to repeat.
    push_repeat_key(*chosen);
    window_word |= Window::spells;
    refresh_spell_windows();
    return chosen;
}

namespace {

bool wields_a_weapon(const creature_record& samurai) {
    return std::ranges::any_of(std::array{slot::first_hand, slot::second_hand},
                               [&](int which) { return is_melee_weapon_tval(samurai.inventory[which].tval); });
}

/// Learns the techniques of a book that the level allows. True when any was learned.
bool learn_from_book(creature_record& samurai, int book_sval) {
    bool learned = false;
    // Each book covers spells_per_book consecutive numbers, starting at its sval times that size.
    // One reading teaches all of them that the level allows, not just one.
    for (int technique = book_sval * spells_per_book; technique < (book_sval + 1) * spells_per_book; ++technique) {
        if (knows_technique(samurai, technique) || technique_row(technique).level > samurai.level) continue;
        // The shifted 1 is unsigned so that technique 31 can use the top bit of the word. The
        // technique is marked as worked at once, not on its first use.
        samurai.spell_learned_bits[0] |= 1U << technique;
        samurai.spell_worked_bits[0] |= 1U << technique;
        show_message_formatted("%sの技を覚えた。", sword_technique(samurai, technique, spell_mode::name).value_or(""));
        // The first free place keeps the order of learning. With no place left the technique is
        // still learned, only its order goes unrecorded.
        const auto free = std::ranges::find(samurai.spell_learn_order, no_learned_spell);
        if (free != samurai.spell_learn_order.end()) *free = static_cast<std::uint8_t>(technique);
        learned = true;
    }
    return learned;
}

} // namespace

void command_use_technique() {
    creature_record& samurai = player_creature;
    if (samurai.timed_confused != 0) return show_message("混乱していて集中できない！");
    if (!wields_a_weapon(samurai)) return report_item_failure("武器を持たないと必殺技は使えない！");
    if (samurai.spell_learned_bits[0] == 0) return show_message("何も技を知らない。");
    end_action_in_form(samurai, DefenceBit::any_form);

    const std::optional<int> technique = choose_technique(samurai);
    if (!technique) return;
    const int mana = technique_row(*technique).mana;
    // Tested before the cast, so a technique that cannot be paid for has no effect and costs no
    // turn.
    if (mana > samurai.mana) {
        report_item_failure("ＭＰが足りません。");
        show_message();
        return;
    }

    request_sound_effect(Sound::zap);
    // Tests whether there is an answer, not its text: a performed technique answers with an empty
    // string, while a cancelled one has no value and leaves mana and energy alone.
    if (!sword_technique(samurai, *technique, spell_mode::cast)) return;
    // The cost was read before the cast, but the cast may itself change the mana, hence the floor
    // at 0.
    samurai.mana = std::max(samurai.mana - mana, 0);
    command_energy = normal_action_energy;
    redraw_word |= Redraw::mana;
    window_word |= Window::spells | Window::character;
}

void command_learn_technique() {
    creature_record& samurai = player_creature;
    end_action_in_form(samurai, DefenceBit::form_demon | DefenceBit::form_empty_mind);
    // Reading needs eyes and light: a samurai who cannot see the grid underfoot is turned away
    // like a blind one.
    if (samurai.timed_blind != 0 || !player_sees_grid(samurai, samurai.pos())) return show_message("目が見えない！");
    if (samurai.timed_confused != 0) return show_message("混乱していて読めない！");
    if (samurai.spells_to_learn == 0) return show_message("新しい必殺技を覚えることはできない！");
    // The Japanese counter changes at ten, so the two texts differ only in that word.
    show_message_formatted(samurai.spells_to_learn < 10 ? "あと %d つの必殺技を学べる。"
                                                        : "あと %d 個の必殺技を学べる。",
                           samurai.spells_to_learn);

    const auto book = prompt_select_item(samurai, {.question = "どの書から学びますか? ",
                                                   .none_message = "読める書がない。",
                                                   .sources = pack_or_floor,
                                                   .tval = Tval::hissatsu_book});
    if (!book) return;

    const bool learned = learn_from_book(samurai, (*book)->sval);
    // Marked even when nothing was learned, but the turn is spent only if something was.
    samurai.update_word |= Update::spells;
    if (!learned) return show_message("何も覚えられなかった。");
    command_energy = normal_action_energy;
}
