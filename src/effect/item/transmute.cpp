/*
 * Changes a chosen item into something else: an artifact, a plain item of its kind, or gold. Each
 * function prompts for the item, leaves everything alone if the player cancels, and works on the
 * item in place. The first two finish a change with note_gear_changed, since the item may be in
 * use; the last removes what it turned into gold.
 */
#include "effect/item/transmute.h"

#include <algorithm>
#include <string>

#include "core/command_state.h"
#include "core/message.h"
#include "core/prompt.h"
#include "effect/item/enchant.h"
#include "effect/item/failure.h"
#include "model/creature.h"
#include "model/options.h"
#include "object/artifact/random_artifact.h"
#include "object/describe/describe_object.h"
#include "object/item_count.h"
#include "object/knowledge.h"
#include "object/make/make_object.h"
#include "object/predicates.h"
#include "object/prompt/item_prompt.h"
#include "object/value.h"

namespace {

// Caps one payment as a whole, not the price of each item.
constexpr std::int64_t max_alchemy_gold = 30000;

/// The message for an object that is special already; null for a plain one.
const char* artifact_refusal(const object_record& object) {
    // The texts are format strings with one %s for the item's name, which the caller fills in.
    if (has_artifact_name(object)) return "%sは既に伝説のアイテムです！";
    if (object.is_ego()) return "%sは既に名のあるアイテムです！";
    return has_added_essence(object) ? "%sは既に強化されています！" : nullptr;
}

// The light is shown before the refusal, so an attempt on a special item is seen to fail. False
// means that no artifact came of it.
bool forge_artifact(creature_record& player, ItemRef item) {
    const std::string name = short_object_name(*item);
    show_message_formatted("%s は眩い光を発した！", name);
    if (const char* refusal = artifact_refusal(*item)) {
        show_message_formatted(refusal, name);
        return false;
    }
    // An artifact is a single item, so the rest of the stack goes first: of 5 arrows, 4 break and
    // 1 is enchanted.
    if (const int surplus = item->number - 1; surplus > 0) {
        show_message("複数のアイテムに魔法をかけるだけのエネルギーはありません！");
        show_message_formatted("%d 個の%sが壊れた！", surplus, name);
        change_item_count(item, -surplus);
    }
    return create_artifact(player, *item, true);
}

// A value of zero or less pays nothing and gets its own message. The minimum is taken before the
// narrowing to int, so a large value cannot overflow it.
void pay_out_gold(creature_record& creature, std::string_view name, std::int64_t value) {
    if (value <= 0) return show_message_formatted("%sをニセの金に変えた。", name);

    const int gold = static_cast<int>(std::min(value, max_alchemy_gold));
    show_message_formatted("%sを＄%d の金に変えた。", name, gold);
    creature.gold += gold;
    redraw_word |= Redraw::gold;
    window_word |= Window::character;
}

} // namespace

// Unidentified gear is let through even if it is special, so that the prompt does not reveal what
// it is; artifact_refusal turns it down later.
bool item_can_become_artifact(const object_record& object) {
    return is_weapon_armour_or_ammo_tval(object.tval) && (!is_object_known(object) || has_no_special_name(object));
}

bool make_chosen_item_artifact() {
    creature_record& player = player_creature;
    const auto hook = [](const creature_record&, const object_record& object) {
        return item_can_become_artifact(object);
    };
    const auto item = prompt_select_item(player, {.question = "どのアイテムを強化しますか? ",
                                                  .none_message = "強化できるアイテムがない。",
                                                  .hook = hook,
                                                  .include_all_hands = true});
    if (!item) return false;

    // Only a failed attempt is reported. Cancelling the prompt also returns false, but without a
    // message.
    if (!forge_artifact(player, *item)) {
        report_item_failure("強化に失敗した。");
        return false;
    }
    note_gear_changed(player);
    return true;
}

// With `gear_only` the prompt is limited to weapons, armour and ammunition; otherwise an empty
// hook is passed.
bool make_item_mundane(creature_record& creature, bool gear_only) {
    const auto item =
        prompt_select_item(creature, {.question = "どれを使いますか？",
                                      .none_message = "使えるものがありません。",
                                      .hook = gear_only ? ItemHook(filter_weapon_armour_or_ammo) : ItemHook(),
                                      .include_all_hands = true});
    if (!item) return false;

    show_message("まばゆい閃光が走った！");
    object_record& object = item->object();
    // A full copy, because the initialisation overwrites the object. Position, list link, marks
    // and inscription are then put back; without the link, the objects below it in a floor pile
    // would be lost from the list.
    const object_record former = object;
    init_object_from_kind(former.size, object, former.kind);
    object.set_pos(former.pos());
    object.next_object = former.next_object;
    object.marks = former.marks;
    object.inscription = former.inscription;

    // The carried weight is kept as a running total, so it is corrected by the difference, which
    // may be negative. Floor items are not part of it.
    if (item->is_in_inventory()) creature.carried_weight += object.total_weight() - former.total_weight();
    window_word |= Window::inventory;
    note_gear_changed(creature);
    return true;
}

bool turn_item_into_gold(creature_record& creature) {
    // A repeat count given with the command stands in for the confirmation, so the question is
    // skipped.
    const bool count_given = command_repeat_count > 0;
    const auto item = prompt_select_item(creature, {.question = "どのアイテムを金に変えますか？",
                                                    .none_message = "金に変えられる物がありません。",
                                                    .sources = pack_or_floor,
                                                    .include_all_hands = true});
    if (!item) return false;

    object_record& object = item->object();
    const int amount = object.number > 1 ? ask_for_quantity(object.number) : 1;
    // Choosing a quantity below 1 cancels just as the item prompt does.
    if (amount < 1) return false;

    const std::string name = describe_object(object.with_number(amount));
    // Goes by the value the player knows of, whereas the payment below uses the true value.
    const bool needs_confirmation = !count_given && (confirm_destroy || object_known_value(object) > 0);
    if (needs_confirmation && !ask_yes_no(format_text("本当に%sを金に変えますか？", name))) return false;

    // An item that cannot be destroyed stays as it is, yet the result is true because the attempt
    // was made.
    if (!can_destroy_object(creature, object)) {
        show_message_formatted("%sを金に変えることに失敗した。", name);
        return true;
    }
    // The division comes before the multiplication and drops the remainder for each item: 5 items
    // worth 100 pay 33 * 5 = 165. An item worth 2 pays 0. The product is formed in 64 bits.
    pay_out_gold(creature, name, std::int64_t{object_true_value(object) / 3} * amount);
    use_up_item(*item, amount);
    return true;
}
