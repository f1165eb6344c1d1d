/*
 * Lets the player look over carried items and change the writing on items and on the floor. The
 * two list commands share show_item_list, which leaves the key pressed over the list as the next
 * command. The item commands choose through ask_for_any_item and return without effect when
 * nothing is chosen; both inscription commands then raise the same update flags through
 * note_inscription_change. Floor writing goes to engravings instead, and one particular word sets
 * off a curse.
 */
#include "game/command/item_commands.h"

#include <optional>
#include <string>

#include "core/colour.h"
#include "core/command_state.h"
#include "core/format.h"
#include "core/key_input.h"
#include "core/keys.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/random.h"
#include "core/random_line.h"
#include "core/saved_screen.h"
#include "core/scoped_value.h"
#include "core/sound_request.h"
#include "core/string_pool.h"
#include "creature/bonuses.h"
#include "effect/ancient_curse.h"
#include "model/creature.h"
#include "model/flag_words.h"
#include "model/grid.h"
#include "model/options.h"
#include "model/sound.h"
#include "object/describe/describe_object.h"
#include "object/describe/object_details.h"
#include "object/prompt/item_filter.h"
#include "object/prompt/item_lists.h"
#include "object/prompt/item_prompt.h"
#include "object/weight_text.h"
#include "term/screen.h"

namespace {

constexpr int inscription_max_bytes = 80;
constexpr int curse_repeat_odds = 6;

/// A weight in tenths of a pound as kilograms to one decimal: the whole and the tenth.
struct Kilograms {
    unsigned whole;
    unsigned tenth;
};

// Negative weights are clamped to 0, since the unsigned conversion would turn them into huge ones.
// A result of 123 tenths splits into 12 and 3.
Kilograms in_kilograms(int tenths_of_pounds) {
    const auto tenths = static_cast<unsigned>(to_tenths_of_kilogram(std::max(tenths_of_pounds, 0)));
    return {tenths / 10, tenths % 10};
}

void show_item_list(ItemSource list, const char* heading) {
    creature_record& player = player_creature;
    item_list_current = list;
    show_message();
    {
        // The key is read inside this scope, so the list stays up until the player answers and the
        // old screen returns afterwards.
        const SavedScreen saved;
        {
            // Empty slots are shown only while the menu is drawn; the filter setting goes back at
            // the end of the inner block.
            const ScopedValue every_slot(item_filter_show_all, true);
            if (list == ItemSource::pack) {
                show_pack_menu(player);
            } else {
                show_equipment_menu(player);
            }
        }
        const int capacity = carrying_capacity(player);
        const Kilograms carried = in_kilograms(player.carried_weight);
        const Kilograms limit = in_kilograms(capacity);
        // A load of 900 against a capacity of 1200 shows 75. The check avoids dividing by zero.
        const int percent = capacity > 0 ? player.carried_weight * 100 / capacity : 0;
        term_erase_cells(0, 0);
        term_put_string_n_at(0, 0, -1, Colour::white,
                             format_text(heading, carried.whole, carried.tenth, limit.whole, limit.tenth, percent));
        queued_command_key = read_key();
        show_message();
    }
    // Escape is swallowed. Any other key stays queued as a command, with item_list_shown telling
    // that it was given over a list.
    if (queued_command_key == key::escape) {
        queued_command_key = 0;
    } else {
        item_list_shown = true;
    }
}

std::optional<ItemRef> ask_for_any_item(std::string_view question, std::string_view none_message) {
    return prompt_select_item(player_creature,
                              {.question = question, .none_message = none_message, .include_all_hands = true});
}

// Must follow any change of an inscription, so that the windows, stack combining and bonuses are
// brought up to date.
void note_inscription_change(creature_record& player) {
    window_word |= Window::inventory | Window::equipment;
    player.notice_word |= Notice::combine;
    player.update_word |= Update::bonuses;
}

} // namespace

void show_inventory_command() {
    show_item_list(ItemSource::pack, "持ち物： 合計 %d.%1d/%d.%1d kg (%ld%%) コマンド: ");
}

void show_equipment_command() {
    show_item_list(ItemSource::equipment, "装備： 合計 %d.%1d/%d.%1d kg (%ld%%) コマンド: ");
}

void observe_command() {
    const std::optional<ItemRef> item = ask_for_any_item("どのアイテムを調べますか? ", "調べられるアイテムがない。");
    if (!item) return;
    const object_record& object = **item;
    // Stops before the details for an item not fully known, so none of its hidden properties are
    // shown.
    if (!object.is_fully_known()) {
        show_message("このアイテムについて特に知っていることはない。");
        return;
    }
    show_message_formatted("%sを調べている...", describe_object(object));
    if (!show_object_details(object, DetailsMode::always)) show_message("特に変わったところはないようだ。");
}

void uninscribe_command() {
    const std::optional<ItemRef> item =
        ask_for_any_item("どのアイテムの銘を消しますか? ", "銘を消せるアイテムがない。");
    if (!item) return;
    object_record& object = **item;
    // An inscription is an index into the shared strings, with 0 standing for none.
    if (object.inscription == 0) {
        show_message("このアイテムには消すべき銘がない。");
        return;
    }
    show_message("銘を消した。");
    object.inscription = 0;
    note_inscription_change(player_creature);
}

void inscribe_command() {
    const std::optional<ItemRef> item =
        ask_for_any_item("どのアイテムに銘を刻みますか? ", "銘を刻めるアイテムがない。");
    if (!item) return;
    object_record& object = **item;
    // The old inscription is left out of the name here, because it appears as the starting text of
    // the prompt.
    show_message_formatted("%sに銘を刻む。", describe_object(object, ObjectDesc::no_notes));
    show_message();
    // Makes a string of its own from the pool's view, to be offered for editing.
    const std::string current(object.inscription != 0 ? get_shared_string(object.inscription) : std::string_view());
    const std::optional<std::string> answer = ask_for_text("銘: ", current, inscription_max_bytes);
    if (!answer) return;
    object.inscription = static_cast<std::int16_t>(add_shared_string(*answer));
    note_inscription_change(player_creature);
}

void write_on_floor_command() {
    creature_record& player = player_creature;
    show_message("自分の真下にメッセージを刻む:");
    show_message();
    const std::optional<std::string> answer =
        ask_for_text("メッセージ: ", engravings.at(player.pos()), Engravings::max_length);
    // Cancelling leaves the earlier engraving in place, since nothing has been stored yet.
    if (!answer) {
        show_message("中断した。");
        return;
    }
    engravings.set(player.pos(), *answer);
    // Matches the word anywhere in the text, but only in this exact spelling and case.
    if (answer->find("Elbereth") == std::string::npos) return;

    request_sound_effect(Sound::illegal);
    if (const std::optional<std::string> line = random_line_from_file("error_j.txt")) show_message(*line);
    show_message();
    bool stop = false;
    int summoned = 0;
    // The curse strikes at least once and repeats at odds of one in six. stop and summoned carry
    // over from one round to the next, but neither of them ends the loop; only the roll does.
    do {
        stop = unleash_ancient_curse(player, stop, summoned);
    } while (one_in(curse_repeat_odds));
    // The engraving stays under the player while the curse runs and is cleared only afterwards.
    engravings.set(player.pos(), {});
    show_message("メッセージは消え去った。");
}
