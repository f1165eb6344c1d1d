/*
 * Lets the player pick a spell from a book and gives it back as an index within the realm.
 * Casting, browsing and studying share it and differ in the verb and in `for_casting`.
 * `choose_spell_from_book` first tries a stored repeat key, then runs one of two key loops, by
 * letter or by cursor, which share a `Choice` and a `ShownPowerList`. Both loops pass a pick
 * through `position_allowed`, and a finished pick is stored for the next repeat.
 */
#include "magic/realm/spell_choice.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <string>

#include "core/command_state.h"
#include "core/format.h"
#include "core/japanese.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/text.h"
#include "effect/spell/spell_cost.h"
#include "effect/spell/spell_list.h"
#include "magic/realm/realm_spell.h"
#include "magic/realm/spell_commands.h"
#include "magic/realm/spell_table.h"
#include "magic/shown_power_list.h"
#include "model/class_magic.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/options.h"
#include "model/sval.h"

namespace {

constexpr int list_row = 1;
constexpr int list_column = 15;
constexpr int max_prompt_bytes = 78;

using BookSpells = std::array<int, spells_per_book>;

// Books are numbered from 0 and their spells follow on from each other, so with eight to a book,
// sval 2 holds 16 to 23.
BookSpells spells_of_book(int book_sval) {
    BookSpells spells{};
    std::iota(spells.begin(), spells.end(), book_sval * spells_per_book);
    return spells;
}

// The fixed facts of one choice, shared by the prompt, the checks and both key loops. `verb` is
// only a view, so the caller's text must outlive it.
struct Choice {
    creature_record& player;
    Realm realm;
    bool for_casting;
    std::string_view verb;
    BookSpells spells;

    bool available(int spell) const { return realm_spell_available(realm, spell, for_casting, false); }
    std::string noun() const { return std::string(class_spell_noun(player)); }
};

std::string choice_prompt(const Choice& choice) {
    const std::string noun = choice.noun();
    // The letters offered follow from the book size: with eight spells, 'a' + 7 gives 'h'.
    const std::string text = format_text("(%^s:%c-%c, '*'で一覧, ESCで中断) どの%sを%^sますか? ", noun, 'a',
                                         'a' + spells_per_book - 1, noun, conjugate_verb_continuative(choice.verb));
    return cut_text(text, max_prompt_bytes);
}

int shown_mana_cost(const Choice& choice, int spell) {
    const spell_row row = realm_spell_row(choice.player.class_index, choice.realm, spell);
    // This realm shows the mana of its table row unchanged, where the others show the cost
    // adjusted for the player.
    if (choice.realm == Realm::hissatsu) return row.mana;
    return adjusted_spell_mana_cost(choice.player, choice.realm, spell, row.mana);
}

bool confirm_spell(const Choice& choice, int spell) {
    const std::string question =
        format_text("%s(MP%d, 失敗率%d%%)を%sますか? ", realm_spell_name(choice.player, choice.realm, spell),
                    shown_mana_cost(choice, spell), realm_spell_fail_chance(choice.player, choice.realm, spell),
                    conjugate_verb_continuative(choice.verb));
    return ask_yes_no(question);
}

/// Whether the spell at a position of the book may be taken; says why not.
bool position_allowed(const Choice& choice, int position) {
    // Must come before `spells` is indexed: a letter such as 'k' gives position 10, past the end
    // of the array.
    if (position < 0 || position >= spells_per_book) {
        beep_and_discard_keys();
        return false;
    }
    if (choice.available(choice.spells[position])) return true;
    beep_and_discard_keys();
    show_message_formatted("その%sを%sことはできません。", choice.noun(), choice.verb);
    return false;
}

/// The keys of the prompt: a letter chooses, an upper-case one asks first.
std::optional<int> read_letter_choice(const Choice& choice, ShownPowerList& list) {
    const std::string prompt = choice_prompt(choice);
    while (true) {
        const std::optional<int> answer = ask_for_key(prompt);
        // 'z' is a letter too, so it has to be caught as a cancel before the letter test below.
        if (!answer || is_one_of(*answer, 'z', 'Z')) return std::nullopt;
        const int code = *answer;
        if (is_list_toggle_key(code)) {
            list.toggle(std::nullopt);
            continue;
        }
        if (!is_letter(code)) {
            beep_and_discard_keys();
            continue;
        }
        // 'c' and 'C' both give position 2; the untouched `code` still tells whether to ask first.
        const int position = to_lower(code) - 'a';
        if (!position_allowed(choice, position)) continue;
        // Declining goes back to the prompt and does not cancel the whole choice.
        if (is_upper(code) && !confirm_spell(choice, choice.spells[position])) continue;
        return choice.spells[position];
    }
}

/// The keys of a choice from the command menu: a cursor moves over the list.
std::optional<int> read_cursor_choice(const Choice& choice, ShownPowerList& list) {
    const std::string prompt = choice_prompt(choice);
    int cursor = 0;
    while (true) {
        list.show(cursor);
        const std::optional<int> answer = ask_for_key(prompt);
        if (!answer || is_one_of(*answer, 'z', 'Z', '0')) return std::nullopt;
        const int code = *answer;
        if (is_one_of(code, key::enter, key::line_feed, 'x', 'X')) {
            // A refused spell leaves the loop running with the cursor where it was.
            if (position_allowed(choice, cursor)) return choice.spells[cursor];
        } else if (is_one_of(code, '2', 'j', 'J')) {
            cursor = (cursor + 1) % spells_per_book;
        } else if (is_one_of(code, '8', 'k', 'K')) {
            // Adding the book size before the modulo keeps the value from going negative: from 0
            // the cursor goes to (0 + 8 - 1) % 8 = 7.
            cursor = (cursor + spells_per_book - 1) % spells_per_book;
        }
    }
}

} // namespace

bool player_may_use_realm_book(const creature_record& player, Realm realm, int book_sval) {
    if (player.class_index == Class::red_mage) {
        // A red mage may use all arcane books, but in the other magic realms just those up to the
        // second.
        return is_magic_realm(realm) && (realm == Realm::arcane || book_sval <= sval::book::second);
    }
    if (player.class_index == Class::sorcerer) return is_magic_realm(realm);
    // A missing realm is ruled out first, so it cannot pass as one the player has.
    return realm != Realm::none && player.has_realm(realm);
}

bool choose_spell_from_book(int& spell, int book_sval, std::string_view verb, bool for_casting, Realm realm) {
    creature_record& player = player_creature;
    const Choice choice{player, realm, for_casting, verb, spells_of_book(book_sval)};
    const bool realm_allowed = player_may_use_realm_book(player, realm, book_sval);

    // A repeated command replays its spell only while that spell still belongs to this book and may be chosen.
    if (const std::optional<int> repeated = pop_repeat_key()) {
        // A stored spell that fails any of these tests is dropped, and the normal prompt follows.
        if (std::ranges::find(choice.spells, *repeated) != choice.spells.end() && realm_allowed &&
            choice.available(*repeated)) {
            spell = *repeated;
            return true;
        }
    }

    // Set ahead of the two returns below, so a book the player may not use reports the same as one
    // with nothing to choose.
    spell = spell_choice_none;
    if (std::ranges::none_of(choice.spells, [&](int each) { return choice.available(each); })) return false;
    if (!realm_allowed) return false;

    // From here on, a false result means that the player backed out.
    spell = spell_choice_cancelled;
    window_word |= Window::spells;
    ShownPowerList list([&player, realm, &choice](std::optional<int> cursor) {
        print_spell(player, realm, choice.spells, cursor, list_row, list_column);
    });
    std::optional<int> chosen;
    if (command_from_menu) {
        chosen = read_cursor_choice(choice, list);
    } else {
        // The option matters only for letter keys, as the cursor loop shows the list on every
        // pass.
        if (always_show_list) list.show(std::nullopt);
        chosen = read_letter_choice(choice, list);
    }
    // Hidden before either return, so the caller does not go on with the list still on the screen.
    list.hide();
    if (!chosen) return false;

    window_word |= Window::spells;
    spell = *chosen;
    // Stored after the choice is complete, so a cancelled one leaves nothing to replay.
    push_repeat_key(spell);
    return true;
}
