#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/flags.h"
#include "model/item_ref.h"
#include "model/object.h"
#include "object/prompt/item_filter.h"

/// Where an item may come from; also names the prompt's three lists.
enum class ItemSource : std::uint8_t {
    equipment = 0x1,
    pack = 0x2,
    floor = 0x4,
};
FLAG_ENUM(ItemSource);

inline constexpr Flags<ItemSource> pack_or_floor = ItemSource::pack | ItemSource::floor;
inline constexpr Flags<ItemSource> equipment_or_pack = ItemSource::equipment | ItemSource::pack;
inline constexpr Flags<ItemSource> any_item_source = equipment_or_pack | ItemSource::floor;

/// What the item prompt asks for. Write it in place, with the fields' names:
///     prompt_select_item(creature, {.question = "...", .none_message = "...", .sources = pack_or_floor, .tval =
///     Tval::potion})
struct ItemPrompt {
    std::string_view question;
    std::string_view none_message = {}; ///< Shown when there is nothing to choose from.
    Flags<ItemSource> sources = any_item_source;
    Tval tval = Tval::none; ///< Only this class, or with a low book class any usable book.
    ItemHook hook = {};
    bool include_all_hands = false; ///< See `item_prompt_include_all_hands`.
};

/// Asks for an item, or replays the last answer when a command is repeated. None when cancelled or nothing fits.
std::optional<ItemRef> prompt_select_item(creature_record& creature, const ItemPrompt& prompt);

/// Neither is set when the prompt was cancelled.
struct ItemOrForce {
    std::optional<ItemRef> item;
    bool force = false;
};

/// The same prompt, in which 'w' chooses the force techniques in place of an item.
ItemOrForce prompt_select_item_or_force(creature_record& creature, const ItemPrompt& prompt);

/// What a repeated command keeps when the player chose the force techniques in place of an item.
inline constexpr int force_choice_repeat_key = 1111;

// A command that has just shown a list sets these, so that the next prompt opens on that list.
inline bool item_list_shown = false;
inline ItemSource item_list_current = ItemSource::pack;

/// Asks whether this item is meant, with `lead` before its name.
bool confirm_item_choice(std::string_view lead, creature_record& creature, ItemRef item);

/// Asks for confirmation when the item's inscription guards it with '!' against the current command.
bool check_inscription_guard(creature_record& creature, ItemRef item);
