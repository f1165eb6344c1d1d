/*
 * Holds the browse and study commands together with the helpers that match books, nouns and realms
 * to the player's class, some of which casting uses too. Studying runs from `study_command`
 * through the book prompt to `study_from_book`, which settles the realm, picks a spell and then
 * either learns it or trains it further. What is learned lives in the player record as one bit
 * word per realm, a list in learning order and a proficiency array with a half for each realm.
 * `change_second_realm` wipes the second realm's share of all three.
 */
#include "magic/realm/spell_commands.h"

#include <algorithm>
#include <string>

#include "core/command_state.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/saved_screen.h"
#include "core/screen_text.h"
#include "core/sound_request.h"
#include "core/text.h"
#include "creature/action.h"
#include "creature/class_table.h"
#include "creature/pending.h"
#include "data/realm_names.h"
#include "effect/spell/spell_cost.h"
#include "effect/spell/spell_list.h"
#include "magic/mind/mind_power.h"
#include "magic/realm/realm_spell.h"
#include "magic/realm/spell_choice.h"
#include "model/class_magic.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/object_list.h"
#include "model/player_turn.h"
#include "model/slot.h"
#include "model/sound.h"
#include "object/books.h"
#include "object/pickup/rule_list.h"
#include "object/prompt/item_filter.h"
#include "object/prompt/item_prompt.h"
#include "save/play_record.h"
#include "world/sight/seeing.h"

namespace {

constexpr int description_row = 11;
constexpr int description_rows = 4;
constexpr int description_column = 15;
constexpr int description_width = 62;

bool has_any_realm(const creature_record& player) {
    return player.first_realm != Realm::none || player.second_realm != Realm::none;
}

void show_book_in_recall(creature_record& player, const object_record& book) {
    player.recall_object_kind = book.kind;
    window_word |= Window::object_recall;
    // Handled at once, so the recall window can show the book before the next prompt waits for a
    // key.
    process_all_pending(player);
}

void show_description(creature_record& player, Realm realm, int spell) {
    // Cleared first, because a shorter description would otherwise leave lines of the previous one
    // below it.
    for (int row = description_row; row < description_row + description_rows; ++row) erase_row(row, 14);
    // A spell that gives no description leaves the area blank.
    const std::string text = dispatch_realm_spell(player, realm, spell, spell_mode::description).value_or("");
    int row = description_row;
    for (const std::string& line : split_text_into_lines(description_width, text)) {
        // Lines past the fourth are dropped, so the text stays within rows 11 to 14.
        if (row == description_row + description_rows) break;
        clear_line_and_put_text(description_column, row++, line);
    }
}

void browse_book(creature_record& player, const object_record& book) {
    const Realm realm = realm_of_book(book.tval);
    show_message();
    save_screen_nested();
    erase_row(0);

    // Each pick in the loop shows a description and asks again. When the loop ends, this variable
    // holds the reason, which the check below needs.
    int spell = spell_choice_cancelled;
    while (choose_spell_from_book(spell, book.sval, "読む", true, realm)) show_description(player, realm, spell);

    // With nothing to choose, the whole book is listed all the same, and the wait for a key keeps
    // it visible until the screen is restored.
    if (spell == spell_choice_none) {
        std::array<int, spells_per_book> spells{};
        for (int position = 0; position < spells_per_book; ++position) {
            spells[position] = book.sval * spells_per_book + position;
        }
        print_spell(player, realm, spells, std::nullopt, 1, 15);
        clear_line_and_put_text(0, 0, realm == Realm::hissatsu ? "読める技がない。" : "読める呪文がない。");
        read_key();
    }
    restore_screen_nested();
}

/// The book prompt, which offers a ForceTrainer the force powers too. False when cancelled or the powers were used.
std::optional<ItemRef> choose_book(creature_record& player, const ItemPrompt& prompt, bool browsing) {
    if (player.class_index != Class::forcetrainer) return prompt_select_item(player, prompt);
    const ItemOrForce answer = prompt_select_item_or_force(player, prompt);
    if (answer.force) browsing ? browse_mind_powers() : command_mind_power();
    return answer.item;
}

// Study.

/// Gives false when the player cannot study now, with the reason.
bool can_study(creature_record& player) {
    // Only the first realm counts here, so a class that casts without study but has no first realm
    // is turned away. The checks run in order and just the first reason is shown.
    if (player.first_realm == Realm::none) {
        show_message("本を読むことができない！");
    } else if (player.timed_blind != 0 || !player_sees_grid(player, player.pos())) {
        show_message("目が見えない！");
    } else if (player.timed_confused != 0) {
        show_message("混乱していて読めない！");
    } else if (player.spells_to_learn == 0) {
        show_message_formatted("新しい%sを覚えることはできない！", class_spell_noun(player));
    } else {
        return true;
    }
    return false;
}

/// The realm that studying the book serves; none when the player would not change the second realm for it.
std::optional<Realm> realm_to_study(creature_record& player, const object_record& book) {
    const Realm realm = realm_of_book(book.tval);
    if (player.has_realm(realm)) return realm;
    if (!ask_yes_no("本当に魔法の領域を変更しますか？")) return std::nullopt;
    // Has to happen before the spell is picked, because `choose_spell_from_book` refuses a realm
    // the player does not have. Cancelling that later choice does not bring the old realm back.
    change_second_realm(realm);
    return realm;
}

/// A priest is granted a spell of the book at random.
std::optional<int> granted_spell(int book_sval, Realm realm) {
    std::optional<int> granted;
    int count = 0;
    for (int spell = book_sval * spells_per_book; spell < (book_sval + 1) * spells_per_book; ++spell) {
        if (!realm_spell_available(realm, spell, false, true)) continue;
        // Gives each available spell the same chance in a single pass. The first is taken for
        // certain, the second replaces it with chance 1/2, the third with 1/3; of three, the first
        // survives with 1/2 * 2/3 = 1/3. With none available the result stays empty.
        if (one_in(++count)) granted = spell;
    }
    return granted;
}

bool is_learned(const creature_record& player, Realm realm, int spell) {
    return has_spell_bit(player, player.spell_learned_bits, realm, spell);
}

// Maps a spell to its place in the arrays that hold both realms: spell 3 stays 3 in the first
// realm and becomes `spells_per_realm` + 3 in the other. `change_second_realm` relies on this
// split to tell the realms apart.
int slot_of(const creature_record& player, Realm realm, int spell) {
    return realm == player.first_realm ? spell : spell + spells_per_realm;
}

void learn_spell(creature_record& player, Realm realm, int spell) {
    const int word = realm == player.first_realm ? 0 : 1;
    player.spell_learned_bits[word] |= 1U << spell;
    // The first free entry ends the list. If there is none, the spell is still learned through its
    // bit but gets no place in the order.
    const auto free = std::ranges::find(player.spell_learn_order, no_learned_spell);
    if (free != player.spell_learn_order.end()) *free = static_cast<std::uint8_t>(slot_of(player, realm, spell));

    const std::string name = realm_spell_name(player, realm, spell);
    if (class_book_kind(player) == Tval::music_book) {
        show_message_formatted("%sを学んだ。", name);
    } else {
        show_message_formatted("%sの%sを学んだ。", name, class_spell_noun(player));
    }
}

// Each study lifts the spell into the next rank and carries over part of the progress. Below
// novice, 60 becomes novice + 20; 30 above novice becomes skilled + 20. From skilled on, the first
// realm gains 200, while the second goes straight to expert, its ceiling.
int trained_proficiency(int value, bool first_realm) {
    if (value < spell_exp::novice) return spell_exp::novice + value / 3;
    if (value < spell_exp::skilled) return spell_exp::skilled + (2 * value - 2 * spell_exp::novice) / 3;
    if (value < spell_exp::expert) return first_realm ? value + 200 : spell_exp::expert;
    return spell_exp::master;
}

/// False when the spell needs no more study or the player declined.
bool train_spell(creature_record& player, Realm realm, int spell) {
    const bool first_realm = realm == player.first_realm;
    // A reference into the player's array, so the assignment further down changes the record
    // directly.
    std::int16_t& value = player.spell_proficiency[slot_of(player, realm, spell)];
    const std::string noun(class_spell_noun(player));
    // The second realm is finished at expert and the first at master, which matches where gains
    // from casting stop.
    if (value >= (first_realm ? spell_exp::master : spell_exp::expert)) {
        show_message_formatted("その%sは完全に使いこなせるので学ぶ必要はない。", noun);
        return false;
    }
    const std::string name = realm_spell_name(player, realm, spell);
    if (!ask_yes_no(format_text("%sの%sをさらに学びます。よろしいですか？", name, noun))) return false;
    value = static_cast<std::int16_t>(trained_proficiency(value, first_realm));
    // Reads `value` after the update, so the rank named is the new one.
    show_message_formatted("%sの熟練度が%sに上がった。", name, spell_rank_name(value));
    return true;
}

// Has three outcomes: a spell index, `spell_choice_none` when the player's choice finds nothing to
// learn, or an empty result that ends the study quietly. The caller must test for
// `spell_choice_none` before using the value as an index, as it is negative.
std::optional<int> spell_to_study(creature_record& player, const object_record& book, Realm realm) {
    // Classes with this book kind do not choose; the spell is drawn for them.
    if (class_book_kind(player) == Tval::life_book) return granted_spell(book.sval, realm);
    int spell = spell_choice_cancelled;
    if (choose_spell_from_book(spell, book.sval, "学ぶ", false, realm)) return spell;
    if (spell == spell_choice_cancelled) return std::nullopt;
    return spell_choice_none;
}

void study_from_book(creature_record& player, const object_record& book) {
    const std::optional<Realm> realm = realm_to_study(player, book);
    if (!realm) return;
    show_book_in_recall(player, book);

    const std::optional<int> spell = spell_to_study(player, book, *realm);
    if (!spell) return;
    if (*spell == spell_choice_none) {
        show_message_formatted("その本には学ぶべき%sがない。", class_spell_noun(player));
        return;
    }
    // The learned bit decides between a new spell and further training. Declining the training
    // returns before any turn is spent.
    if (is_learned(player, *realm, *spell)) {
        if (!train_spell(player, *realm, *spell)) return;
    } else {
        learn_spell(player, *realm, *spell);
    }

    command_energy = normal_action_energy;
    request_sound_effect(Sound::study);
    // Goes up for further training as well as for a new spell. The update flag is set next, so the
    // pending work that follows sees the new count.
    ++player.spells_learned_count;
    player.update_word |= Update::spells;
    process_all_pending(player);
    window_word |= Window::object_recall;
}

ItemPrompt study_prompt(const creature_record& player) {
    ItemPrompt prompt{
        .question = "どの本から学びますか? ", .none_message = "読める本がない。", .sources = pack_or_floor};
    // Without a second realm the class's book kind is filter enough. With one, the hook also lets
    // through books of realms the player could change to, which is how `realm_to_study` comes to
    // ask about a change.
    if (player.second_realm == Realm::none) {
        prompt.tval = class_book_kind(player);
    } else {
        prompt.hook = book_fits_player;
    }
    return prompt;
}

} // namespace

std::string_view spell_noun_for_class(Tval book_kind) {
    switch (book_kind) {
    case Tval::life_book: return "祈り";
    case Tval::music_book: return "歌";
    case Tval::hissatsu_book: return "必殺技";
    default: return "呪文";
    }
}

Tval class_book_kind(const creature_record& creature) {
    return m_info[class_row(creature.class_index)].book_kind;
}

std::string_view class_spell_noun(const creature_record& creature) {
    return spell_noun_for_class(class_book_kind(creature));
}

bool book_fits_player(creature_record& creature, const object_record& object) {
    if (!is_book_tval(object.tval)) return false;
    // Settled before the realm tests, so music books fit bards and no other class.
    if (object.tval == Tval::music_book) return creature.class_index == Class::bard;
    const Realm realm = realm_of_book(object.tval);
    if (!is_magic_realm(realm)) return false;
    // Accepts the realms the player has and those still open as a second realm for this class and
    // first realm.
    return creature.has_realm(realm) || second_realm_choices(creature.class_index, creature.first_realm).has(realm);
}

bool lacks_usable_book() {
    const creature_record& player = player_creature;
    const auto usable = [&](const object_record& object) {
        return object.exists() && book_usable_by_class(object.tval, player, object.sval);
    };
    // Looks at the pack slots and then at the seen floor items under the player, in line with the
    // `pack_or_floor` source of the book prompts.
    if (std::ranges::any_of(std::span(player.inventory).first(slot::pack_size), usable)) return false;
    for (const int index : floor_items_at(player.pos(), FloorScan::seen)) {
        if (usable(object_list[index])) return false;
    }
    return true;
}

void ask_force_training_browse(bool browse) {
    // A replayed answer skips the question. An empty repeat key does not compare equal, so the
    // prompt then appears as usual.
    bool chosen = pop_repeat_key() == force_choice_repeat_key;
    if (!chosen) {
        clear_line_and_put_text(0, 0, "('w'練気術, ESC) 'w'かESCを押してください。 ");
        int code = key::none;
        while (code != 'w' && code != key::escape) code = read_key();
        chosen = code == 'w';
        // Stored only when the player answered just now; a replay does not store it again.
        if (chosen) push_repeat_key(force_choice_repeat_key);
    }
    erase_row(0);
    if (!chosen) return;
    browse ? browse_mind_powers() : command_mind_power();
}

void change_second_realm(Realm new_realm) {
    creature_record& player = player_creature;
    std::array<std::uint8_t, spell_slot_count> order = filled_array<std::uint8_t, spell_slot_count>(no_learned_spell);
    // Keeps the first realm's entries in their order and closes the gaps. The list 1,
    // `spells_per_realm` + 3, 4 becomes 1, 4, and the rest stays marked as free.
    std::ranges::copy_if(player.spell_learn_order, order.begin(),
                         [](std::uint8_t entry) { return entry < spells_per_realm; });
    player.spell_learn_order = order;

    // Clears just the second half; the first realm's proficiency is kept.
    std::fill_n(player.spell_proficiency.begin() + spells_per_realm, spells_per_realm, 0);
    player.spell_learned_bits[1] = player.spell_worked_bits[1] = player.spell_forgotten_bits[1] = 0;

    // Read before the realm is overwritten, because the record and the list of former realms need
    // the old one.
    const Realm old_realm = player.second_realm;
    record_play_event(PlayEvent::free_text, 0,
                      format_text("魔法の領域を%sから%sに変更した。", realm_name(old_realm), realm_name(new_realm)));
    player.notice_word |= Notice::reorder;
    if (old_realm != Realm::none) player.remember_former_realm(old_realm);
    player.second_realm = new_realm;
    player.update_word |= Update::spells;
    process_all_pending(player);
    load_pickup_rule_file(false);
}

void browse_command() {
    creature_record& player = player_creature;
    if (!has_any_realm(player) && !casts_without_study(player)) {
        show_message("本を読むことができない！");
        return;
    }
    // Placed after the refusal above, so a player who cannot read books does not get this far.
    end_action_in_form(player);
    if (player.class_index == Class::forcetrainer && lacks_usable_book()) {
        ask_force_training_browse(true);
        return;
    }

    const std::optional<ItemRef> book = choose_book(player,
                                                    {.question = "どの本を読みますか? ",
                                                     .none_message = "読める本がない。",
                                                     .sources = pack_or_floor,
                                                     .tval = class_book_kind(player)},
                                                    true);
    // Empty when the prompt was cancelled, and also when a ForceTrainer went to the force powers
    // instead.
    if (!book) return;
    show_book_in_recall(player, **book);
    browse_book(player, **book);
}

void study_command() {
    creature_record& player = player_creature;
    if (!can_study(player)) return;
    end_action_in_form(player);
    const std::string noun(class_spell_noun(player));
    const int count = player.spells_to_learn;
    // Japanese counts with つ only up to nine, so 9 takes the first text and 10 the second, with 個.
    show_message_formatted(count < 10 ? "あと %d つの%sを学べる。" : "あと %d 個の%sを学べる。", count, noun);
    show_message();

    const std::optional<ItemRef> book = prompt_select_item(player, study_prompt(player));
    if (!book) return;
    study_from_book(player, **book);
}
