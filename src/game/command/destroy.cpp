/*
 * Lets the player destroy a carried or floor item, or part of a stack. The command picks the item,
 * asks for confirmation and an amount, and refuses what cannot be destroyed; only then does it
 * remove the pieces and grant experience for certain spell books. Cancelling at any prompt returns
 * before command_energy is set here.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "core/command_state.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/message_log.h"
#include "core/prompt.h"
#include "core/scoped_value.h"
#include "core/sound_request.h"
#include "creature/action.h"
#include "creature/experience.h"
#include "creature/pending.h"
#include "creature/traits.h"
#include "game/command/item_commands.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/options.h"
#include "model/player_turn.h"
#include "model/realm.h"
#include "model/sound.h"
#include "model/sval.h"
#include "object/books.h"
#include "object/describe/describe_object.h"
#include "object/item_count.h"
#include "object/pickup/auto_pickup.h"
#include "object/pickup/rule_list.h"
#include "object/predicates.h"
#include "object/prompt/item_prompt.h"
#include "object/value.h"
#include "term/screen.h"

namespace {

constexpr int book_experience_cap = 10000;

enum class Answer { destroy, keep };

/// Asks on the top row until the key is one of the answers; 'A' makes a rule of the object instead.
Answer confirm_destruction(creature_record& player, ItemRef item) {
    const std::string question =
        format_text("本当に%sを壊しますか? [y/n/Auto]", describe_object(*item, ObjectDesc::no_count));
    show_message();
    add_to_message_log(question);
    window_word |= Window::messages;
    process_window_flags();
    while (true) {
        term_erase_cells(0, 0);
        term_put_string_n_at(0, 0, -1, Colour::white, question);
        const int key = read_key();
        term_erase_cells(0, 0);
        switch (key) {
        case 'y':
        case 'Y': return Answer::destroy;
        case key::escape:
        case 'n':
        case 'N': return Answer::keep;
        case 'A':
            // The new rule is applied to the item at once. The answer is still keep, so that the
            // command stops here and does not handle the item a second time.
            if (register_item_as_rule(*item)) apply_pickup_rules_to_item(player, item, true);
            return Answer::keep;
        default: break;
        }
    }
}

/// Whether destroying the book teaches the player something: a book of a realm that the class does not follow.
bool book_is_foreign(const creature_record& player, const object_record& book) {
    // Low books never teach anything, and neither does any book in android form.
    if (!is_high_level_book(book) || creature_has_trait(Trait::form_android, player)) return false;
    if (player.class_index == Class::warrior || player.class_index == Class::berserker) return true;
    if (player.class_index != Class::paladin) return false;
    const bool good_book = is_good_realm(realm_of_book(book.tval));
    // A paladin learns from the opposite side: one whose first realm is good gains from books of
    // the other realms, and the reverse.
    return is_good_realm(player.first_realm) ? !good_book : good_book;
}

// With 100000 experience a fourth book gives 5000, and a third book a quarter of that, 1250. The
// cap holds for one book, before the amount multiplies it, so two third books give 2500. Below 20
// experience the division yields 0, which is raised to 1.
void learn_from_destroyed_books(creature_record& player, const object_record& book, int amount) {
    if (!book_is_foreign(player, book) || player.exp_max >= max_experience) return;
    int gain = std::min(player.exp / 20, book_experience_cap);
    if (book.sval < sval::book::fourth) gain /= 4;
    gain = std::max(gain, 1);
    show_message("更に経験を積んだような気がする。");
    gain_experience(player, gain * amount);
}

void use_up(creature_record& player, ItemRef item, int amount) {
    object_record& object = *item;
    // A stack of wands or rods shares one pval, so the destroyed pieces take their part with them:
    // 10 over 5 wands, with 2 destroyed, leaves 6. This has to come before the count changes,
    // because it divides by the old number. When the whole stack goes there is nothing left to
    // adjust.
    if ((object.tval == Tval::wand || object.tval == Tval::rod) && amount < object.number) {
        object.pval = static_cast<std::int16_t>(object.pval - object.pval * amount / object.number);
    }
    if (item.is_in_inventory()) {
        // The removal comes last, as the description still needs the item in its slot.
        change_pack_item_count(-amount, player, item.slot());
        describe_pack_item_count(item.slot(), player);
        remove_empty_pack_item(item.slot(), player);
    } else {
        change_floor_item_count(item.floor_index(), -amount);
        describe_floor_item_count(item.floor_index());
        remove_empty_floor_item(item.floor_index());
    }
}

} // namespace

bool is_high_level_book(const object_record& object) {
    switch (object.tval) {
    case Tval::life_book:
    case Tval::sorcery_book:
    case Tval::nature_book:
    case Tval::chaos_book:
    case Tval::death_book:
    case Tval::trump_book:
    case Tval::craft_book:
    case Tval::daemon_book:
    case Tval::crusade_book:
    case Tval::music_book:
    // The first two books of each realm listed do not count as high-level.
    case Tval::hex_book: return object.sval > sval::book::second;
    default: return false;
    }
}

void destroy_command() {
    creature_record& player = player_creature;
    end_action_in_form(player);
    // A count typed before the command skips the confirmation.
    const bool forced = command_repeat_count > 0;
    const std::optional<ItemRef> chosen = prompt_select_item(player, {.question = "どのアイテムを壊しますか? ",
                                                                      .none_message = "壊せるアイテムを持っていない。",
                                                                      .sources = pack_or_floor});
    if (!chosen) return;
    const ItemRef item = *chosen;
    object_record& object = *item;

    // Without the option, only objects with a known value above 0 are asked about; the rest go
    // without a question.
    if (!forced && (confirm_destroy || object_known_value(object) > 0) &&
        confirm_destruction(player, item) == Answer::keep) {
        return;
    }
    // A count given with the command is the amount.
    const int amount = object.number > 1 ? ask_for_quantity(object.number) : 1;
    if (amount < 1) return;

    std::string name;
    {
        // Changes the number just while the name is made, so that it speaks of 3 pieces when 3 of
        // 12 are destroyed. The end of the block restores the real number, which use_up() relies
        // on.
        const ScopedValue counted(object.number, static_cast<std::uint8_t>(amount));
        name = describe_object(object);
    }
    command_energy = normal_action_energy;
    if (!can_destroy_object(player, object)) {
        show_message_formatted("%sは破壊不可能だ。", name);
        // An attempt on something indestructible costs no turn.
        command_energy = 0;
        return;
    }
    // A copy, because use_up() may remove the object while the experience is still to be worked
    // out from its kind.
    const object_record destroyed = object;
    show_message_formatted("%sを壊した。", name);
    request_sound_effect(Sound::destitem);
    use_up(player, item, amount);
    learn_from_destroyed_books(player, destroyed, amount);
}
