/*
 * Finds marks in object inscriptions and uses them to pick items, to letter the rows of a prompt
 * and to guard items against commands. The texts after '@' feed one search, shared by the
 * inventory and floor lookups, and the letter tables repeat that lookup for one letter after
 * another. The texts after '!' decide whether a confirmation is asked. Both uses depend on
 * `current_command_key`, so it must already hold the running command.
 */
#include "object/prompt/item_tags.h"

#include "core/command_state.h"
#include "core/format.h"
#include "core/prompt.h"
#include "core/string_pool.h"
#include "core/text.h"
#include "model/creature.h"
#include "model/object_list.h"
#include "object/describe/describe_object.h"

namespace {

constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int alphabet_size = alphabet.size();

/// What follows each `mark` in the object's inscription.
std::vector<std::string_view> texts_after_mark(const object_record& object, char mark) {
    std::vector<std::string_view> texts;
    std::string_view rest = get_shared_string(object.inscription);
    // A text runs on to the end of the inscription, not to the next mark, so callers compare only
    // its start: "@q1@2" gives "q1@2" and "2". The views point into the shared string and are not
    // copies.
    while (const auto found = find_char_sjis(rest, mark)) {
        rest.remove_prefix(*found + 1);
        texts.push_back(rest);
    }
    return texts;
}

/// The first of `count` positions whose object has the tag; `object_at` gives null for a position to pass over.
/// A tag for the current command wins over a bare digit.
template <typename Lookup>
std::optional<int> find_tagged_position(int tag, int count, Lookup object_at) {
    const auto find = [&](std::string_view wanted) -> std::optional<int> {
        for (int position = 0; position < count; ++position) {
            const object_record* object = object_at(position);
            if (object == nullptr) continue;
            for (const std::string_view text : texts_after_mark(*object, '@')) {
                if (text.starts_with(wanted)) return position;
            }
        }
        return std::nullopt;
    };

    const char tag_byte = static_cast<char>(tag);
    // With command 'q' and tag '1' this looks for "q1" through all the positions before "1" is
    // tried, so "@q1" in the last row beats "@1" in the first.
    if (const auto position = find(std::string{static_cast<char>(current_command_key), tag_byte})) return position;
    // A letter gets no second search, as 'q' alone would match the command key in "@q1".
    return is_digit(tag) ? find(std::string{tag_byte}) : std::nullopt;
}

int first_slot_of(ItemSource list) {
    return list == ItemSource::equipment ? slot::first_equipment : 0;
}

std::optional<int> find_tagged_row(ItemSource list, const creature_record& creature, int tag) {
    const int count = list == ItemSource::equipment ? slot::equipment_count : slot::pack_size;
    return find_tagged_position(tag, count, [&](int position) {
        const object_record& object = creature.inventory[first_slot_of(list) + position];
        return object_passes_class_filter(object, creature) ? &object : nullptr;
    });
}

/// The alphabet, with those of its first `letter_count` letters that are tags moved to their items.
template <typename Find>
menu_letter_table letters_with_tags(int letter_count, Find position_of_tag) {
    menu_letter_table letters(alphabet);
    for (int i = 0; i < letter_count; ++i) {
        const std::optional<int> position = position_of_tag(alphabet[i]);
        if (!position) continue;
        // The usual place is blanked only while it still shows its own letter. With 'a' tagged on
        // position 1 and 'b' on position 0, 'a' first gives " acd"; then 'b' must leave the 'a' in
        // position 1 alone, and the result is "bacd".
        if (letters[i] == alphabet[i]) letters[i] = ' ';
        letters[*position] = alphabet[i];
    }
    return letters;
}

} // namespace

std::optional<int> find_item_by_tag(ItemSource list, const creature_record& creature, int tag) {
    const auto position = find_tagged_row(list, creature, tag);
    if (!position) return std::nullopt;
    return first_slot_of(list) + *position;
}

std::optional<int> find_floor_item_by_tag(int tag, std::span<const int> floor_list) {
    // Positions from `floor_list_size` on are not looked at, however long the list is.
    const int count = std::min(static_cast<int>(floor_list.size()), floor_list_size);
    return find_tagged_position(tag, count, [&](int position) { return &object_list[floor_list[position]]; });
}

menu_letter_table assign_menu_letters(const creature_record& creature, ItemSource list) {
    int letter_count = 0;
    for (int i = 0; i < alphabet_size; ++i) letter_count += creature_has_body_slot(first_slot_of(list) + i, creature);
    return letters_with_tags(letter_count, [&](char tag) { return find_tagged_row(list, creature, tag); });
}

menu_letter_table assign_floor_menu_letters(std::span<const int> floor_list) {
    return letters_with_tags(alphabet_size, [&](char tag) { return find_floor_item_by_tag(tag, floor_list); });
}

bool confirm_item_choice(std::string_view lead, creature_record& creature, ItemRef item) {
    return ask_yes_no(format_text("%s%sですか? ", lead, describe_object(creature, *item)));
}

bool check_inscription_guard(creature_record& creature, ItemRef item) {
    if (current_command_key == 0) return true;
    // Each matching mark asks once, so "!q!*" asks twice for command 'q', and the first refusal
    // ends the loop.
    for (const std::string_view text : texts_after_mark(*item, '!')) {
        const bool guards = text.starts_with(static_cast<char>(current_command_key)) || text.starts_with('*');
        if (guards && !confirm_item_choice("本当に", creature, item)) return false;
    }
    return true;
}
