/*
 * Sells work on the player's items: raising bonuses, recharging devices and altering the size of
 * armour. Each action lets the player choose an item or takes the whole pack, works out a price,
 * checks that the purse covers it, and returns true only when the work was done. Recharging a
 * single device may first sell an identification, whose fee is kept even if no charges are bought
 * afterwards. Recharging everything adds up one total beforehand, so its pricing and refilling
 * passes must treat each device alike.
 */
#include "town/item_services.h"

#include <algorithm>

#include "core/format.h"
#include "core/key_input.h"
#include "core/message.h"
#include "core/prompt.h"
#include "core/screen_text.h"
#include "creature/experience.h"
#include "creature/pending.h"
#include "effect/item/charges.h"
#include "effect/item/enchant.h"
#include "effect/item/identify.h"
#include "model/creature.h"
#include "model/object_kind.h"
#include "model/options.h"
#include "model/slot.h"
#include "object/describe/describe_object.h"
#include "object/knowledge.h"
#include "object/pickup/auto_pickup.h"
#include "object/prompt/item_prompt.h"
#include "object/value.h"
#include "town/building.h"
#include "town/indoors.h"
#include "town/purse.h"

namespace {

creature_record& player = player_creature;

constexpr int identify_fee = 50;

/// Tries one bonus while it is below the bound, and stops at its first success.
bool improve(object_record& object, int tries, std::int16_t bonus, int bound, Enchant which) {
    for (int i = 0; i < tries && bonus < bound; ++i) {
        if (enchant_object_bonus(player, object, 1, which | Enchant::forced)) return true;
    }
    return false;
}

bool enchant_chosen(int to_hit_tries, int price, int to_dam_tries, int to_ac_tries, Tval only) {
    // At level 37 the bound is 37 / 5 = 7, so a bonus of 7 or more is not tried.
    const int bound = player.level / 5;
    clear_service_rows();
    put_text_at_default(0, 5, format_text("現在のあなたの技量だと、+%d まで改良できます。", bound));
    put_text_at_default(0, 7, format_text(" 改良の料金は一個につき＄%d です。", price));
    const auto item = prompt_select_item(player, {.question = "どのアイテムを改良しますか？",
                                                  .none_message = "改良できるものがありません。",
                                                  .sources = equipment_or_pack,
                                                  .tval = only});
    if (!item) return false;
    object_record& object = **item;
    // The price covers the whole stack, since the stack is enchanted as one object.
    const int cost = price * object.number;
    if (!can_afford(cost)) {
        show_message_formatted("%sを改良するだけのゴールドがありません！", describe_object(player, object));
        return false;
    }
    bool done = improve(object, to_hit_tries, object.tohit, bound, Enchant::to_hit);
    // The call stands on the right of |=, so it runs even after an earlier success; one visit can
    // raise all three bonuses.
    done |= improve(object, to_dam_tries, object.todam, bound, Enchant::to_dam);
    done |= improve(object, to_ac_tries, object.toac, bound, Enchant::to_ac);
    // Failure returns before payment, so a fruitless visit costs nothing.
    if (!done) {
        if (flush_failure) discard_keys_pending = true;
        show_message("改良に失敗した。");
        return false;
    }
    show_message_formatted("＄%dで%sに改良しました。", cost, describe_object(player, object, ObjectDesc::no_charges));
    pay_gold(cost);
    if (item->slot() >= slot::first_hand) android_experience_from_equipment(player);
    return true;
}

bool needs_identifying(const object_record& object) {
    const ObjectKind& kind = k_info[object.kind];
    // A kind marked easy to know needs no identification once the player is aware of it.
    return !object.ident.has(Ident::known) && !(kind.easy_know && kind.aware);
}

/// Identifies a device for a fee before recharging it; false when the player will not pay.
bool identify_for_fee(ItemRef item) {
    show_message("充填する前に鑑定されている必要があります！");
    discard_keys_pending = true;
    if (!can_afford(identify_fee) || !ask_yes_no("＄50で鑑定しますか？ ")) return false;
    pay_gold(identify_fee);
    identify_object(player, *item);
    show_message_formatted("%s です。", describe_object(player, *item));
    apply_pickup_rules_to_item(player, item, false);
    show_building_gold();
    return true;
}

// For a rod this is the price of the whole recharge; for wands and staffs it is the price per
// charge, at least 10. A rod with timeout 20, level 30 and pval 50 costs 20 * 30 * 50 / 50 = 600.
// Two stacked staffs whose kind costs 400 pay 400 / 10 * 2 = 80 per charge.
int charge_price(const object_record& object) {
    const ObjectKind& kind = k_info[object.kind];
    if (object.tval == Tval::rod) return kind.pval == 0 ? 0 : object.timeout * kind.level * 50 / kind.pval;
    const int each = kind.cost / 10 * (object.tval == Tval::staff ? object.number : 1);
    return std::max(each, 10);
}

/// Why a device needs no charges, or nothing.
const char* full_device_text(const object_record& object) {
    const ObjectKind& kind = k_info[object.kind];
    if (object.tval == Tval::rod && object.timeout <= 0) return "それは再充填する必要はありません。";
    // A wand stack pools its charges, so the average per wand is compared: three wands of a kind
    // with 8 charges are full at 24 but not at 23. The bound of 1 keeps an empty stack from
    // dividing by zero.
    if (object.tval == Tval::wand && object.pval / std::max<int>(object.number, 1) >= kind.pval)
        return "この魔法棒はもう充分に充填されています。";
    if (object.tval == Tval::staff && object.pval >= kind.pval) return "この杖はもう充分に充填されています。";
    return nullptr;
}

/// The price of the charges bought; 0 when none were.
int buy_charges(object_record& object, int each) {
    if (object.tval == Tval::rod) {
        if (!ask_yes_no(format_text("そのロッドを＄%d で再充填しますか？", each))) return 0;
        object.timeout = 0;
        return each;
    }
    const ObjectKind& kind = k_info[object.kind];
    // Wands have room for the kind's charges once per wand, whereas a stack of staffs shares one
    // allowance.
    const int room = kind.pval * (object.tval == Tval::wand ? object.number : 1) - object.pval;
    // Rods have returned by now, and charge_price gives at least 10 for the rest, so this does not
    // divide by zero.
    const int most = std::min(room, player.gold / each);
    const int charges = ask_for_quantity(format_text("一回分＄%d で何回分充填しますか？", each), most);
    if (charges < 1) return 0;
    object.pval = static_cast<std::int16_t>(object.pval + charges);
    object.ident = object.ident.without(Ident::empty);
    return each * charges;
}

void after_recharge(int price) {
    player.notice_word |= Notice::combine | Notice::reorder;
    window_word |= Window::inventory;
    pay_gold(price);
}

// Prices one device for the recharge of the whole pack, including the identification fee if it is
// due. Two staffs of a kind costing 400 with 7 of 10 charges give 80 * 3 = 240, or 290 if
// unidentified.
int device_recharge_cost(const object_record& object) {
    const ObjectKind& kind = k_info[object.kind];
    int cost = needs_identifying(object) ? identify_fee : 0;
    int part = 0;
    switch (object.tval) {
    case Tval::staff: part = std::max(kind.cost / 10 * object.number, 10) * (kind.pval - object.pval); break;
    case Tval::wand: part = std::max(kind.cost / 10, 10) * (object.number * kind.pval - object.pval); break;
    case Tval::rod: part = kind.pval == 0 ? 0 : kind.level * object.timeout * 50 / kind.pval; break;
    default: return 0;
    }
    // An overcharged device makes the part negative; raising it to 0 stops it from lowering the
    // price of the others.
    return cost + std::max(part, 0);
}

bool is_device(const object_record& object) {
    return object.tval == Tval::staff || object.tval == Tval::wand || object.tval == Tval::rod;
}

// Takes no money: the identification done here is already in the total from device_recharge_cost.
void refill_device(ItemRef item) {
    object_record& object = *item;
    if (needs_identifying(object)) {
        identify_object(player, object);
        apply_pickup_rules_to_item(player, item, false);
    }
    const ObjectKind& kind = k_info[object.kind];
    if (object.tval == Tval::rod) {
        object.timeout = 0;
        return;
    }
    const int full = object.tval == Tval::wand ? object.number * kind.pval : kind.pval;
    // Taking the larger value leaves a device holding more than its normal charges undiminished.
    object.pval = static_cast<std::int16_t>(std::max<int>(object.pval, full));
    object.ident = object.ident.without(Ident::empty);
}

} // namespace

bool enchant_item_action(int to_hit_tries, int price, int to_dam_tries, int to_ac_tries) {
    return enchant_chosen(to_hit_tries, price, to_dam_tries, to_ac_tries, Tval::none);
}

bool enchant_launcher_action(int price) {
    // One try each for hitting and damage, and zero for armour, which makes improve return false
    // at once for that bonus.
    return enchant_chosen(1, price, 1, 0, Tval::launcher);
}

bool recharge_item_action() {
    message_line_pending = false;
    clear_service_rows();
    put_text_at_default(0, 6, "  再充填の費用はアイテムの種類によります。");
    const auto item = prompt_select_item(
        player, {.question = "どのアイテムに魔力を充填しますか? ",
                 .none_message = "魔力を充填すべきアイテムがない。",
                 .sources = pack_or_floor,
                 .hook = [](creature_record&, const object_record& object) { return item_is_rechargeable(object); }});
    if (!item) return false;
    object_record& object = **item;
    // Identification comes before the fullness test and the pricing, whose replies would reveal
    // the state of an unknown device.
    if (needs_identifying(object) && !identify_for_fee(*item)) return false;

    if (const char* full = full_device_text(object)) {
        show_message(full);
        return false;
    }
    const int each = charge_price(object);
    if (!can_afford(each)) {
        show_message_formatted("%sを再充填するには＄%d 必要です！", describe_object(player, object), each);
        return false;
    }
    const int price = buy_charges(object, each);
    // Zero means the player declined or chose no charges, and the object is unchanged.
    if (price == 0) return false;
    show_message_formatted("%sを＄%d で再充填しました。", describe_object(player, object), price);
    after_recharge(price);
    return true;
}

bool recharge_all_action() {
    message_line_pending = false;
    clear_service_rows();
    put_text_at_default(0, 6, "  再充填の費用はアイテムの種類によります。");
    int total = 0;
    for (int slot = 0; slot < slot::pack_size; ++slot) {
        if (is_device(player.inventory[slot])) total += device_recharge_cost(player.inventory[slot]);
    }
    if (total == 0) {
        show_message("充填する必要はありません。");
        return false;
    }
    if (!can_afford(total)) {
        show_message_formatted("すべてのアイテムを再充填するには＄%d 必要です！", total);
        return false;
    }
    if (!ask_yes_no(format_text("すべてのアイテムを ＄%d で再充填しますか？", total))) return false;
    for (int slot = 0; slot < slot::pack_size; ++slot) {
        if (is_device(player.inventory[slot])) refill_device(ItemRef::in_inventory(player, slot));
    }
    show_message_formatted("＄%d で再充填しました。", total);
    discard_keys_pending = true;
    after_recharge(total);
    return true;
}

bool resize_item_action() {
    // Level 10 gives 2 + 10 / 8 = 3; from level 24 on the reach stays at 5.
    const int reach = std::min(2 + player.level / 8, 5);
    clear_service_rows();
    put_text_at_default(0, 5, format_text("現在のあなたの技量だと、-%dから+%d まで修正できます。", reach, reach));
    put_text_at_default(0, 7, "修正の料金はアイテムの価値に依存します。");
    const auto item = prompt_select_item(player, {.question = "どのアイテムを修正しますか？",
                                                  .none_message = "修正できるものがありません。",
                                                  .sources = equipment_or_pack});
    if (!item) return false;
    object_record& object = **item;
    const int price = object_known_value(object) / 5;
    const std::string name = describe_object(player, object);
    if (!can_afford(price)) {
        show_message_formatted("%sの改良には $%d かかります！", name, price);
        return false;
    }
    if (object.size_extra <= -reach || object.size_extra >= reach) {
        show_message("これ以上改良できない。");
        return false;
    }
    // The size the item fits now. An object whose base size is 0 is not fitted to a body and is
    // turned away below.
    const int fit = object.size + object.size_extra;
    if (fit == player.body_size || object.size == 0) {
        show_message("改良の必要はありません。");
        return false;
    }
    if (!ask_yes_no(format_text("%sの改良には $%d かかります、よろしいですか？", name, price))) return false;
    // Each purchase moves the fit one step towards the body: size 48 with extra 1 fits 49, so for
    // a body of 52 the extra becomes 2.
    object.size_extra = static_cast<std::int16_t>(object.size_extra + (fit < player.body_size ? 1 : -1));
    pay_gold(price);
    show_message_formatted("%sの大きさを調整した。", describe_object(player, object));
    // A worn item's fit counts at once, so the player's bonuses must be worked out again.
    if (item->is_worn()) player.update_word |= Update::bonuses;
    return true;
}
